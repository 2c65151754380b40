// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/VectorPrompts.h"

#include <QCoreApplication>

#include "containers/ContainerGuards.h"
#include "containers/DialogBoxes.h"
#include "containers/TDialogWindowUnit.h"

// Puts the questions asked when a vector is given an unusable size, removal count or index. Both
// count prompts show a message first and then return what AskInteger yields, while the index check
// delegates to askForIndexWithin and changes the caller's variable.
int askElementCountInsteadOfNegative()
{
    dialogBoxes().showMessage(QCoreApplication::translate(
        "Containers", "Počet prvků ve vektoru který chcete vytvořit, musí být nezáporné číslo!"));
    return AskInteger(QCoreApplication::translate("Containers", "Počet prvků vektoru"),
                      QCoreApplication::translate("Containers", "Zadejte počet prvků vektoru"), 1,
                      0, 2000);
}

int askTakenElementCount(const QString& tooMany, int rest)
{
    dialogBoxes().showMessage(tooMany);
    return AskInteger(
        QCoreApplication::translate("Containers", "Počet vyjmutých prvků vektoru"),
        QCoreApplication::translate("Containers", "Zadejte počet vyjmutých prvků vektoru"), 1, 1,
        rest);
}

void checkElementIndex(int& index, int count)
{
    // QT_TRANSLATE_NOOP only marks the noun for translators, so the guard receives the Czech
    // literal untranslated.
    askForIndexWithin(index, count, QT_TRANSLATE_NOOP("Containers", "prvku vektoru"));
}
