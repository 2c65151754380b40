// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/law/TournamentLaw.h"

#include <QByteArray>

#include <vector>

// The tournament sizes and pool sizes the law is shown for: 1 up to the classroom's population.
constexpr int smallestTournament = 1;
constexpr int largestTournament = 8;
constexpr int smallestPool = 1;
constexpr int largestPool = 8;

// What one tournament size does to a cycle's mating pool under one rule, exactly: how strongly
// the selection favours the low fitness the algorithm seeks, and what it costs in diversity.
struct SelectionPressure
{
    int tournamentSize = 0;
    int poolSize = 0;
    bool winnersLeavePopulation = false;
    double bestCopies = 0;    // expected copies of rank 1 in the pool
    double bestNeverChosen = 0;
    double distinct = 0;      // expected different individuals in the pool
    double poolMeanFitness = 0;
    // (population mean − pool mean) / population standard deviation (over all, divided by
    // their number): positive where the pool's fitness is lower than the population's.
    double intensity = 0;
    // The expected share of the population that never enters the pool.
    double diversityLoss = 0;
};

// The pressure of one rule and tournament size, for a pool of `rules.tournaments` over the
// population of `sortedFitness` (rising, one per rank).
SelectionPressure selectionPressure(const TournamentRules& rules,
                                    const std::vector<double>& sortedFitness);

// Both rules, each for the tournament sizes smallestTournament … largestTournament, with and
// without replacement in turn.
std::vector<SelectionPressure> selectionPressures(int poolSize,
                                                  const std::vector<double>& sortedFitness);

// The pressures as CSV for a spreadsheet or a script: a header row
// "rule,k,best_copies,best_never,distinct,pool_mean,intensity,diversity_loss", then a row each,
// the rule written "with" or "without", "." the decimal point, twelve significant digits.
QByteArray pressureCsv(const std::vector<SelectionPressure>& pressures);
