// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/TMyRealMat.h"

#include <QCoreApplication>

#include "components/table/NumericTable.h"
#include "components/text/TextLength.h"
#include "containers/ContainerGuards.h"
#include "containers/DialogBoxes.h"
#include "containers/TDialogWindowUnit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// The message explains the refusal first, then AskInteger asks until it has a number from 0 to
// 2000, offering 1. Zero is allowed because the constructor accepts it as a size.
int askSizeInsteadOfNegative(const QString& message, const QString& caption, const QString& prompt)
{
    dialogBoxes().showMessage(message);
    return AskInteger(caption, prompt, 1, 0, 2000);
}
} // namespace

// Sizes are settled first, then the storage, and the labels last, because SetNames fits them to
// the column count and the empty flag it finds at that moment. Only a matrix with both sizes 0 is
// flagged empty.
TMyRealMat::TMyRealMat(int columns, int rows, double initialValue, const QString& title,
                       const TMyStringVect& labels)
{
    if (columns < 0)
        columns = askSizeInsteadOfNegative(
            QCoreApplication::translate(
                "Containers",
                "Počet sloupců matice kterou chcete vytvořit, musí být nezáporné číslo!"),
            QCoreApplication::translate("Containers", "Počet sloupců matice"),
            QCoreApplication::translate("Containers", "Zadejte počet sloupců matice"));
    if (rows < 0)
        rows = askSizeInsteadOfNegative(
            QCoreApplication::translate(
                "Containers",
                "Počet řádků matice kterou chcete vytvořit, musí být nezáporné číslo!"),
            QCoreApplication::translate("Containers", "Počet řádků matice"),
            QCoreApplication::translate("Containers", "Zadejte počet řádků matice"));
    // Answers of 0 to the prompts above mean no elements, the same as sizes of 0.
    if (columns == 0 && rows == 0) {
        empty = true;
    } else {
        storage.resize(columns, rows);
        storage.fill(initialValue);
    }
    SetTitle(title);
    SetNames(labels);
}

// Works on a private copy of the list, so the caller's labels are never trimmed or filled. Row
// vectors handed out earlier by GetListItem keep the previous list, since only this matrix's
// pointer is replaced.
void TMyRealMat::SetNames(const TMyStringVect& newLabels)
{
    labels = newLabels.Copy();
    const int columns = storage.NrOfColumns();
    if (labels->GetListLength() == columns)
        return;
    // An empty matrix keeps the labels at the length they came with, as it has no columns to fit
    // yet. For 3 columns and 5 labels, SubList(1, 3) keeps labels 1 to 3.
    if (labels->GetListLength() > columns && !empty) {
        labels->SubList(1, columns);
        dialogBoxes().showMessage(QCoreApplication::translate(
            "Containers", "Počet prvků v seznamu nazvů sloupců je větší než počet sloupců matice! "
                          "Seznam sloupců bude oříznut na rozměr matice."));
    }
    // Read once before the loop, because the list grows inside it. With 4 columns and 2 labels, i
    // takes 2 and 3 and adds two blank labels. An empty list counts as 0 and gets all 4, the first
    // one taking the slot it already has.
    const int length = labels->GetListLength();
    if (length < columns && !empty) {
        for (int i = length; i < columns; ++i)
            labels->AddListItem(QString());
        dialogBoxes().showMessage(QCoreApplication::translate(
            "Containers", "Počet prvků v seznamu nazvů sloupců je menší než počet sloupců matice! "
                          "Seznam sloupců bude doplněn prazdnými poli na rozměr matice."));
    }
}

void TMyRealMat::AddListItem(const TMyRealVect& row)
{
    if (row.IsEmpty()) {
        dialogBoxes().showMessage(QCoreApplication::translate(
            "Containers", "Vektor, kterým chcete naplnit matici nakonci v metodě \"AddListItem\" "
                          "instance třídy \"TMyRealMat\", je prázdný!"));
        return;
    }
    const int values = row.GetListLength();
    // The first row decides the column count, whatever storage was there before. The labels aren't
    // refitted here; TNTabEdView shows them only when their count matches the columns.
    if (empty) {
        storage.resize(values, 1);
        for (int column = 1; column <= values; ++column)
            storage.SetElement(column, 1, row.GetListItem(column));
        empty = false;
        return;
    }
    CheckRowLength(row);
    const int newRow = storage.NrOfRows() + 1;
    storage.resize(storage.NrOfColumns(), newRow);
    // CheckRowLength only reports a mismatch, so the row still goes in and the loop must stay
    // within both lengths. With 4 columns, 6 values copy 4, while 3 values copy 3 and leave the
    // fourth cell as the resize made it.
    const int copied = std::min(storage.NrOfColumns(), values);
    for (int column = 1; column <= copied; ++column)
        storage.SetElement(column, newRow, row.GetListItem(column));
}

void TMyRealMat::DeleteListItem(int row)
{
    if (EmptyGuard(QStringLiteral("DeleteListItem")))
        return;
    CheckIndex(row);
    // Emptiness is a flag and not a storage without rows, so removing the last row goes through
    // Clear.
    if (storage.NrOfRows() == 1) {
        Clear();
        return;
    }
    storage.deleteRow(row);
}

