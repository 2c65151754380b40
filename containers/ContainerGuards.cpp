// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/ContainerGuards.h"

#include <QCoreApplication>

#include "containers/DialogBoxes.h"
#include "containers/TDialogWindowUnit.h"

// Checks made ahead of a container operation: one reports an empty container and tells the caller
// to stop, the other corrects an index in place. Both show their messages through dialogBoxes(),
// so boxes must be in use before a check fails.
bool refuseWhenEmpty(bool empty, const char* message, const QString& operationName)
{
    if (!empty)
        return false;
    dialogBoxes().showMessage(
        QCoreApplication::translate("Containers", message).arg(operationName));
    return true;
}

void askForIndexWithin(int& index, int count, const char* indexedText)
{
    if (index >= 1 && index <= count)
        return;
    const QString indexed = QCoreApplication::translate("Containers", indexedText);
    // Built only when called, so a valid index costs no translation.
    const auto askIndex = [&] {
        return AskInteger(
            QCoreApplication::translate("Containers", "Index %1").arg(indexed),
            QCoreApplication::translate("Containers", "Zadejte nový index %1").arg(indexed), 1, 1,
            count);
    };
    if (index > count) {
        dialogBoxes().showMessage(
            QCoreApplication::translate("Containers", "Index je vetší než index posledního %1.")
                .arg(indexed));
        index = askIndex();
    }
    // Tests the index afresh, so an answer below 1 to the first prompt leads to a second message
    // and prompt.
    if (index < 1) {
        dialogBoxes().showMessage(
            QCoreApplication::translate("Containers", "Index je menší než index prvního %1.")
                .arg(indexed));
        index = askIndex();
    }
}
