// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows are designed for Tahoma, Arial and MS Sans Serif. Where those are not installed
// the nearest installed fonts of about the same widths stand in, so that texts fit their
// places as designed.
void installFontSubstitutes();

// The faces the system gives the toolkit (for message boxes and item views, say) fall back to a
// sans-serif face where they are missing, rather than to the serif face the toolkit would take.
void preferSansSerifSystemFonts();

// Fonts compiled into the program under :/bundled-fonts, for a system that has none of the
// faces the windows and boxes are shown in (the browser, which lends a page none of its own).
// In the browser the toolkit's default font also becomes the desktop's: DejaVu Sans at 9 points.
void installBundledFonts();