std::unique_ptr<TMyRealMat> TMyRealMat::SortA(const TMyRealVect& key) const
{
    if (EmptyGuard(QStringLiteral("SortA")))
        return nullptr;
    if (key.IsEmpty()) {
        dialogBoxes().showMessage(QCoreApplication::translate(
            "Containers", "Vektor, podle ktereho sestupne tridite matici je prazdny."));
        return nullptr;
    }
    if (key.GetListLength() != GetListLength()) {
        dialogBoxes().showMessage(QCoreApplication::translate(
            "Containers", "Vektor, podle ktereho sestupne tridite matici, "
                          "ma odlisnou delku od poctu radek matice."));
        return nullptr;
    }
    // Rows count from 1 and this vector from 0, so the key of row 1 goes to keys[0]. The length
    // check above guarantees one key per row.
    std::vector<double> keys(static_cast<std::size_t>(storage.NrOfRows()));
    for (int row = 1; row <= storage.NrOfRows(); ++row)
        keys[std::size_t(row - 1)] = key.GetListItem(row);
    return holding(storage.rowsSortedBy(std::move(keys)));
}

std::unique_ptr<TMyRealMat> TMyRealMat::Copy() const
{
    // An empty matrix is copied as it stands, with its own copy of the labels as they are:
    // going through SetNames would fit them to the one-column storage of an empty matrix, or
    // let an empty label vector report itself three times, for a matrix that holds nothing.
    if (empty) {
        // The implicit copy constructor copies only the pointer to the labels, so the next line is
        // needed to keep the two matrices from sharing one list.
        auto copy = std::make_unique<TMyRealMat>(*this);
        copy->labels = labels->Copy();
        return copy;
    }
    return holding(storage);
}

// The empty flag stays false here, so this must not be given the leftover storage of an empty
// matrix; Copy handles that case itself.
TMyRealMat::TMyRealMat(TMatrix elements, const QString& title, const TMyStringVect& labels)
    : storage(std::move(elements))
    , title(title)
{
    SetNames(labels);
}

std::unique_ptr<TMyRealMat> TMyRealMat::holding(TMatrix elements) const
{
    return std::unique_ptr<TMyRealMat>(new TMyRealMat(std::move(elements), title, *labels));
}

// Leaves a single zero cell as storage and marks the matrix empty; the title and labels stay. The
// next AddListItem resizes the storage to the width of its row.
void TMyRealMat::Clear()
{
    storage.resize(1, 1);
    storage.fill(0.0);
    empty = true;
}

int TMyRealMat::GetListLength() const
{
    if (EmptyGuard(QStringLiteral("GetListLength")))
        return 0;
    return storage.NrOfRows();
}

int TMyRealMat::GetNrOfColumns() const
{
    if (EmptyGuard(QStringLiteral("GetNrOfColumns")))
        return 0;
    return storage.NrOfColumns();
}

std::unique_ptr<TMyRealVect> TMyRealMat::GetListItem(int row) const
{
    if (EmptyGuard(QStringLiteral("GetListItem")))
        return nullptr;
    CheckIndex(row);
    // Count 0 makes the vector start empty, so the appends below give exactly one element per
    // column. Holding the shared pointer keeps the labels alive even if the matrix is destroyed
    // first.
    auto vector = std::make_unique<TMyRealVect>(0, 0.0, QStringLiteral("VectPom"), labels);
    for (int column = 1; column <= storage.NrOfColumns(); ++column)
        vector->AddListItem(storage.element(column, row));
    return vector;
}

void TMyRealMat::TNTabEdView(NumericTable& table) const
{
    if (EmptyGuard(QStringLiteral("TNTabEdView")))
        return;
    table.Clear();
    table.beginUpdate();
    const int rows = GetListLength();
    const int columns = GetNrOfColumns();
    // Columns first: a table left wide by a vector would otherwise pass through a size of its
    // many columns by the matrix's many rows.
    table.setNrOfColumns(columns);
    table.setNrOfRows(rows);
    table.setAttribRowVisible(false);
    table.setAttribColVisible(false);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            table.setRowName(row, QString::number(row) + QStringLiteral(". ") + title);
            if (labels->GetListLength() == columns && !labels->IsEmpty()) {
                QString label;
                labels->GetListItem(column, label);
                table.setColName(column, label);
            }
            table.setElem(column, row, storage.element(column, row));
        }
    }
    // The width follows the length of the title: 10 characters give 7 * 10 + 5 = 75.
    table.setHeaderColumnWidth(7 * characterCount(title) + 5);
    table.endUpdate();
    table.refresh();
}

// The row is passed by reference, so a number typed as a replacement lands in the caller's
// variable. QT_TRANSLATE_NOOP only marks the text for translation; the untranslated string is what
// is passed on.
void TMyRealMat::CheckIndex(int& row) const
{
    askForIndexWithin(row, storage.NrOfRows(), QT_TRANSLATE_NOOP("Containers", "řádku matice"));
}

bool TMyRealMat::EmptyGuard(const QString& operationName) const
{
    return refuseWhenEmpty(empty,
                           QT_TRANSLATE_NOOP("Containers",
                                             "Metodu \"%1\" nelze uplatnit na prázdnou matici! "
                                             "Naplňte prosím nejprve tuto matici."),
                           operationName);
}

bool TMyRealMat::CheckRowLength(const TMyRealVect& row) const
{
    const int values = row.GetListLength();
    if (values == storage.NrOfColumns())
        return true;
    dialogBoxes().showMessage(
        values < storage.NrOfColumns()
            ? QCoreApplication::translate("Containers",
                                          "Počet sloupců matice je větší než počet prvků vektoru!")
            : QCoreApplication::translate(
                  "Containers", "Počet sloupců matice je menší než počet prvků vektoru!"));
    return false;
}
