// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How large the windows are drawn: a factor of their designed size, from 1 (every pixel as
// designed) to 3, for a projector in a lecture hall.
namespace Zoom {

constexpr double Smallest = 1.0;
constexpr double Largest = 3.0;

// The next factor up or down of those Ctrl+plus and Ctrl+minus step through.
double larger(double factor);
double smaller(double factor);

// Draws every window made from now on `factor` times as large, crisply: its text, lines and
// boxes drawn at the larger size, not an enlarged picture. Only while no window exists.
void apply(double factor);

} // namespace Zoom
