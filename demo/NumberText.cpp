// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/NumberText.h"

#include "components/text/DecimalText.h"

// Turns numbers into display text, with QString::number for integers and decimalText for reals and
// row numbers.
QString integerText(int value)
{
    return QString::number(value);
}

QString realText(double value)
{
    return decimalText(value, 15);
}

QString indexText(double value)
{
    return decimalText(value, 12);
}
