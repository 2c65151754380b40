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
    // Painting stays suspended until every beginUpdate has had its endUpdate.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    virtual void refresh() = 0;

    // A negative size counts as 0; existing titles and values stay.
    virtual void setNrOfRows(int rows) = 0;
    virtual void setNrOfColumns(int columns) = 0;
    virtual void setAttribRowVisible(bool visible) = 0;
    virtual void setAttribColVisible(bool visible) = 0;

    // Titles keep their first 50 characters; indices outside the table are ignored.
    virtual void setColName(int column, const QString& name) = 0;
    virtual void setRowName(int row, const QString& name) = 0;
    virtual void setElem(int column, int row, double value) = 0;
    // The width in pixels of the column of row titles.
    virtual void setHeaderColumnWidth(int pixels) = 0;

protected:
    NumericTable() = default;
    NumericTable(const NumericTable&) = default;
    NumericTable& operator=(const NumericTable&) = default;
};
