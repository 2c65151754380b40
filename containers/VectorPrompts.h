// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The reports and prompts that the string vector and the real vector share word for word.

// Reports a negative element count at creation and asks for one from 0 to 2000.
int askElementCountInsteadOfNegative();

// Reports `tooMany` and asks for a count of elements from 1 to rest.
int askTakenElementCount(const QString& tooMany, int rest);

// Replaces an index outside 1 … count by one the user gives.
void checkElementIndex(int& index, int count);
