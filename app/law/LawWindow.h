// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/law/LawRunner.h"

#include <QDialog>

class CountsPage;
class FiguresPage;
class PressurePage;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class TRChart;
struct ProgramVariant;

// The law of tournament selection beside thousands of cycles of the program's own tournaments
// on the sorted population of step 3, of any tournament size and pool size the user chooses
// (the program's own 4 and 4 at first): how often each individual entered the mating pool, its
// share and the exact expectation, in a table and a chart; the chi-squared test of the counts;
// the figures a teacher explains with, exact for both rules; and the selection pressure of
// every tournament size, exact for both rules. The cycles run in short slices on the event loop
// (LawRunner), so the window answers and shows its progress while they run. Enter starts a run;
// Escape cancels one, or closes the window.
class LawWindow : public QDialog
{
    Q_OBJECT

public:
    LawWindow(const ProgramVariant& variant, std::uint64_t lesson, QWidget* parent);
    ~LawWindow() override;

    // Whether cycles are running now.
    bool running() const { return runner.running(); }
    // The count shown: no cycles before the first run.
    const LawExperiment& experiment() const { return runner.experiment(); }

    // Write the table as CSV in the form the user's spreadsheet reads, or the window as a PNG
    // picture; false when the file could not be written, having said why.
    bool saveTable(const QString& fileName);
    bool savePicture(const QString& fileName);

    // The controls a user reads and works, for what does so from outside: the transcript, the
    // tour, the tests.
    struct Parts
    {
        QSpinBox* cyclesBox;
        QSpinBox* sizeBox;
        QSpinBox* poolBox;
        QPushButton* startButton;
        QPushButton* cancelButton;
        QProgressBar* progress;
        QTableView* countsTable;
        TRChart* chart;
        QLabel* fitLine;
        QTableView* figuresTable;
        QTableView* pressureTable;
        TRChart* pressureChart;
        QTabWidget* pages;
        QPushButton* saveTableButton;
    };
    Parts parts() const;

public slots:
    // Counts the cycles the spin box names, from the lesson's first draw.
    void start();
    void cancel();
    void reject() override;

signals:
    // Once a run has ended, counted to the end or cancelled.
    void finished();

private:
    void buildControls();
    // The tournament size or the pool's size has changed: a new count, and the law anew.
    void rulesChanged();
    TournamentRules chosenRules() const;
    QSize fittingSize() const;
    void finish(bool cancelled);
    void showResults();
    QString suggestedFileName(const QString& extension) const;

    const ProgramVariant& variant;
    const std::uint64_t lesson;
    LawRunner runner;

    QSpinBox* const cyclesBox;
    QSpinBox* const sizeBox;
    QSpinBox* const poolBox;
    QPushButton* const startButton;
    QPushButton* const cancelButton;
    QProgressBar* const progress;
    CountsPage* const countsPage;
    FiguresPage* const figuresPage;
    PressurePage* const pressurePage;
    QTabWidget* const pages;
    QPushButton* const saveTableButton;
    QPushButton* const savePictureButton;
};
