// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <cstdint>

// F1: the keys, the lesson's number (to run the same lesson again), what the program is and its
// licence, and the choice of language.
class HelpBox : public QDialog
{
    Q_OBJECT

public:
    HelpBox(std::uint64_t lesson, const QString& language, QWidget* parent);

signals:
    // The user chose another language ("cs" or "en").
    void languageChosen(const QString& language);
};
