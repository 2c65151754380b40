// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/law/SelectionPressure.h"

#include <QWidget>

#include <vector>

class ComputedTableModel;
class QTableView;
class TRChart;

// The law window's third page: what the tournament size does, exact for every size and both
// rules, for the pool's size chosen: a table, and a chart of the intensity of the selection and
// the loss of diversity, the size chosen marked in both; and a sentence of what the class sees.
class PressurePage : public QWidget
{
public:
    explicit PressurePage(int poolSize);

    // The sizes chosen: the figures anew for another pool, and the tournament size marked.
    void showSizes(int tournamentSize, int poolSize);

    QTableView* table() const { return pressureTable; }
    TRChart* chart() const { return lines; }

private:
    QString cell(int row, int column) const;
    void drawLines(int tournamentSize);

    std::vector<SelectionPressure> pressures;
    ComputedTableModel* const model;
    QTableView* const pressureTable;
    TRChart* const lines;
};
