// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/DialogBoxes.h"

#include <QtGlobal>

namespace {
// Holds the boxes in use as two pointers that own nothing, the routed one taking precedence, so
// the objects behind them must outlive their use.
DialogBoxes* routedBoxes = nullptr;
DialogBoxes* programBoxes = nullptr;
} // namespace

DialogBoxes& dialogBoxes()
{
    if (routedBoxes)
        return *routedBoxes;
    if (!programBoxes)
        qFatal("A modal box was asked for before the program installed its dialog boxes");
    return *programBoxes;
}

void installDialogBoxes(DialogBoxes& boxes)
{
    programBoxes = &boxes;
}

ScopedDialogBoxes::ScopedDialogBoxes(DialogBoxes& replacement)
    : previous(routedBoxes)
{
    routedBoxes = &replacement;
}

ScopedDialogBoxes::~ScopedDialogBoxes()
{
    // Nested scopes must end in reverse order, or an older pointer comes back too early.
    routedBoxes = previous;
}
