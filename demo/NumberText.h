// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How numbers are written into the texts of the demonstration.

// A whole number as plain decimal digits.
QString integerText(int value);

// A real in general format with 15 significant digits: fixed notation without trailing zeros,
// the decimal separator of the user's regional settings, no group separators (8,75 under
// Czech settings, 8.75 under English ones, 14 for a whole number), always in the digits 0-9.
QString realText(double value);

// A row number kept as a real, written the same way with 12 significant digits.
QString indexText(double value);
