// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a box stands over its window so that it leaves in sight the part of the window its text
// speaks of: across the window's middle, as the toolkit places a box, and just above that part,
// or just below it where there is no room above; within the window where it fits there, else
// within the screen. No place when it fits in neither. Rectangles in screen coordinates, the
// window's and the box's with their frames; the place is the box frame's top left-hand corner.
std::optional<QPoint> placeLeavingInSight(const QRect& window, const QRect& kept, const QSize& box,
                                          const QRect& screen);
