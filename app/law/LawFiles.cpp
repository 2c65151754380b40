// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/LawFiles.h"

#include "demo/law/LawExperiment.h"
#include "app/law/LawWindow.h"
#include "app/law/WholeFile.h"
#include "containers/DialogBoxes.h"

#include <QBuffer>
#include <QFileDialog>
#include <QLocale>
#include <QWidget>

// Prepares the law window's files as bytes in memory, a table or a picture, and stores them.
// offerFile() takes finished content of either kind, asks for a name and leaves the writing to
// writeFileOrSay(), which reports a failure in a box; in the browser the content becomes a
// download.
QByteArray spreadsheetTable(const LawExperiment& counted)
{
    return lawCsv(counted, CsvFormat::forSpreadsheet(QLocale()),
                  {LawWindow::tr("Pořadí"), LawWindow::tr("Fitness"), LawWindow::tr("Pozorováno"),
                   LawWindow::tr("Podle zákona"), LawWindow::tr("Podíl pozorovaný"),
                   LawWindow::tr("Podíl podle zákona")});
}

QByteArray picturePng(QWidget& widget)
{
    QByteArray png;
    // The buffer writes straight into png, which is declared first and so outlives it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    widget.grab().save(&buffer, "PNG");
    return png;
}

bool writeFileOrSay(const QString& fileName, const QByteArray& content)
{
    const QString why = writeWholeFile(fileName, content);
    if (!why.isEmpty())
        dialogBoxes().showMessage(
            LawWindow::tr("Soubor %1 se nepodařilo uložit: %2").arg(fileName, why));
    return why.isEmpty();
}

void offerFile(QWidget* parent, const QString& title, const QString& suggested,
               const QString& filter, const QByteArray& content)
{
#ifdef Q_OS_WASM
    // A page cannot write to the disk.
    Q_UNUSED(parent)
    Q_UNUSED(title)
    Q_UNUSED(filter)
    QFileDialog::saveFileContent(content, suggested);
#else
    const QString fileName = QFileDialog::getSaveFileName(parent, title, suggested, filter);
    // A cancelled dialog gives an empty name; then nothing is written and nothing is said.
    if (!fileName.isEmpty())
        writeFileOrSay(fileName, content);
#endif
}
