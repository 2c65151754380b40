// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the containers tell the user, word for word, for the tests that check the boxes shown.

// An empty container refuses an operation with a message that names it.
inline QString stringVectRefusal(const QString& operation)
{
    // The template supplies the quotation marks, so `operation` is the bare method name. The space
    // before the break keeps the joined literals' words apart.
    return QStringLiteral("Metodu \"%1\" nelze uplatnit na prázdný textový seznam! Naplňte prosím "
                          "nejprve tento seznam.")
        .arg(operation);
}

inline QString realVectRefusal(const QString& operation)
{
    return QStringLiteral("Metodu \"%1\" nelze uplatnit na prázdný seznam celých čísel! Naplňte "
                          "prosím nejprve tento seznam.")
        .arg(operation);
}

// The Czech noun for matrix is feminine, so the closing words change along with the noun; swapping
// one word in the list templates would not give this text.
inline QString matrixRefusal(const QString& operation)
{
    return QStringLiteral("Metodu \"%1\" nelze uplatnit na prázdnou matici! Naplňte prosím nejprve "
                          "tuto matici.")
        .arg(operation);
}

// Both vectors: a negative size at creation, and an element index outside the vector.
inline const QString negativeElementCountMessage =
    QStringLiteral("Počet prvků ve vektoru který chcete vytvořit, musí být nezáporné číslo!");
// QString equality is exact, so a changed letter or accent in these constants makes a comparison
// with the shown text fail.
inline const QString elementIndexAboveLastMessage =
    QStringLiteral("Index je vetší než index posledního prvku vektoru.");
inline const QString elementIndexBelowFirstMessage =
    QStringLiteral("Index je menší než index prvního prvku vektoru.");

// More elements asked for than the vector holds from the index on.
inline const QString subListTooManyMessage = QStringLiteral(
    "Chcete vytvořit seznam z více prvků, než vektor obsahuje (tj. od indexu do konce)!");
// The count runs from the index to the end: in a vector of 5, three elements remain from the third
// on, so asking for 4 is too many.
inline const QString deleteListRangeTooManyMessage =
    QStringLiteral("Chcete odstranit více prvků, než je ve vektoru (tj. od indexu do konce)!");

// The matrix.
inline const QString negativeColumnCountMessage =
    QStringLiteral("Počet sloupců matice kterou chcete vytvořit, musí být nezáporné číslo!");
inline const QString negativeRowCountMessage =
    QStringLiteral("Počet řádků matice kterou chcete vytvořit, musí být nezáporné číslo!");
inline const QString rowIndexAboveLastMessage =
    QStringLiteral("Index je vetší než index posledního řádku matice.");
inline const QString rowIndexBelowFirstMessage =
    QStringLiteral("Index je menší než index prvního řádku matice.");
// Announces a cut: 5 names for 3 columns would keep 3.
inline const QString labelsTrimmedMessage =
    QStringLiteral("Počet prvků v seznamu nazvů sloupců je větší než počet sloupců matice! Seznam "
                   "sloupců bude oříznut na rozměr matice.");
// The opposite case announces blank names: 2 names for 3 columns would gain one empty field.
inline const QString labelsFilledUpMessage =
    QStringLiteral("Počet prvků v seznamu nazvů sloupců je menší než počet sloupců matice! Seznam "
                   "sloupců bude doplněn prazdnými poli na rozměr matice.");
// The text compares from the matrix's side, the constant's name from the row's: more columns than
// elements means the row is too short.
inline const QString rowShorterThanColumnsMessage =
    QStringLiteral("Počet sloupců matice je větší než počet prvků vektoru!");
inline const QString rowLongerThanColumnsMessage =
    QStringLiteral("Počet sloupců matice je menší než počet prvků vektoru!");
// The method and class names are fixed parts of this text, so it is a constant and takes no
// argument.
inline const QString emptyRowMessage =
    QStringLiteral("Vektor, kterým chcete naplnit matici nakonci v metodě \"AddListItem\" instance "
                   "třídy \"TMyRealMat\", je prázdný!");
// Concerns the vector by which the matrix is sorted in descending order.
inline const QString emptySortKeyMessage =
    QStringLiteral("Vektor, podle ktereho sestupne tridite matici je prazdny.");
// The key needs one element per matrix row: 4 rows with 3 or 5 keys fit this message.
inline const QString sortKeyLengthMessage = QStringLiteral(
    "Vektor, podle ktereho sestupne tridite matici, ma odlisnou delku od poctu radek matice.");
