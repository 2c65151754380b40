// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberText.h"

#include <QLocale>

namespace {
QString generalFormat(double value, int significantDigits)
{
    // Only the decimal separator follows the regional settings: QLocale would also write the
    // locale's own digits (٨٫٧٥ under Arabic settings) and offers no way to keep 0-9.
    return QString::number(value, 'g', significantDigits)
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}
} // namespace

QString IntegerText(int value)
{
    return QString::number(value);
}

QString RealText(double value)
{
    return generalFormat(value, 15);
}

QString IndexText(double value)
{
    return generalFormat(value, 12);
}
