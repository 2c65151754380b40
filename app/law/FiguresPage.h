// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/law/TournamentLaw.h"

#include <QWidget>

class ComputedTableModel;
class LawRunner;
class QTableView;

// The law window's second page: the figures a teacher explains with, counted beside exact for
// both rules. The exact ones are worked out once for each choice of sizes; no count changes
// them.
class FiguresPage : public QWidget
{
public:
    FiguresPage(const LawRunner& runner, const TournamentRules& rules);

    // Other sizes chosen: the exact figures anew.
    void setRules(const TournamentRules& rules);
    // The count has moved on.
    void showCount();

    QTableView* table() const { return figuresTable; }

private:
    QString cell(int row, int column) const;

    const LawRunner& runner;
    PoolFigures exactWithout;
    PoolFigures exactWith;
    ComputedTableModel* const model;
    QTableView* const figuresTable;
};
