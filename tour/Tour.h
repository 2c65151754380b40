// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>

#include <cstdint>
#include <optional>

class QPixmap;
class QWidget;
struct ProgramVariant;

// One cycle of a program's demonstration played without a user: a picture of the main window at
// start and after each of the six steps, and one of every message box where it stands over the
// window, written as PNG files named <w|r>-step<N>.png and <w|r>-step<N>-box<M>.png into a folder;
// then the law window after 10^4 cycles, <w|r>-law.png.
class Tour
{
public:
    // Without a lesson the tour draws fixed contestants, so that its pictures stay the same from
    // run to run; with one it draws that lesson's, as the program started with --seed does.
    Tour(const QDir& folder, const ProgramVariant& variant,
         std::optional<std::uint64_t> lesson = std::nullopt);

    // False when a picture could not be written.
    bool play();

private:
    void playLaw(QWidget& window);
    void save(QWidget& widget, const QString& name);
    void saveOver(QWidget& window, QWidget& box, const QString& name);
    void save(const QPixmap& picture, const QString& name);

    QDir folder;
    const ProgramVariant& variant;
    const std::optional<std::uint64_t> lesson;
    int step = 0;
    int boxOfStep = 0;
    bool allSaved = true;
};
