// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/TMyRealVect.h"

#include <QCoreApplication>
#include <QString>

// Everything in which Brindel_w (tournament selection without replacement) and Brindel_r (with
// replacement) differ. Each program defines its own in a unit of its own, so that it carries
// only its own texts; the window and the steps read the one they are given.
struct ProgramVariant
{
    QString name; // "w" or "r", as in the program's name
    // The texts as the program shows them in Czech; the functions below give them in the
    // language spoken.
    const char* windowTitleText;
    const char* initialDescriptionText;
    // Step 1, with %1, %2 and %3 for m, mMp and k.
    const char* inputDescriptionText;
    // Step 5.
    const char* matingPoolDescriptionText;
    // Step 4: each winner leaves the population, so there are no more tournaments than rows,
    // nor more contestants than rows left.
    bool winnersLeavePopulation = false;
    // The box that closes step 4 after the winners' box, from the winners and the population
    // size; none where this is null.
    QString (*winnersExplanation)(const TMyRealVect& winners, int populationSize) = nullptr;
    TMyRealVect::HeaderColumnWidth vectorHeaderColumn;

    QString windowTitle() const { return translated(windowTitleText); }
    QString initialDescription() const { return translated(initialDescriptionText); }
    QString inputDescription(int m, int mMp, int k) const
    {
        return translated(inputDescriptionText).arg(m).arg(mMp).arg(k);
    }
    QString matingPoolDescription() const { return translated(matingPoolDescriptionText); }

private:
    static QString translated(const char* text)
    {
        return QCoreApplication::translate("ProgramVariant", text);
    }
};

// Brindel_w's variant.
const ProgramVariant& TournamentSelect_w();
// Brindel_r's variant.
const ProgramVariant& TournamentSelect_r();
