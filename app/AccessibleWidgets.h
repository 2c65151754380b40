// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells Qt how screen readers see the programs' own widgets: a window as a window (and as a
// pane where it is docked into another), a panel as a pane, the description line as a
// notification, and a chart as a table of its bars.
void installAccessibleWidgets();
