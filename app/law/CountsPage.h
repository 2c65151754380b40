// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class ComputedTableModel;
class LawRunner;
class QLabel;
class QTableView;
class TRChart;

// The law window's first page: the count beside the law, rank by rank, as a table and as bars
// (which take the most room), and under them the chi-squared test of the count.
class CountsPage : public QWidget
{
public:
    // `winnersLeave`: the program's rule, of which the test's line says what it means for p.
    CountsPage(const LawRunner& runner, bool winnersLeave);

    // The table and the bars as counted so far; before the first cycle the law alone.
    void showCount();
    // The test's line: the fit of the count, how far it got when cancelled, or, before a run,
    // what to do.
    void showFit();
    void showCancelled();
    void showPrompt();

    QTableView* table() const { return countsTable; }
    TRChart* chart() const { return bars; }
    QLabel* fitLine() const { return fit; }

private:
    QString cell(int row, int column) const;
    QString fitText() const;

    const LawRunner& runner;
    const bool winnersLeave;
    ComputedTableModel* const model;
    QTableView* const countsTable;
    TRChart* const bars;
    QLabel* const fit;
};
