// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

// F1: the keys, the lesson's number (to run the same lesson again), what the program is and its
// licence, and the choice of language.
class HelpBox : public QDialog
{
    Q_OBJECT

public:
    HelpBox(std::uint64_t lesson, const QString& language, QWidget* parent);

    // The text and the language buttons, for what reads or works the box from outside.
    struct Parts
    {
        QLabel* text;
        QPushButton* czech;
        QPushButton* english;
    };
    const Parts& parts() const { return controls; }

    // Where the program runs: in the browser's page the browser takes some of the keys.
    enum class RunsIn
    {
        Desktop,
        Browser
    };
    // The table of keys the box begins with.
    static QString keysText(RunsIn place);

signals:
    // The user chose another language ("cs" or "en").
    void languageChosen(const QString& language);

private:
    Parts controls;
};
