// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/fonts/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutes()
{
    // Liberation Sans has Arial's metrics; it is also close to Tahoma's and MS Sans Serif's
    // widths, unlike the wider DejaVu Sans that would be chosen otherwise.
    const QStringList narrowSans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), narrowSans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), narrowSans);
    // Where MS Sans Serif is missing, Arial is its nearest stand-in. Substitutes are not looked
    // up again in turn, so Arial's own stand-ins follow it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Arial")} + narrowSans);
}
