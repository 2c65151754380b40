// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/TMyRealVect.h"

#include <QCoreApplication>

#include "components/table/NumericTable.h"
#include "components/text/TextLength.h"
#include "containers/ContainerGuards.h"
#include "containers/VectorPrompts.h"

#include <limits>

TMyRealVect::TMyRealVect(int count, double initialValue, const QString& title, StringVectPtr labels)
{
    if (count < 0)
        count = askElementCountInsteadOfNegative();
    // An answer of 0 to the prompt above means no elements, the same as a count of 0.
    if (count == 0) {
        empty = true;
    } else {
        storage.resize(count);
        storage.fill(initialValue);
    }
    SetTitle(title);
    SetNames(std::move(labels));
}

// A null pointer is replaced by a fresh empty list, so labels is never null after construction and
// the other methods use it without a test.
void TMyRealVect::SetNames(StringVectPtr newLabels)
{
    labels = newLabels ? std::move(newLabels)
                       : std::make_shared<TMyStringVect>(0, QString(), QString(), QString());
}

void TMyRealVect::DeleteListRange(int index, int count)
{
    if (EmptyGuard(QStringLiteral("DeleteListRange")))
        return;
    CheckIndex(index);
    // std::abs of the smallest int would overflow, so that value becomes the largest int instead.
    // It then exceeds the rest, and the user is asked for a count.
    count = count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                     : std::abs(count);
    const int n = storage.count();
    // Elements from index to the end, both included: with 10 elements and index 8 that is 3.
    const int rest = n - index + 1;
    if (count > rest)
        count = askTakenElementCount(
            QCoreApplication::translate(
                "Containers",
                "Chcete odstranit více prvků, než je ve vektoru (tj. od indexu do konce)!"),
            rest);
    // Removing every element goes through Clear, because emptiness is held in the flag while the
    // storage keeps one slot.
    if (index == 1 && count == n) {
        Clear();
        return;
    }
    for (int i = index; i <= n; ++i)
        storage.SetElement(i, storage.element(i + count));
    storage.resize(n - count);
}

std::unique_ptr<TMyRealVect> TMyRealVect::SortA() const
{
    if (EmptyGuard(QStringLiteral("SortA")))
        return nullptr;
    // Copy brings the title, labels and header width along. Only the values are then reordered, so
    // the labels keep their positions and don't follow them.
    auto sorted = Copy();
    sorted->storage.SortA();
    return sorted;
}

// One slot remains behind the empty flag, and the next AddListItem overwrites it instead of
// appending. Title, labels and header width stay.
void TMyRealVect::Clear()
{
    storage.zero();
    storage.resize(1);
    empty = true;
}

std::unique_ptr<TMyRealVect> TMyRealVect::Copy() const
{
    // The size comes from storage.count(), since GetListLength would show a message for an empty
    // vector. The labels are shared with the copy, the values are not.
    auto copy = std::make_unique<TMyRealVect>(storage.count(), 0.0, title, labels);
    copy->headerColumn = headerColumn;
    if (empty) {
        copy->Clear();
    } else {
        copy->storage = storage;
    }
    return copy;
}

int TMyRealVect::GetListLength() const
{
    if (EmptyGuard(QStringLiteral("GetListLength")))
        return 0;
    return storage.count();
}

// An empty vector gives 0.0 after the message, the same as a stored zero, so a caller that must
// tell them apart checks IsEmpty first.
double TMyRealVect::GetListItem(int index) const
{
    if (EmptyGuard(QStringLiteral("GetListItem")))
        return 0.0;
    CheckIndex(index);
    return storage.element(index);
}

void TMyRealVect::TNTabEdView(NumericTable& table) const
{
    if (EmptyGuard(QStringLiteral("TNTabEdView")))
        return;
    table.Clear();
    table.beginUpdate();
    const int n = GetListLength();
    table.setNrOfRows(1);
    table.setNrOfColumns(n);
    table.setAttribRowVisible(false);
    table.setAttribColVisible(false);
    table.setRowName(1, title);
    for (int i = 1; i <= n; ++i) {
        if (labels->GetListLength() == n && !labels->IsEmpty()) {
            QString label;
            labels->GetListItem(i, label);
            table.setColName(i, label);
        }
        table.setElem(i, 1, storage.element(i));
    }
    // With the default rule a title of 10 characters gives 7 * 10 + 0 = 70.
    table.setHeaderColumnWidth(headerColumn.perCharacter * characterCount(title) +
                               headerColumn.extra);
    table.endUpdate();
    table.refresh();
}

void TMyRealVect::CheckIndex(int& index) const
{
    checkElementIndex(index, storage.count());
}

bool TMyRealVect::EmptyGuard(const QString& operationName) const
{
    return refuseWhenEmpty(
        empty,
        QT_TRANSLATE_NOOP("Containers", "Metodu \"%1\" nelze uplatnit na prázdný seznam celých "
                                        "čísel! Naplňte prosím nejprve tento seznam."),
        operationName);
}
