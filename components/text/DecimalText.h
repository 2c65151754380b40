// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A real in general format with the given significant digits: fixed notation without trailing
// zeros where it fits (8,75 under Czech settings, 8.75 under English ones, 14 for a whole
// number), the decimal separator of the user's regional settings, no group separators, and
// always the digits 0-9, which the windows show in every locale.
QString decimalText(double value, int significantDigits);

// A real with a fixed count of decimals (8,750 under Czech settings for 3), so that a column's
// numbers line up; otherwise as decimalText.
QString fixedDecimalText(double value, int decimals);
