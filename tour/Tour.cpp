// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tour/Tour.h"

#include "app/law/LawWindow.h"
#include "app/TfrmTable.h"
#include "tour/ReplayedDraws.h"
#include "tour/TourDialogBoxes.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cstdio>

namespace {
// The draws of the four tournaments, first contestant and three opponents each, chosen so that
// the pictures show what each program teaches: in the first tournament an opponent beats the
// first contestant; the winners of Brindel_w repeat row number 2 for three different
// individuals; in Brindel_r one individual wins twice.
std::vector<int> tournamentDraws(const ProgramVariant& variant)
{
    if (variant.winnersLeavePopulation)
        return {3, 5, 2, 6, 4, 6, 2, 5, 5, 3, 6, 4, 4, 5, 4, 2};
    return {3, 5, 2, 6, 7, 4, 8, 4, 2, 6, 8, 5, 8, 6, 1, 7};
}
} // namespace

Tour::Tour(const QDir& folder, const ProgramVariant& variant, std::optional<std::uint64_t> lesson)
    : folder(folder)
    , variant(variant)
    , lesson(lesson)
{
}

bool Tour::play()
{
    QApplication::setApplicationName(QStringLiteral("Brindel_") + variant.name);
    TfrmTable window(variant,
                     lesson ? nullptr : std::make_unique<ReplayedDraws>(tournamentDraws(variant)),
                     nullptr, lesson.value_or(0));
    TourDialogBoxes boxes([this, &window](QWidget& box) {
        saveOver(window, box,
                 QStringLiteral("%1-step%2-box%3").arg(variant.name).arg(step).arg(++boxOfStep));
    });
    ScopedDialogBoxes routed(boxes);

    window.show();
    save(window, QStringLiteral("%1-step0").arg(variant.name));
    for (step = 1; step <= 6; ++step) {
        boxOfStep = 0;
        window.parts().Button3->click();
        save(window, QStringLiteral("%1-step%2").arg(variant.name).arg(step));
    }
    playLaw(window);
    return allSaved;
}

// The law window after 10^4 cycles of the lesson (lesson 1 without one), then its pressure page.
void Tour::playLaw(QWidget& window)
{
    LawWindow law(variant, lesson.value_or(1), &window);
    law.parts().cyclesBox->setValue(10000);
    law.show();
    law.start();
    while (law.running())
        QApplication::processEvents();
    save(law, QStringLiteral("%1-law").arg(variant.name));
    // What the tournament size does: the pressure of every size, the classroom's marked.
    law.parts().pages->setCurrentIndex(2);
    save(law, QStringLiteral("%1-law-pressure").arg(variant.name));
}

void Tour::save(QWidget& widget, const QString& name)
{
    // Panels shown by a step are laid out by posted events; the picture waits for them.
    QApplication::processEvents();
    save(widget.grab(), name);
}

// The window with the box where it stands over it, outlined as a frame would, so that the
// picture shows what the box leaves in sight.
void Tour::saveOver(QWidget& window, QWidget& box, const QString& name)
{
    QApplication::processEvents();
    QPixmap picture = window.grab();
    const QRect place(box.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), box.size());
    QPainter painter(&picture);
    painter.drawPixmap(place.topLeft(), box.grab());
    painter.setPen(Qt::darkGray);
    painter.drawRect(place.adjusted(-1, -1, 0, 0));
    painter.end();
    save(picture, name);
}

void Tour::save(const QPixmap& picture, const QString& name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!picture.save(path)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        allSaved = false;
    }
}
