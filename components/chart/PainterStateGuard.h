// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

// Saves the painter's state and restores it when the guard goes out of scope, so that each
// part of a drawing leaves pen, brush and clip as it found them (Qt 6.4 has no
// QPainterStateGuard).
class PainterStateGuard
{
public:
    explicit PainterStateGuard(QPainter& painter)
        : painter(painter)
    {
        painter.save();
    }
    ~PainterStateGuard() { painter.restore(); }

    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& painter;
};
