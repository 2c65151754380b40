// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/storage/TVector.h"
#include "containers/TMyStringVect.h"

#include <QString>
#include <memory>

class NumericTable;

// A list of reals numbered from 1, with a title, element labels held by reference (shared with
// other vectors, so relabelling one label vector relabels them all) and an empty flag. Shows
// itself as a one-row table. Misuse is reported to the user as in TMyStringVect.
class TMyRealVect
{
public:
    // Count 0 gives an empty vector; otherwise count elements holding initialValue. Without
    // labels the vector gets an empty label vector of its own.
    TMyRealVect(int count, double initialValue, const QString& title, StringVectPtr labels);

    // Defined here, so that filling a vector value by value costs no more than a call-free
    // append to the storage.
    void AddListItem(double value)
    {
        if (empty) {
            empty = false;
            storage.SetElement(1, value);
        } else {
            storage.append(value);
        }
    }
    // Removes count elements beginning at index (a negative count counts the same).
    void DeleteListRange(int index, int count);
    // A sorted copy, rising, by the comb sort; nullptr on an empty vector.
    std::unique_ptr<TMyRealVect> SortA() const;
    void Clear();
    std::unique_ptr<TMyRealVect> Copy() const;

    void SetTitle(const QString& newTitle) { title = newTitle; }
    QString GetTitle() const { return title; }
    void SetNames(StringVectPtr newLabels);
    const StringVectPtr& GetNames() const { return labels; }

    int GetListLength() const;
    double GetListItem(int index) const;
    bool IsEmpty() const { return empty; }

    // One row headed by the title, a column per element, labelled when the labels fit.
    void TNTabEdView(NumericTable& table) const;

    // How wide the header column of the vector's table is: `perCharacter` pixels for each
    // character of the title plus `extra`. The programs differ here; copies keep the rule.
    struct HeaderColumnWidth
    {
        int perCharacter = 7;
        int extra = 0;
    };
    void setHeaderColumnWidth(HeaderColumnWidth width) { headerColumn = width; }
    HeaderColumnWidth headerColumnWidth() const { return headerColumn; }

    void CheckIndex(int& index) const;
    // Shows the message for an operation that an empty vector refuses; true when it did.
    bool EmptyGuard(const QString& operationName) const;

private:
    TVector storage;
    QString title;
    bool empty = false;
    StringVectPtr labels;
    HeaderColumnWidth headerColumn;
};
