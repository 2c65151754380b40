// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/KeptInSight.h"
#include "app/PanelTable.h"
#include "demo/DemoSteps.h"
#include "demo/DemoView.h"

#include <QWidget>
#include <memory>

class BorderSplitter;
class DescriptionLine;
class LawWindow;
class QLabel;
class QPushButton;
class TNTabEd;
class TPanel;
class TfrmRChart;

// The main window: a description line, two tables, two docked chart windows and the one
// button that runs the demonstration of tournament selection, one step per press. The boxes of
// step 4 speak of table 2, and leave it in sight.
class TfrmTable : public QWidget, private DemoView, public KeptInSight
{
    Q_OBJECT

public:
    // The window of the program `variant` for the lesson `lesson`; the tournaments draw from
    // `random`, by default the lesson's own draws.
    explicit TfrmTable(const ProgramVariant& variant, std::unique_ptr<RandomSource> random = {},
                       QWidget* parent = nullptr, std::uint64_t lesson = freshLesson());
    ~TfrmTable() override;

    const DemoState& state() const { return steps.state(); }
    // Chart window 1 (upper) or 2 (lower).
    TfrmRChart* chartWindow(int number) const;

    // The controls under their names in the design, for what reads or works the window from
    // outside: the transcript, the tour, the tests. A table is null until it is first needed.
    struct Parts
    {
        TPanel* pnlPopisLabel;
        QLabel* lblPopis;
        TPanel* pnlTabulkaNTabEd;
        TPanel* pnlTabulka1NTabEd;
        TNTabEd* NTabEdTabulka1;
        BorderSplitter* spltrTabulka;
        TPanel* pnlTabulka2NTabEd;
        TNTabEd* NTabEdTabulka2;
        BorderSplitter* Splitter3;
        TPanel* pnlGrafChart;
        TPanel* pnlChart1;
        TPanel* Chart1;
        BorderSplitter* Splitter2;
        TPanel* pnlChart2;
        TPanel* Chart2;
        TPanel* Panel4;
        QPushButton* Button3;
        TfrmRChart* ChartWin1;
        TfrmRChart* ChartWin2;
    };
    Parts parts() const;

    // Where the lesson stands: its cycle and the steps done in it.
    struct Place
    {
        int cycle = 1;
        int lastStep = 0;
    };
    std::uint64_t lesson() const { return steps.lesson(); }
    Place place() const;
    // Shows what the window showed at `place`, without the boxes it showed there.
    void restore(Place place);
    // The language the window speaks ("cs" or "en"), which the help box offers to change.
    void setLanguage(const QString& spoken) { language = spoken; }
    // Makes now the controls the steps make the first time they need them (the tables, the
    // charts' controls), so that the first cycle's steps answer as soon as the second's.
    void makeControlsAhead();
    QRect keptInSight() const override;

public slots:
    void Button3Click();
    // Shows the window as it was before the last press of the button; nothing at the start.
    void stepBack();
    void showHelp();
    // The law window, made at its first call.
    void showLaw();

signals:
    // Ctrl+plus (+1), Ctrl+minus (-1), Ctrl+0 (0).
    void zoomRequested(int direction);
    // F11.
    void fullScreenRequested();
    // Chosen in the help box: "cs" or "en".
    void languageRequested(const QString& language);
    // After a press of the button or a step back, once the window shows its outcome.
    void shownAnew();
    // The law window has ended a run, counted to the end or cancelled.
    void lawCounted(const LawWindow& law);

private:
    void buildControls();
    void FormCreate();
    void ZkracenyVyber();
    void keepTabOrder();
    void showCaption();
    void addShortcuts();

    // What the steps show.
    void describe(const QString& text) override;
    void setAreaVisible(Area area, bool visible) override;
    NumericTable& table(int number) override;
    void displayChart(int number, int BarDepth, int BarAngle, double Factor,
                      const TMyRealVect& XVect, const TMyRealVect& YVect) override;
    void setChartCaption(int number, const QString& caption) override;
    void redrawChart(int number) override;

    // The controls, in the nesting of the window; each is made with its parent.
    TPanel* const pnlPopisLabel;
    DescriptionLine* const lblPopis;
    TPanel* const pnlTabulkaNTabEd;
    TPanel* const pnlTabulka1NTabEd;
    PanelTable NTabEdTabulka1;
    BorderSplitter* const spltrTabulka;
    TPanel* const pnlTabulka2NTabEd;
    PanelTable NTabEdTabulka2;
    BorderSplitter* const Splitter3;
    TPanel* const pnlGrafChart;
    TPanel* const pnlChart1;
    TPanel* const Chart1;
    BorderSplitter* const Splitter2;
    TPanel* const pnlChart2;
    TPanel* const Chart2;
    TPanel* const Panel4;
    QPushButton* const Button3;
    // Owned by the panels they are docked into.
    TfrmRChart* ChartWin1 = nullptr;
    TfrmRChart* ChartWin2 = nullptr;

    DemoSteps steps;
    QString language = QStringLiteral("cs");
    LawWindow* lawWindow = nullptr;
};
