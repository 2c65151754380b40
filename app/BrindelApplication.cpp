// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BrindelApplication.h"

#include "app/AccessibleWidgets.h"
#include "app/law/LawCommand.h"
#include "app/ProgramWindow.h"
#include "app/QtDialogBoxes.h"
#include "app/StartOptions.h"
#include "app/TfrmTable.h"
#include "demo/ProgramVariant.h"
#include "components/fonts/FontSubstitutes.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#ifdef Q_OS_WIN
#include <algorithm>
#include <cstring>
#endif
#ifdef Q_OS_WASM
#include "app/page/PageMirror.h"

#include <QLocale>
#include <QUrlQuery>
#include <emscripten/val.h>
#endif

namespace {
// In the browser the page's address is the command line: ?seed=7&lang=en&scale=2 reads as
// --seed 7 --language en --scale 2, and a bare ?transcript as --transcript. Elsewhere none.
QStringList pageArguments()
{
    QStringList arguments;
#ifdef Q_OS_WASM
    const std::string search = emscripten::val::global("location")["search"].as<std::string>();
    const QUrlQuery query(QString::fromStdString(search).mid(1));
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        arguments << QStringLiteral("--") +
                         (key == QLatin1String("lang") ? QStringLiteral("language") : key);
        if (!value.isEmpty())
            arguments << value;
    }
#endif
    return arguments;
}

// On Windows the system's own font engines set the carried faces badly at fractional scales
// (125 %, 150 %): glyphs overlap or lose an edge. FreeType, built into the program, draws them
// as a Debian desktop does at every scale. A platform the user names is left as it is.
void drawTextWithFreeType(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    const bool platformNamed =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
        std::any_of(argv + 1, argv + argc, [](const char* argument) {
            return std::strcmp(argument, "-platform") == 0 ||
                   std::strcmp(argument, "--platform") == 0;
        });
    if (!platformNamed)
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
#endif
}

// Numbers follow the regional settings, as on the desktop; in the browser those are the
// browser's language, which the toolkit does not read there.
void followTheBrowsersRegion()
{
#ifdef Q_OS_WASM
    const std::string language = emscripten::val::global("navigator")["language"].as<std::string>();
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
#endif
}
} // namespace

void prepareApplication()
{
    installBundledFonts();
    installFontSubstitutes();
    preferSansSerifSystemFonts();
    installAccessibleWidgets();
    static QtDialogBoxes qtBoxes;
    installDialogBoxes(qtBoxes);
    // Read as the PNG it is, by Qt's own reader: otherwise every image format plugin installed
    // is loaded, with its libraries, and asked first.
    QImageReader icon(QStringLiteral(":/icons/cz.brindel.Brindel.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
}

int runBrindel(int argc, char* argv[], const ProgramVariant& variant)
{
    // Named before any application object, so that boxes and settings carry the program's name
    // wherever it runs, rather than the file's.
    QCoreApplication::setApplicationName(QStringLiteral("Brindel_") + variant.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDEL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Brindel"));
    followTheBrowsersRegion();
    int exitCode = 0;
    std::optional<StartOptions> options = StartOptions{};
    if (const QStringList page = pageArguments(); argc > 1 || !page.isEmpty()) {
        // The command line is read before the window system is reached, so that --help,
        // --version and a refused argument answer in a terminal with no display.
        QCoreApplication commandLine(argc, argv);
        options = readStartOptions(QCoreApplication::arguments() + page, variant, exitCode);
        if (options)
            if (const std::optional<int> written = runCommandWithoutWindow(variant, *options))
                return *written;
    }
    if (!options)
        return exitCode;
    drawTextWithFreeType(argc, argv);
    QApplication application(argc, argv);
    prepareApplication();
    ProgramWindow program(variant, *options);
#ifdef Q_OS_WASM
    PageMirror mirror([&program] { return program.language(); });
#endif
    return application.exec();
}
