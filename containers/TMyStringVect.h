// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/storage/TStringArray.h"

#include <QString>
#include <memory>

// A list of short texts numbered from 1, with a title, a description and an empty flag; used
// as element labels of real vectors and column labels of matrices. Misuse is reported to the
// user: an operation that needs elements refuses on an empty list, and an index or count out
// of range is replaced by one the user types (AskInteger).
class TMyStringVect
{
public:
    static constexpr int maxTextLength = 255;

    // Count 0 gives an empty list; otherwise count elements holding initialText.
    TMyStringVect(int count, const QString& initialText, const QString& title,
                  const QString& description);

    void AddListItem(const QString& text);
    // Keeps, in place, the count elements that begin at index.
    void SubList(int index, int count);
    void Clear();
    std::unique_ptr<TMyStringVect> Copy() const;

    int GetListLength() const;
    // Writes element index into text; on an empty list text is left as it was.
    void GetListItem(int index, QString& text) const;
    bool IsEmpty() const { return empty; }

    void SetTitle(const QString& newTitle) { title = newTitle; }
    QString GetTitle() const { return title; }
    void SetDescription(const QString& newDescription) { description = newDescription; }
    QString getDescription() const { return description; }

    void CheckIndex(int& index) const;
    // Shows the message for an operation that an empty list refuses; true when it did.
    bool EmptyGuard(const QString& operationName) const;

private:
    TStringArray storage;
    QString title;
    bool empty = false;
    QString description;
};

// Labels are held by reference and shared between vectors, which keep them alive.
using StringVectPtr = std::shared_ptr<TMyStringVect>;
