// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// The main window's client area as designed, in pixels at 100 %: the window opens at this size,
// and a page or a screen that holds less draws it smaller, whole. The scripts around the
// programs (the browser's page, the screen tests) read it here through tools/window-design.sh,
// which knows this line's form.
inline constexpr QSize windowDesign{951, 580};
