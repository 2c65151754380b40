// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/storage/TMatrix.h"

#include "components/storage/CombSort.h"

#include <algorithm>
#include <numeric>
#include <utility>

TMatrix::TMatrix()
    : elements(1, 0.0)
{
}

bool TMatrix::contains(int column, int row) const
{
    return column >= 1 && column <= columns && row >= 1 && row <= rows;
}

std::size_t TMatrix::offset(int column, int row) const
{
    return std::size_t(row - 1) * std::size_t(columns) + std::size_t(column - 1);
}

bool TMatrix::resize(int newColumns, int newRows)
{
    if (newColumns < 0 || newRows < 0)
        return false;
    if (newColumns == columns) {
        // Rows are stored one after another, so growing by rows keeps every element in place.
        elements.resize(std::size_t(newColumns) * std::size_t(newRows), 0.0);
    } else {
        std::vector<double> resized(std::size_t(newColumns) * std::size_t(newRows), 0.0);
        const int keptColumns = std::min(columns, newColumns);
        const int keptRows = std::min(rows, newRows);
        for (int row = 1; row <= keptRows; ++row) {
            const auto from = elements.begin() + std::ptrdiff_t(offset(1, row));
            std::copy(from, from + keptColumns,
                      resized.begin() + std::ptrdiff_t(std::size_t(row - 1) * newColumns));
        }
        elements = std::move(resized);
    }
    columns = newColumns;
    rows = newRows;
    return true;
}

double TMatrix::element(int column, int row) const
{
    return contains(column, row) ? elements[offset(column, row)] : 0.0;
}

void TMatrix::SetElement(int column, int row, double value)
{
    if (contains(column, row))
        elements[offset(column, row)] = value;
}

void TMatrix::fill(double value)
{
    std::fill(elements.begin(), elements.end(), value);
}

void TMatrix::deleteRow(int row)
{
    if (row < 1 || row > rows)
        return;
    const auto first = elements.begin() + std::ptrdiff_t(std::size_t(row - 1) * columns);
    elements.erase(first, first + columns);
    --rows;
}

void TMatrix::sortRowsBy(int keyColumn)
{
    if (keyColumn < 1 || keyColumn > columns)
        return;
    std::vector<double> keys(static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row)
        keys[std::size_t(row - 1)] = elements[offset(keyColumn, row)];
    sortRowsBy(std::move(keys));
}

void TMatrix::sortRowsBy(std::vector<double> keys)
{
    if (keys.size() == std::size_t(rows))
        *this = rowsSortedBy(std::move(keys));
}

TMatrix TMatrix::rowsSortedBy(std::vector<double> keys) const
{
    if (keys.size() != std::size_t(rows))
        return *this;
    // The keys are sorted alone, as the vector's own sort sorts its values, so that a
    // comparison reads no more memory than there; the row numbers follow each exchange.
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 1);
    combSort(
        rows, [&keys](int i, int j) { return keys[std::size_t(i - 1)] > keys[std::size_t(j - 1)]; },
        [&keys, &order](int i, int j) {
            std::swap(keys[std::size_t(i - 1)], keys[std::size_t(j - 1)]);
            std::swap(order[std::size_t(i - 1)], order[std::size_t(j - 1)]);
        });

    // order[p - 1] is now the row that ends up at place p: each row is copied once.
    TMatrix sorted;
    sorted.columns = columns;
    sorted.rows = rows;
    sorted.elements = std::vector<double>(elements.size());
    auto to = sorted.elements.begin();
    for (const int row : order) {
        const auto from = elements.begin() + std::ptrdiff_t(offset(1, row));
        to = std::copy(from, from + columns, to);
    }
    return sorted;
}
