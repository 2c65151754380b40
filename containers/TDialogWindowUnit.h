// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Asks the user for a whole number in Min … Max and returns only once it has one. Wrong
// formats are offered an automatic correction; numbers outside the range are reported and
// asked for again. Cancelling the input box confirms Default. Where Min > Max no number can
// ever be accepted: then no box is shown and Min is returned.
int AskInteger(const QString& Caption, const QString& Prompt, int Default, int Min, int Max);

// Turns every ',' and '.' of the text into '.'.
void NormalizeDecimalSeparators(QString& text);

// The whole number offered as a correction of a badly formatted text: the value that the
// conversion yields for the normalised text, whether it succeeded or not.
int AutoCorrectInteger(const QString& text);

// Conversion of a text to a 32-bit integer: leading blanks, an optional sign, then decimal
// digits or hexadecimal ones after '$', 'x', 'X', "0x" or "0X", running to the end of the
// text. A failed conversion still yields the value of the digits read before the first one
// that did not fit, without the sign; of digits too many for 32 bits, the longest leading run
// whose value still fits (up to 2147483647, or FFFFFFFF taken as a 32-bit pattern).
struct IntegerConversion
{
    bool ok = false;
    int value = 0;
};
IntegerConversion convertToInteger(const QString& text);
