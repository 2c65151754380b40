// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>

// Writes `text` to `stream` (stdout, stderr or a file) for the person at the command line: in UTF-8 to
// a terminal, a file or a pipe. On Windows a program with a window has no console of its own;
// there the text goes to the console of the command prompt that started it, in its letters
// whatever the console's code page, or as UTF-8 to a file or pipe it was given.
void printForTheUser(std::FILE* stream, const QString& text);
