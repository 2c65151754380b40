// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tour/TourDialogBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TourDialogBoxes::TourDialogBoxes(std::function<void(QWidget& box)> picture)
    : picture(std::move(picture))
{
}

void TourDialogBoxes::showMessage(const QString& text)
{
    // Armed before the box opens, because the call below waits in the box's event loop; armed
    // after it, the timer would come too late to close the box.
    confirmNextBox();
    boxes.showMessage(text);
}

bool TourDialogBoxes::askYesNo(const QString& text)
{
    confirmNextBox();
    return boxes.askYesNo(text);
}

QString TourDialogBoxes::askText(const QString& title, const QString& prompt,
                                 const QString& initialText)
{
    confirmNextBox();
    return boxes.askText(title, prompt, initialText);
}

void TourDialogBoxes::confirmNextBox()
{
    // The timer fires inside the box's own event loop, when the box is shown and laid out.
    QTimer::singleShot(0, [this] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        // The picture comes first, since the confirmation below closes the box.
        picture(*box);
        // A QMessageBox is also a QDialog, so it is tested first: clicking its default button
        // gives the answer, while accept() would close it with no button chosen.
        if (auto* messageBox = qobject_cast<QMessageBox*>(box))
            messageBox->defaultButton()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->accept();
    });
}
