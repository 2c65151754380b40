// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/TMyRealVect.h"

#include <QString>

// Everything in which Brindel_w (tournament selection without replacement) and Brindel_r (with
// replacement) differ. Each program defines its own in a unit of its own, so that it carries
// only its own texts; the window and the steps read the one they are given.
struct ProgramVariant
{
    QString name; // "w" or "r", as in the program's name
    QString windowTitle;
    QString initialDescription;
    // Step 1 appends "m = 8; mMp = 4; k = 4" to this.
    QString inputDescription;
    // Step 5.
    QString matingPoolDescription;
    // Step 4: each winner leaves the population, so there are no more tournaments than rows,
    // nor more contestants than rows left.
    bool winnersLeavePopulation = false;
    // The box that closes step 4 after the winners' box, from the winners and the population
    // size; none where this is null.
    QString (*winnersExplanation)(const TMyRealVect& winners, int populationSize) = nullptr;
    TMyRealVect::HeaderColumnWidth vectorHeaderColumn;
};

// Brindel_w's variant.
const ProgramVariant& TournamentSelect_w();
// Brindel_r's variant.
const ProgramVariant& TournamentSelect_r();
