// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/text/DecimalText.h"

#include <QLocale>

namespace {
// Only the decimal separator follows the regional settings: QLocale would also write the
// locale's own digits (٨٫٧٥ under Arabic settings) and offers no way to keep 0-9.
QString withLocalDecimalPoint(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
} // namespace

QString decimalText(double value, int significantDigits)
{
    return withLocalDecimalPoint(QString::number(value, 'g', significantDigits));
}

QString fixedDecimalText(double value, int decimals)
{
    return withLocalDecimalPoint(QString::number(value, 'f', decimals));
}
