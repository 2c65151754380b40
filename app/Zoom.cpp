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
double appliedFactor = 1.0;

// The scale the user gave the whole program, which Qt's global factor replaces when it is set.
double systemFactor()
{
    static const double factor = [] {
        bool ok = false;
        const double given = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && given > 0 ? given : 1.0;
    }();
    return factor;
}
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

double largestThatFits(QSizeF sizeAtOne, QSizeF border, QSizeF room)
{
    const auto fits = [&](double step) {
        const QSizeF needed = sizeAtOne * step + border;
        return needed.width() <= room.width() + sameFactor &&
               needed.height() <= room.height() + sameFactor;
    };
    const auto largest = std::find_if(steps.rbegin(), steps.rend(), fits);
    return largest != steps.rend() ? *largest : steps.front();
}

void apply(double factor)
{
    // Qt has no public way to scale its windows while the program runs (QT_SCALE_FACTOR is read
    // once, at start); its own global factor does it for the windows made after it is set.
    QHighDpiScaling::setGlobalFactor(factor * systemFactor());
    appliedFactor = factor;
}

double applied()
{
    return appliedFactor;
}

} // namespace Zoom
