// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>

class TfrmTable;

// A line of the keys the main window takes, as the help box lists them: the keys it names and
// what they do, in Czech, translated in the help box's context, where they are read (in the
// browser's page the browser takes some keys for itself, and the line says what it does with
// them); and the shortcuts that do it. Enter and Space have none: they press the button, which
// keeps the focus.
struct KeyLine
{
    struct Shortcut
    {
        QKeySequence key;
        void (*action)(TfrmTable& window);
    };

    const char* keys;
    const char* use;
    const char* useInPage; // null where the page leaves the keys to the program
    QList<Shortcut> shortcuts;
};

// The lines in the order the help box lists them.
const QList<KeyLine>& windowKeys();
