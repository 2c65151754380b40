// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/storage/TVector.h"

#include "components/storage/CombSort.h"

#include <algorithm>
#include <utility>

TVector::TVector()
    : elements(1, 0.0)
{
}

bool TVector::resize(int count)
{
    if (count < 1)
        return false;
    elements.resize(std::size_t(count), 0.0);
    return true;
}

double TVector::element(int index) const
{
    return contains(index) ? elements[std::size_t(index - 1)] : 0.0;
}

void TVector::SetElement(int index, double value)
{
    if (contains(index))
        elements[std::size_t(index - 1)] = value;
}

void TVector::fill(double value)
{
    std::fill(elements.begin(), elements.end(), value);
}

void TVector::SortA()
{
    // Returns a reference, so that the swap below exchanges the stored values themselves; combSort
    // counts positions from 1.
    auto at = [this](int position) -> double& {
        return elements[std::size_t(position - 1)];
    };
    // For 3, 1, 2 the gap is 1 from the first pass: 3 changes places with 1, then with 2, and a
    // second pass without exchanges ends the sort.
    combSort(
        count(), [&at](int i, int j) { return at(i) > at(j); },
        [&at](int i, int j) { std::swap(at(i), at(j)); });
}
