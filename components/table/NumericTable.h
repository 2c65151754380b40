// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the containers' table views write into: a grid of numbers numbered from 1, with a title
// per column and per row and a column of row titles of a given width. TNTabEd shows it on the
// screen; a test can keep what was written without any window.
class NumericTable
{
public:
    virtual ~NumericTable() = default;

    // Titles "C-<n>" and "R-<n>", values 0, three decimals in every column; the size stays.
    virtual void Clear() = 0;
    // Painting stays suspended until every BeginUpdate has had its EndUpdate.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void Refresh() = 0;

    // A negative size counts as 0; existing titles and values stay.
    virtual void SetNrOfRows(int rows) = 0;
    virtual void SetNrOfColumns(int columns) = 0;
    virtual void SetAttribRowVisible(bool visible) = 0;
    virtual void SetAttribColVisible(bool visible) = 0;

    // Titles keep their first 50 characters; indices outside the table are ignored.
    virtual void SetColName(int column, const QString& name) = 0;
    virtual void SetRowName(int row, const QString& name) = 0;
    virtual void SetElem(int column, int row, double value) = 0;
    // The width in pixels of the column of row titles.
    virtual void SetHeaderColumnWidth(int pixels) = 0;

protected:
    NumericTable() = default;
    NumericTable(const NumericTable&) = default;
    NumericTable& operator=(const NumericTable&) = default;
};
