// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BrindelApplication.h"
#include "app/demo/ProgramVariant.h"
#include "tour/Tour.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns of every fixed-size window, as message boxes are; that warning
// says nothing about the tour and would bury any that does.
void withoutSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")))
        defaultHandler(type, context, message);
}
} // namespace

int main(int argc, char* argv[])
{
    // The tour draws every window offscreen, with or without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(withoutSizeHintWarnings);
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", qPrintable(arguments.first()));
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Numbers as a Czech classroom sees them: 7,5, not 7.5.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    prepareApplication();
    bool allSaved = true;
    for (const ProgramVariant* variant : {&TournamentSelect_w(), &TournamentSelect_r()})
        allSaved = Tour(folder, *variant).play() && allSaved;
    return allSaved ? 0 : 1;
}
