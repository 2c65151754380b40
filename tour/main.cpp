// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BrindelApplication.h"
#include "app/Translations.h"
#include "app/Zoom.h"
#include "demo/ProgramVariant.h"
#include "tests/support/OffscreenScreen.h"
#include "tour/Tour.h"

#include <QApplication>
#include <QCommandLineParser>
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
    // The tour draws every window offscreen, with or without a display, on a full HD screen:
    // a window that fits itself to its screen is drawn as a laptop or a projector shows it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(withoutSizeHintWarnings);
    QApplication application(argc, argv);
    if (!setOffscreenScreenSize(QSize(1920, 1080))) {
        std::fprintf(stderr, "Cannot give the offscreen screen its size\n");
        return 1;
    }
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("Where the pictures go."));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Draws lesson N, as the programs do with --seed."),
                                  QStringLiteral("N"));
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("Draws the windows F times their size."),
                                   QStringLiteral("F"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Speaks cs (the default) or en."),
                                      QStringLiteral("cs|en"));
    parser.addOptions({seed, scale, language});
    parser.addHelpOption();
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir folder(parser.positionalArguments().constFirst());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Numbers as a Czech classroom sees them: 7,5, not 7.5.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    prepareApplication();
    Translations translations;
    translations.use(parser.value(language));
    if (parser.isSet(scale))
        Zoom::apply(parser.value(scale).toDouble());
    std::optional<std::uint64_t> lesson;
    if (parser.isSet(seed))
        lesson = parser.value(seed).toULongLong();
    bool allSaved = true;
    for (const ProgramVariant* variant : {&TournamentSelect_w(), &TournamentSelect_r()})
        allSaved = Tour(folder, *variant, lesson).play() && allSaved;
    return allSaved ? 0 : 1;
}
