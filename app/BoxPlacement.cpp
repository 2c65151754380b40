// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BoxPlacement.h"

#include <algorithm>

namespace {
// Between the box and the part it leaves in sight, so that the two do not read as one.
constexpr int gap = 4;
} // namespace

std::optional<QPoint> placeLeavingInSight(const QRect& window, const QRect& kept, const QSize& box,
                                          const QRect& screen)
{
    int left = window.left() + (window.width() - box.width()) / 2;
    if (box.width() <= screen.width())
        left = std::clamp(left, screen.left(), screen.right() + 1 - box.width());
    const int above = kept.top() - gap - box.height();
    const int below = kept.bottom() + 1 + gap;
    for (const QRect& bounds : {window, screen}) {
        for (const int top : {above, below}) {
            if (top >= bounds.top() && top + box.height() <= bounds.bottom() + 1)
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}
