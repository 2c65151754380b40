// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// A matrix of reals addressed (column, row), both from 1. It starts as one column by one row
// holding 0 and can take any size, columns or rows 0 included. Reads outside give 0; writes
// outside are ignored.
class TMatrix
{
public:
    TMatrix();

    int NrOfColumns() const { return columns; }
    int NrOfRows() const { return rows; }
    // Keeps every element whose column and row both still exist; new ones are 0.
    // Negative sizes are refused.
    bool resize(int newColumns, int newRows);
    double element(int column, int row) const;
    void SetElement(int column, int row, double value);
    void fill(double value);
    // Removes one row; the rows below move up and keep their order.
    void deleteRow(int row);
    // Puts the rows in rising order of the values in keyColumn. The rows are exchanged exactly
    // as the comb sort exchanges those values (CombSort.h), so equal keys land where it puts
    // them; each row is then moved once.
    void sortRowsBy(int keyColumn);
    // The same with the keys given apart, one per row (nothing happens if the count differs).
    void sortRowsBy(std::vector<double> keys);
    // A sorted copy, made in one pass over this matrix's rows; an unchanged copy if the count
    // of keys differs.
    TMatrix rowsSortedBy(std::vector<double> keys) const;

private:
    bool contains(int column, int row) const;
    std::size_t offset(int column, int row) const;

    int columns = 1;
    int rows = 1;
    std::vector<double> elements; // row after row, each row `columns` long
};
