// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogBoxes.h"

#include "QtDialogBoxes.h"

namespace {
DialogBoxes* installedBoxes = nullptr;
}

DialogBoxes& dialogBoxes()
{
    if (installedBoxes)
        return *installedBoxes;
    static QtDialogBoxes qtBoxes;
    return qtBoxes;
}

ScopedDialogBoxes::ScopedDialogBoxes(DialogBoxes& replacement)
    : previous(installedBoxes)
{
    installedBoxes = &replacement;
}

ScopedDialogBoxes::~ScopedDialogBoxes()
{
    installedBoxes = previous;
}
