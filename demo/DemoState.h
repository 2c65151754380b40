// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/TMyRealMat.h"
#include "containers/TMyRealVect.h"
#include "containers/TMyStringVect.h"
#include "objective/TObjectiveFunction.h"

#include <memory>

// What the steps of the demonstration share from press to press. A step that creates an
// object replaces the one the member held; the replaced one is released.
struct DemoState
{
    int StepNo = 0;
    std::unique_ptr<TMyRealVect> Winners;
    std::unique_ptr<TMyRealVect> Opponents;
    std::unique_ptr<TMyRealMat> XPop;
    std::unique_ptr<TMyRealVect> IndexVect;
    StringVectPtr VarNames;
    StringVectPtr RowNames;
    std::unique_ptr<TMyRealVect> FitnessVect;
    std::unique_ptr<TObjectiveFunction> Objective;
    double FitnessMin = 0.0;
    double FitnessMax = 0.0;
    int m = 0;   // population size
    int mMp = 0; // mating-pool size: the number of tournaments
    std::unique_ptr<TMyRealMat> MatingPool;
    double FitnessMean = 0.0;
    int k = 0; // tournament size: contestants per tournament
};
