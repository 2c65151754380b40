// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/storage/TStringArray.h"

#include <algorithm>

TStringArray::TStringArray()
    : elements(1)
{
}

bool TStringArray::resize(int count)
{
    // Refused before anything changes, so the list keeps its length and texts when the result is
    // false.
    if (count < 1)
        return false;
    elements.resize(std::size_t(count));
    return true;
}

QString TStringArray::get(int index) const
{
    // Position 1 is stored at 0; the check comes first, so index 0 never wraps round when 1 is
    // subtracted.
    return contains(index) ? elements[std::size_t(index - 1)] : QString();
}

void TStringArray::set(int index, const QString& text)
{
    if (contains(index))
        elements[std::size_t(index - 1)] = text;
}

void TStringArray::fill(const QString& text)
{
    std::fill(elements.begin(), elements.end(), text);
}
