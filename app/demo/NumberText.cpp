// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/demo/NumberText.h"

#include "components/text/DecimalText.h"

// Turns numbers into text: integers through Qt, doubles through DecimalText, which gets 15 for
// real values and 12 for indexes.
QString IntegerText(int value)
{
    return QString::number(value);
}

QString RealText(double value)
{
    return DecimalText(value, 15);
}

QString IndexText(double value)
{
    return DecimalText(value, 12);
}
