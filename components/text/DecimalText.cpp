// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/text/DecimalText.h"

#include <QLocale>

QString decimalText(double value, int significantDigits)
{
    // Only the decimal separator follows the regional settings: QLocale would also write the
    // locale's own digits (٨٫٧٥ under Arabic settings) and offers no way to keep 0-9.
    return QString::number(value, 'g', significantDigits)
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}
