// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// A window whose message boxes leave a part of it in sight: the part their texts speak of.
class KeptInSight
{
public:
    // That part in screen coordinates; an empty rectangle when there is none now.
    virtual QRect keptInSight() const = 0;

protected:
    KeptInSight() = default;
    KeptInSight(const KeptInSight&) = default;
    KeptInSight& operator=(const KeptInSight&) = default;
    ~KeptInSight() = default;
};
