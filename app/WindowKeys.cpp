// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowKeys.h"

#include "app/TfrmTable.h"

#include <QCoreApplication>

namespace {
// Shortcuts hold plain function pointers that take the window, so each action has a small function
// here that passes the call on.
void stepBack(TfrmTable& window)
{
    window.stepBack();
}

// Only asks for a zoom: the size changes in whatever is connected to the signal, and with nothing
// connected the key does nothing.
void zoomIn(TfrmTable& window)
{
    emit window.zoomRequested(+1);
}

void zoomOut(TfrmTable& window)
{
    emit window.zoomRequested(-1);
}

// 0 is no step up or down but the request for the original size.
void zoomToDesign(TfrmTable& window)
{
    emit window.zoomRequested(0);
}

// The same signal serves for entering and leaving full screen; the receiver has to tell which is
// due.
void fullScreen(TfrmTable& window)
{
    emit window.fullScreenRequested();
}

void law(TfrmTable& window)
{
    window.showLaw();
}

void help(TfrmTable& window)
{
    window.showHelp();
}
} // namespace

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference.
const QList<KeyLine>& windowKeys()
{
    // QT_TRANSLATE_NOOP only marks a text for the translators and leaves the Czech literal in
    // place. The lines can therefore stay as built when the language changes, as long as the
    // reader translates them in the "HelpBox" context.
    static const QList<KeyLine> lines{
        {QT_TRANSLATE_NOOP("HelpBox", "Enter, mezerník"),
         QT_TRANSLATE_NOOP("HelpBox", "další krok"),
         nullptr,
         {}},
        {QT_TRANSLATE_NOOP("HelpBox", "Backspace, Alt+šipka vlevo"),
         QT_TRANSLATE_NOOP("HelpBox", "krok zpět, jak byl, se stejnými losy"),
         nullptr,
         {{Qt::Key_Backspace, stepBack}, {Qt::ALT | Qt::Key_Left, stepBack}}},
        // Ctrl+plus is Ctrl+= on keyboards whose plus needs Shift; the keypad has both.
        {QT_TRANSLATE_NOOP("HelpBox", "Ctrl+plus, Ctrl+minus, Ctrl+0"),
         QT_TRANSLATE_NOOP("HelpBox", "okno větší, menší, v původní velikosti"),
         QT_TRANSLATE_NOOP("HelpBox", "prohlížeč stránku zvětší, zmenší, vrátí na 100 %"),
         {{Qt::CTRL | Qt::Key_Plus, zoomIn},
          {Qt::CTRL | Qt::Key_Equal, zoomIn},
          {Qt::CTRL | Qt::Key_Minus, zoomOut},
          {Qt::CTRL | Qt::Key_0, zoomToDesign}}},
        {QT_TRANSLATE_NOOP("HelpBox", "F11"),
         QT_TRANSLATE_NOOP("HelpBox", "celá obrazovka a zpět"),
         QT_TRANSLATE_NOOP("HelpBox", "prohlížeč na celou obrazovku a zpět"),
         {{Qt::Key_F11, fullScreen}}},
        {QT_TRANSLATE_NOOP("HelpBox", "L"),
         QT_TRANSLATE_NOOP("HelpBox",
                           "zákon turnajové selekce: tisíce cyklů vedle přesného zákona"),
         nullptr,
         {{Qt::Key_L, law}}},
        {QT_TRANSLATE_NOOP("HelpBox", "F1"),
         QT_TRANSLATE_NOOP("HelpBox", "tato nápověda"),
         nullptr,
         {{Qt::Key_F1, help}}},
    };
    return lines;
}
