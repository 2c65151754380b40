// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/TMyStringVect.h"

#include <QCoreApplication>

#include "components/text/TextLength.h"
#include "containers/ContainerGuards.h"
#include "containers/VectorPrompts.h"

namespace {
// The constructor and AddListItem both store through this, which keeps elements within 255
// characters: a text of 300 loses its last 45. The title and description aren't cut.
QString fitted(const QString& text)
{
    return firstCharacters(text, TMyStringVect::maxTextLength);
}
} // namespace

TMyStringVect::TMyStringVect(int count, const QString& initialText, const QString& title,
                             const QString& description)
{
    if (count < 0)
        count = askElementCountInsteadOfNegative();
    // An answer of 0 to the prompt above means no elements, the same as a count of 0.
    if (count == 0) {
        empty = true;
    } else {
        storage.resize(count);
        storage.fill(fitted(initialText));
    }
    SetTitle(title);
    SetDescription(description);
}

void TMyStringVect::AddListItem(const QString& text)
{
    // An empty list already has one slot, so the first text only clears the flag and fills it. A
    // list of 3 grows to 4, and the text goes to slot 4.
    if (empty) {
        empty = false;
    } else {
        storage.resize(storage.count() + 1);
    }
    storage.set(storage.count(), fitted(text));
}

void TMyStringVect::SubList(int index, int count)
{
    if (EmptyGuard(QStringLiteral("SubList")))
        return;
    CheckIndex(index);
    const int rest = storage.count() - index + 1;
    if (count > rest)
        count = askTakenElementCount(
            QCoreApplication::translate("Containers", "Chcete vytvořit seznam z více prvků, než "
                                                      "vektor obsahuje (tj. od indexu do konce)!"),
            rest);
    // A count of 0 or less leaves the list unchanged instead of emptying it.
    if (count < 1)
        return;
    // Copying upwards works in place because the target never lies after the source: index 3 and
    // count 2 move element 3 to 1 and 4 to 2, then the resize keeps those two.
    for (int i = index; i <= index + count - 1; ++i)
        storage.set(i - index + 1, storage.get(i));
    storage.resize(count);
}

void TMyStringVect::Clear()
{
    storage.clearAll();
    storage.resize(1);
    empty = true;
}

std::unique_ptr<TMyStringVect> TMyStringVect::Copy() const
{
    // Unlike the shared labels pointer, this gives an independent list: relabelling the copy
    // doesn't affect holders of the original.
    auto copy = std::make_unique<TMyStringVect>(storage.count(), QString(), title, description);
    if (empty) {
        copy->Clear();
    } else {
        copy->storage = storage;
    }
    return copy;
}

int TMyStringVect::GetListLength() const
{
    if (EmptyGuard(QStringLiteral("GetListLength")))
        return 0;
    return storage.count();
}

void TMyStringVect::GetListItem(int index, QString& text) const
{
    if (EmptyGuard(QStringLiteral("GetListItem")))
        return;
    CheckIndex(index);
    text = storage.get(index);
}

// May change the caller's variable, so code after the call must use index as it then stands.
void TMyStringVect::CheckIndex(int& index) const
{
    checkElementIndex(index, storage.count());
}

bool TMyStringVect::EmptyGuard(const QString& operationName) const
{
    return refuseWhenEmpty(
        empty,
        QT_TRANSLATE_NOOP("Containers", "Metodu \"%1\" nelze uplatnit na prázdný textový seznam! "
                                        "Naplňte prosím nejprve tento seznam."),
        operationName);
}
