// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BrindelApplication.h"
#include "demo/ProgramVariant.h"

int main(int argc, char* argv[])
{
    return runBrindel(argc, argv, TournamentSelect_r());
}
