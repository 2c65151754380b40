// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/storage/TMatrix.h"
#include "containers/TMyRealVect.h"
#include "containers/TMyStringVect.h"

#include <QString>
#include <memory>

class NumericTable;

// A matrix of reals whose rows are individuals and whose columns are decision variables,
// addressed (column, row) from 1, with a title (what one row is), its own copy of the column
// labels and an empty flag. Misuse is reported to the user as in the vectors.
class TMyRealMat
{
public:
    // 0 columns and 0 rows give an empty matrix. The labels are copied, then trimmed or
    // filled up to the number of columns.
    TMyRealMat(int columns, int rows, double initialValue, const QString& title,
               const TMyStringVect& labels);

    // Appends a copy of the row; the first row of an empty matrix sets the number of columns.
    void AddListItem(const TMyRealVect& row);
    // Removes a row; the rows below move up and keep their order.
    void DeleteListItem(int row);
    // A copy with the rows in rising order of the key (one value per row); nullptr on misuse.
    std::unique_ptr<TMyRealMat> SortA(const TMyRealVect& key) const;
    std::unique_ptr<TMyRealMat> Copy() const;
    void Clear();

    void SetTitle(const QString& newTitle) { title = newTitle; }
    QString GetTitle() const { return title; }
    void SetNames(const TMyStringVect& newLabels);
    // The matrix's own labels, shared with the row vectors that GetListItem hands out.
    const StringVectPtr& GetNames() const { return labels; }

    int GetListLength() const;
    int GetNrOfColumns() const;
    // A new vector holding a copy of the row in column order; nullptr on an empty matrix.
    std::unique_ptr<TMyRealVect> GetListItem(int row) const;
    // The storage itself; writing through it leaves the empty flag as it is.
    TMatrix& GetMatrix() { return storage; }
    const TMatrix& GetMatrix() const { return storage; }
    bool IsEmpty() const { return empty; }

    // One table row per matrix row, headed "<row>. <title>", columns headed by the labels.
    void TNTabEdView(NumericTable& table) const;

    void CheckIndex(int& row) const;
    // Shows the message for an operation that an empty matrix refuses; true when it did.
    bool EmptyGuard(const QString& operationName) const;
    // True when the row has one value per column; otherwise says which is longer.
    bool CheckRowLength(const TMyRealVect& row) const;

private:
    // A non-empty matrix that holds `elements`, its labels fitted to their columns as the
    // public constructor fits them, without first filling storage of its own.
    TMyRealMat(TMatrix elements, const QString& title, const TMyStringVect& labels);
    // Such a matrix with this one's title and labels.
    std::unique_ptr<TMyRealMat> holding(TMatrix elements) const;

    TMatrix storage;
    QString title;
    bool empty = false;
    StringVectPtr labels;
};
