// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Zoom.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr std::array steps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr double sameFactor = 1e-9;
} // namespace

namespace Zoom {

double larger(double factor)
{
    const auto next = std::find_if(steps.begin(), steps.end(),
                                   [factor](double step) { return step > factor + sameFactor; });
    return next != steps.end() ? *next : steps.back();
}

double smaller(double factor)
{
    const auto next = std::find_if(steps.rbegin(), steps.rend(),
                                   [factor](double step) { return step < factor - sameFactor; });
    return next != steps.rend() ? *next : steps.front();
}

void apply(double factor)
{
    // Qt has no public way to scale its windows while the program runs (QT_SCALE_FACTOR is read
    // once, at start); its own global factor does it for the windows made after it is set.
    QHighDpiScaling::setGlobalFactor(factor);
}

} // namespace Zoom
