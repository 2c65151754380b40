// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/DialogBoxes.h"

#include <QObject>
#include <QStringList>

#include <cstdio>

class LawWindow;
class TfrmTable;

// --transcript: the text of every box as it opens, and what the main window shows after each
// press of its keys, as plain lines on the standard output: notes of a lesson to keep, and a
// way to check one build of the program against another (in the browser the lines go to the
// page's console).
class Transcript : public QObject, private DialogBoxes
{
    Q_OBJECT

public:
    // Follows `window` from now on, writing to `output`; the boxes still open through the
    // boxes in use until now.
    explicit Transcript(TfrmTable& window, std::FILE* output = stdout);
    ~Transcript() override;

    // Writes what the window shows now.
    void writeWindow();
    // Writes what a run of the law window counted: the cycles, each rank's copies in the
    // mating pool, and the line on how well they agree with the law.
    void writeLaw(const LawWindow& law);

    // What the window shows now, a line for each text, table row and chart.
    static QStringList linesOf(const TfrmTable& window);

private:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString askText(const QString& title, const QString& prompt,
                    const QString& initialText) override;
    void write(const QString& line);

    TfrmTable& window;
    std::FILE* const output;
    DialogBoxes& shown;
    ScopedDialogBoxes transcribed;
};
