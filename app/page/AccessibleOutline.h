// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonArray>
#include <QJsonObject>

class QAccessibleInterface;

// What a screen reader reads of the program's windows, as plain data: the page shows it as
// elements of its own, since the toolkit gives a browser nothing of what it draws. Each node has
// a kind, an id (the toolkit's own id of its accessible interface) and the rectangle it takes on
// the screen, and where it has them a name, a description, a value, whether it has its window's
// focus, is disabled or modal, and its children:
//   window, dialog, alert   a window, a box with buttons, a message box
//   group                   a named container (a docked chart window)
//   status                  a line a screen reader announces when it changes
//   text, button, value, progress
//   table                   with its column names and, row by row, the row's name and cells
// Containers without a name are left out, their children taken up by their parent, and so are
// what a reader would not stop at (scroll bars, a splitter's handles) and whatever is hidden.
namespace AccessibleOutline {

QJsonObject of(QAccessibleInterface* node);

// Every window the program shows, the main window first and the modal boxes last, as they stand
// over the others.
QJsonArray ofWindows();

} // namespace AccessibleOutline
