// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/LawPacing.h"
#include "app/SliceTimer.h"
#include "app/demo/LawExperiment.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TRChart;
struct ProgramVariant;

// The law of tournament selection beside thousands of cycles of the program's own tournaments
// on the sorted population of step 3: how often each individual entered the mating pool, its
// share and the exact expectation, in a table and a chart; the chi-squared test of the counts;
// the figures a teacher explains with, exact for both rules. The cycles run in short slices on
// the event loop, so the window answers and shows its progress while they run. Enter starts a
// run; Escape cancels one, or closes the window.
class LawWindow : public QDialog
{
    Q_OBJECT

public:
    LawWindow(const ProgramVariant& variant, std::uint64_t lesson, QWidget* parent);
    ~LawWindow() override;

    // Whether cycles are running now.
    bool running() const { return slices.isActive(); }
    // The count shown: no cycles before the first run.
    const LawExperiment& experiment() const { return *counted; }

    // Write the table as CSV in the form the user's spreadsheet reads, or the window as a PNG
    // picture; false when the file could not be written, having said why.
    bool saveTable(const QString& fileName);
    bool savePicture(const QString& fileName);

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
    void runSlice();
    void stop();
    void showResults();
    void showCounts();
    void showFit();
    void showFigures();
    void askWhereToSaveTable();
    QByteArray spreadsheetTable() const;
    void askWhereToSavePicture();
    // Asks where to write the content, suggesting the program's name and the lesson; in the
    // browser, hands it over as a download.
    void offerFile(const QString& title, const QString& extension, const QString& filter,
                   const QByteArray& content);
    QByteArray picturePng();
    bool writeFile(const QString& fileName, const QByteArray& content);

    const ProgramVariant& variant;
    const std::uint64_t lesson;
    std::unique_ptr<LawExperiment> counted;
    long long cyclesWanted = 0;
    SliceTimer slices{*this};
    // Since the counts were last shown while running, and since the last slice ended.
    QElapsedTimer sinceShown;
    QElapsedTimer sinceSlice;
    // How long the counts took to show the last time, painting included, and how long the
    // progress alone takes to show in this run.
    qint64 resultsCost = 0;
    LawPacing::ShowingCost progressCost;
    bool resultsPainting = false;

    QSpinBox* const cyclesBox;
    QPushButton* const startButton;
    QPushButton* const cancelButton;
    QProgressBar* const progress;
    QTableWidget* const countsTable;
    TRChart* const chart;
    QLabel* const fitLine;
    QTableWidget* const figuresTable;
    QPushButton* const saveTableButton;
    QPushButton* const savePictureButton;
};
