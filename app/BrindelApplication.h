// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ProgramVariant;

// Prepares a running QApplication for Brindel's windows: the fonts they are designed for (or
// installed stand-ins of the same widths) and the window icon. The programs, the tour and the
// widget tests all start this way, so that they draw the same pictures.
void prepareApplication();

// The whole program: the application, its main window for `variant`, and the event loop until
// the window is closed.
int runBrindel(int argc, char* argv[], const ProgramVariant& variant);
