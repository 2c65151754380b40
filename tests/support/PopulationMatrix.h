// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/TMyRealMat.h"

#include <array>
#include <memory>
#include <vector>

using PopulationRows = std::vector<std::array<double, 2>>;

// A population of (X1, X2) rows titled and labelled as the steps build it; no rows give the
// empty mating pool that step 4 starts from.
inline std::unique_ptr<TMyRealMat> PopulationMatrix(const PopulationRows& rows)
{
    TMyStringVect names(0, QString(), QStringLiteral("Rozhod. prom."),
                        QStringLiteral("Rozhod. prom."));
    names.AddListItem(QStringLiteral("X1"));
    names.AddListItem(QStringLiteral("X2"));
    if (rows.empty())
        return std::make_unique<TMyRealMat>(0, 0, 0.0, QStringLiteral("jedinec k páření"), names);
    auto population =
        std::make_unique<TMyRealMat>(2, int(rows.size()), 0.0, QStringLiteral("jedinec"), names);
    for (int row = 1; row <= int(rows.size()); ++row)
        for (int column = 1; column <= 2; ++column)
            population->GetMatrix().SetElement(column, row,
                                               rows[std::size_t(row - 1)][std::size_t(column - 1)]);
    return population;
}
