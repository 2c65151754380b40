// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <array>

// Fill colours of the bars, bar k (from 1) taking entry k; bars past the last entry start
// over at the first.
inline constexpr std::array<QRgb, 11> BarColors{
    qRgb(255, 255, 255), // white
    qRgb(0, 0, 255),     // blue
    qRgb(0, 255, 0),     // lime
    qRgb(255, 255, 0),   // yellow
    qRgb(0, 128, 128),   // teal
    qRgb(255, 255, 255), // white
    qRgb(0, 0, 255),     // blue
    qRgb(0, 255, 0),     // lime
    qRgb(255, 255, 0),   // yellow
    qRgb(0, 128, 128),   // teal
    qRgb(255, 0, 0),     // red
};

inline QColor barColor(int bar)
{
    return QColor(BarColors[std::size_t((bar - 1) % int(BarColors.size()))]);
}
