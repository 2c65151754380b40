// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/monkey/MonkeyAction.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <random>
#include <utility>

struct ProgramVariant;
class TfrmRChart;
class TfrmTable;

// Plays a user at the real program: its main window with Qt's own message boxes, driven only
// by mouse and key events through the window system's way in (so a modal box blocks the main
// window as it does on a desktop), by resizing and by changes of the regional settings. After
// every action it checks what the user sees against the step the presses so far have reached.
//
// A press that opens a box does not return until the box is closed, so every action first
// schedules the monkey's next turn with a zero timer: that turn then runs inside the box's own
// event loop, where the monkey answers the box or does something else.
class Monkey : public QObject
{
public:
    // A walk of `actions` random actions from `seed`, or, with a script, those actions.
    Monkey(const ProgramVariant& program, quint32 seed, int actions);
    Monkey(const ProgramVariant& program, MonkeyScript script);
    ~Monkey() override;

    // Runs the walk to its end: the last session closes its window.
    void run();

    QString fault; // the first fault, with the actions that led to it; the walk stops there
    MonkeyScript performed;
    int sessions = 0;

private:
    void turn();
    void scheduleTurn();
    std::optional<MonkeyAction> nextAction();
    MonkeyAction randomAction();
    void perform(const MonkeyAction& action);
    void windDown();

    void startSession();
    void endSession();

    void press(const std::function<void()>& input);
    // Backspace or Alt+Left: the window as before the last press, boxes of step 4 again.
    void stepBack(const std::function<void()>& input);
    // Runs `input`, after which the window shows step `shown` (0 the start, 7 the reset) and the
    // next press runs `next`; step 4 shows its boxes on the way.
    void runStep(const std::function<void()>& input, int shown, int next);
    void pressKey(const QString& key);
    void click(QWidget* target, QPoint at);
    void drag(QWidget* target, QPoint from, QPoint to);
    void dragSplitter(const QString& name, bool towardsMaximum);
    void pan(const QString& chart, QPoint distance);
    void closeWindow();

    TfrmRChart* chartWindow(const QString& number) const;
    std::pair<QWidget*, QWidget*> mainSplitter(const QString& name) const;
    QWidget* splitterGrip(const QString& name) const;
    QWidget* extentOwner(const QString& splitter) const;
    bool reachable(QWidget* target, QPoint at) const;

    void learnExtents();
    void noticeBox();
    QStringList check() const;
    QStringList checkView() const;
    QStringList checkExtents() const;
    void report(const QStringList& problems);

    const ProgramVariant& program;
    QString programName;
    std::mt19937 random;
    int actionsLeft = 0;
    std::optional<MonkeyScript> script;

    QEventLoop loop;
    std::unique_ptr<TfrmTable> form;
    bool closed = false;
    int lastWindowClosedBefore = 0;
    int lastWindowClosedCount = 0;
    QStringList keptOpenBy; // windows that keep the application running once the main one closed

    // The step cycle as the user's presses have driven it.
    int cycle = 1;
    int stepNo = 1;
    int shownStep = 0;
    int pressStep = 0; // the step of the press in progress, 0 when none
    int boxesSeen = 0;
    QPointer<QWidget> currentBox;
    // Modal box open when each action in progress began (innermost last).
    QList<QPointer<QWidget>> inProgress;
    // Extent of the area each splitter moves, as the user left it.
    QMap<QString, int> extents;
};
