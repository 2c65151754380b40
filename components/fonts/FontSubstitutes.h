// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The windows are designed for Tahoma, Arial and MS Sans Serif. Where those are not installed
// the nearest installed fonts of about the same widths stand in, so that texts fit their
// places as designed.
void installFontSubstitutes();

// The faces the system gives the toolkit (for message boxes and item views, say) fall back to a
// sans-serif face where they are missing, rather than to the serif face the toolkit would take.
void preferSansSerifSystemFonts();

// Fonts compiled into the program under :/bundled-fonts (on Windows and in the browser), which
// it is then drawn with whatever faces the system has: the designed faces with Liberation Sans,
// and the toolkit's texts (boxes, buttons) with a Debian desktop's default, DejaVu Sans at 9
// points. Where the program carries none, nothing changes.
void installBundledFonts();

// The family a face the windows are designed for is drawn with: the carried stand-in once the
// program's own faces are installed, else the designed family itself.
QString drawnFamily(const QString& designed);
