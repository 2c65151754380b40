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

    int Count() const { return int(elements.size()); }
    // Keeps the first elements; new ones are 0. A size below 1 is refused.
    bool Resize(int count);
    // Grows the list by one element holding value, in amortized constant time.
    void Append(double value) { elements.push_back(value); }
    double GetElement(int index) const;
    void SetElement(int index, double value);
    void Fill(double value);
    void Zero() { Fill(0.0); }
    // Rising order, by the comb sort (CombSort.h).
    void SortA();

private:
    bool contains(int index) const { return index >= 1 && index <= Count(); }

    std::vector<double> elements;
};
