// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/fonts/FontSubstitutes.h"

#include <QFont>
#include <QString>

// A sans-serif font of the given family and character height in pixels, as the windows are
// designed; where the family is missing the nearest installed sans-serif font stands in, and
// where the program carries its own faces, those.
inline QFont pixelFont(const QString& family, int pixelSize, bool bold = false)
{
    QFont font(drawnFamily(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
