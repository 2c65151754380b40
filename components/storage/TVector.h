// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// A list of reals numbered from 1, never shorter than one element. Reads outside the list
// give 0; writes outside are ignored.
class TVector
{
public:
    TVector();

    int count() const { return int(elements.size()); }
    // Keeps the first elements; new ones are 0. A size below 1 is refused.
    bool resize(int count);
    // Grows the list by one element holding value, in amortized constant time.
    void append(double value) { elements.push_back(value); }
    double element(int index) const;
    void SetElement(int index, double value);
    void fill(double value);
    void zero() { fill(0.0); }
    // Rising order, by the comb sort (CombSort.h).
    void SortA();

private:
    bool contains(int index) const { return index >= 1 && index <= count(); }

    std::vector<double> elements;
};
