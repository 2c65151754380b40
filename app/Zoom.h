// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSizeF>

// How large the windows are drawn: a factor of their designed size, from 1 (every pixel as
// designed) to 3, for a projector in a lecture hall.
namespace Zoom {

constexpr double smallestFactor = 1.0;
constexpr double largestFactor = 3.0;

// The next factor up or down of those Ctrl+plus and Ctrl+minus step through.
double larger(double factor);
double smaller(double factor);

// The largest of those factors at which something `sizeAtOne` large at factor 1, plus a
// `border` that does not grow with it, fits into `room`; the smallest factor where none does.
double largestThatFits(QSizeF sizeAtOne, QSizeF border, QSizeF room);

// Draws every window made from now on `factor` times as large, crisply: its text, lines and
// boxes drawn at the larger size, not an enlarged picture. Only while no window exists. The
// system's own scale (QT_SCALE_FACTOR) stays beneath it.
void apply(double factor);

// The factor last applied, 1 before any.
double applied();

} // namespace Zoom
