// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/Monkey.h"

#include "app/TfrmTable.h"
#include "chart/TfrmRChart.h"
#include "demo/ProgramVariant.h"
#include "components/chart/TRChart.h"
#include "components/layout/BorderSplitter.h"
#include "components/layout/TPanel.h"
#include "components/table/TNTabEd.h"
#include "tests/monkey/ExpectedView.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
const QStringList splitters{QStringLiteral("spltrTabulka"), QStringLiteral("Splitter3"),
                            QStringLiteral("Splitter2"), QStringLiteral("Splitter1.1"),
                            QStringLiteral("Splitter1.2")};
const QStringList locales{QStringLiteral("cs_CZ"), QStringLiteral("en_US"),
                          QStringLiteral("de_DE"), QStringLiteral("ar_EG"),
                          QStringLiteral("fa_IR"), QStringLiteral("fr_CH")};

// The design extents of the areas the splitters move.
const QMap<QString, int> designExtents{{QStringLiteral("spltrTabulka"), 254},
                                       {QStringLiteral("Splitter3"), 545},
                                       {QStringLiteral("Splitter2"), 256},
                                       {QStringLiteral("Splitter1.1"), 71},
                                       {QStringLiteral("Splitter1.2"), 71}};
constexpr QSize smallestChart{140, 80};

// What the neighbours of an area need at least beside it: the splitter, and in a chart window
// the smallest chart in its bevelled panel.
int roomBesides(const QString& splitter)
{
    return splitter.startsWith(QLatin1String("Splitter1")) ? 1 + smallestChart.height() + 2 : 3;
}
constexpr QRect buttonPlace{427, 9, 145, 25};

// The splitter inside a chart window moves the border above the table, so dragging it down
// makes the table lower.
bool growsDownwards(const QString& splitter)
{
    return !splitter.startsWith(QLatin1String("Splitter1"));
}

bool horizontalBorder(const QWidget* grip)
{
    return grip->width() > grip->height();
}

int extentOf(const QString& splitter, const QWidget* owner)
{
    return splitter == QLatin1String("Splitter3") ? owner->width() : owner->height();
}

// Whether the area's host can hold `extent` beside what its neighbours need.
bool hasRoom(const QString& splitter, const QWidget* owner, int extent)
{
    const QRect room = owner->parentWidget()->contentsRect();
    const int along = splitter == QLatin1String("Splitter3") ? room.width() : room.height();
    return along >= extent + roomBesides(splitter);
}

QPoint inWindow(const QWidget* widget, QPoint at)
{
    return widget->mapTo(widget->window(), at);
}
} // namespace

Monkey::Monkey(const ProgramVariant& program, quint32 seed, int actions)
    : program(program)
    , programName(program.name)
    , random(seed)
    , actionsLeft(actions)
{
}

Monkey::Monkey(const ProgramVariant& program, MonkeyScript script)
    : program(program)
    , programName(program.name)
    , actionsLeft(int(script.size()))
    , script(std::move(script))
{
}

Monkey::~Monkey() = default;

void Monkey::run()
{
    const QMetaObject::Connection counting = connect(qApp, &QGuiApplication::lastWindowClosed, this,
                                                     [this] { ++lastWindowClosedCount; });
    startSession();
    scheduleTurn();
    loop.exec();
    disconnect(counting);
}

void Monkey::scheduleTurn()
{
    QTimer::singleShot(0, this, &Monkey::turn);
}

void Monkey::turn()
{
    QWidget* box = QApplication::activeModalWidget();
    // An action still under way hands over only to a box it opened: otherwise this is the
    // event processing inside the action itself, or a step between two of its boxes.
    if (!inProgress.isEmpty() && (!box || box == inProgress.last())) {
        scheduleTurn();
        return;
    }
    noticeBox();
    if (closed) {
        windDown();
        return;
    }
    learnExtents();
    report(check());
    if (!fault.isEmpty() || actionsLeft <= 0) {
        windDown();
        return;
    }
    const std::optional<MonkeyAction> action = nextAction();
    --actionsLeft;
    scheduleTurn();
    if (!action)
        return;
    performed.append(*action);
    inProgress.append(QApplication::activeModalWidget());
    perform(*action);
    inProgress.removeLast();
}

std::optional<MonkeyAction> Monkey::nextAction()
{
    if (script)
        return script->value(script->size() - actionsLeft);
    return randomAction();
}

MonkeyAction Monkey::randomAction()
{
    using K = MonkeyAction::Kind;
    const bool boxOpen = QApplication::activeModalWidget() != nullptr;
    const auto pick = [this](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const QList<QPair<K, int>> weights =
        boxOpen
            ? QList<QPair<K, int>>{{K::ConfirmBox, 25}, {K::Key, 40},       {K::CloseBox, 12},
                                   {K::ClickButton, 5}, {K::Resize, 5},     {K::DragSplitter, 6},
                                   {K::Pan, 3},         {K::CloseWindow, 2}}
            : QList<QPair<K, int>>{{K::ClickButton, 30}, {K::Key, 28},
                                   {K::Resize, 10},      {K::DragSplitter, 14},
                                   {K::Pan, 8},          {K::Locale, stepNo == 1 ? 6 : 0},
                                   {K::CloseWindow, 1}};
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    int chosen = pick(total);
    K kind = K::ClickButton;
    for (const auto& [candidate, weight] : weights) {
        if (chosen < weight) {
            kind = candidate;
            break;
        }
        chosen -= weight;
    }
    MonkeyAction action{kind};
    switch (kind) {
    case K::Key:
        action.name =
            QStringList{"Enter", "Enter", "Space", "Escape", "Backspace", "Alt+Left"}[pick(6)];
        break;
    case K::Resize:
        action.amount = QPoint(200 + pick(1801), 150 + pick(1251));
        break;
    case K::DragSplitter:
        action.name = splitters[pick(int(splitters.size()))];
        action.towardsMaximum = pick(2) == 1;
        break;
    case K::Pan:
        action.name = QString::number(1 + pick(2));
        action.amount = QPoint(pick(301) - 150, pick(301) - 150);
        break;
    case K::Locale:
        action.name = locales[pick(int(locales.size()))];
        break;
    default:
        break;
    }
    return action;
}

void Monkey::perform(const MonkeyAction& action)
{
    using K = MonkeyAction::Kind;
    QWidget* box = QApplication::activeModalWidget();
    switch (action.kind) {
    case K::ClickButton: {
        QPushButton* button = form->parts().Button3;
        const QPoint centre = button->rect().center();
        if (!reachable(button, centre))
            return;
        if (box) // the window system keeps the click from a window under a modal box
            click(button, centre);
        else
            press([&] { click(button, centre); });
        return;
    }
    case K::Key:
        pressKey(action.name);
        return;
    case K::ConfirmBox:
        if (auto* messageBox = qobject_cast<QMessageBox*>(box))
            click(messageBox->defaultButton(), messageBox->defaultButton()->rect().center());
        return;
    case K::CloseBox:
        if (box)
            box->windowHandle()->close();
        return;
    case K::Resize:
        form->resize(action.amount.x(), action.amount.y());
        return;
    case K::DragSplitter:
        dragSplitter(action.name, action.towardsMaximum);
        return;
    case K::Pan:
        pan(action.name, action.amount);
        return;
    case K::Locale:
        // The regional settings matter from the next step on; they change between cycles.
        if (!box && stepNo == 1)
            QLocale::setDefault(QLocale(action.name));
        return;
    case K::CloseWindow:
        closeWindow();
        return;
    }
}

// A press of Button3: the step it runs may open boxes, which the next turns answer.
void Monkey::press(const std::function<void()>& input)
{
    const int pressed = stepNo;
    if (pressed == 7)
        ++cycle;
    runStep(input, pressed, pressed == 7 ? 1 : pressed + 1);
}

void Monkey::stepBack(const std::function<void()>& input)
{
    // At the start of the first cycle there is nothing before.
    if (cycle == 1 && shownStep == 0) {
        input();
        return;
    }
    int shown = shownStep - 1;
    if (shownStep == 7) {
        shown = 6;
        --cycle;
    } else if (shownStep == 1) {
        shown = cycle == 1 ? 0 : 7;
    }
    runStep(input, shown, shown == 7 ? 1 : shown + 1);
}

void Monkey::runStep(const std::function<void()>& input, int shown, int next)
{
    pressStep = shown;
    boxesSeen = 0;
    input();
    pressStep = 0;
    shownStep = shown;
    stepNo = next;
    const int boxes = shownStep == 4 ? tournamentBoxCount(programName) : 0;
    if (!closed && boxesSeen != boxes)
        report({QStringLiteral("step %1 showed %2 boxes, not %3")
                    .arg(shownStep)
                    .arg(boxesSeen)
                    .arg(boxes)});
}

void Monkey::pressKey(const QString& key)
{
    const Qt::Key code = key == QLatin1String("Space")       ? Qt::Key_Space
                         : key == QLatin1String("Escape")    ? Qt::Key_Escape
                         : key == QLatin1String("Backspace") ? Qt::Key_Backspace
                         : key == QLatin1String("Alt+Left")  ? Qt::Key_Left
                                                             : Qt::Key_Return;
    const Qt::KeyboardModifiers modifiers = code == Qt::Key_Left ? Qt::AltModifier : Qt::NoModifier;
    // The keyboard belongs to the box while one is open, else to the main window, whose
    // focus is on the button: Enter and Space press it.
    if (QWidget* box = QApplication::activeModalWidget()) {
        QTest::keyClick(box->windowHandle(), code, modifiers);
        return;
    }
    // On a desktop the window system hands the activation back to the window once a box has
    // closed; offscreen nothing does, and the window's shortcuts want an active window.
    form->activateWindow();
    QCoreApplication::processEvents();
    const auto keyClick = [&] {
        QTest::keyClick(form->windowHandle(), code, modifiers);
    };
    if (code == Qt::Key_Escape)
        keyClick();
    else if (code == Qt::Key_Backspace || code == Qt::Key_Left)
        stepBack(keyClick);
    else
        press(keyClick);
}

void Monkey::click(QWidget* target, QPoint at)
{
    QWindow* window = target->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(target, at));
}

void Monkey::drag(QWidget* target, QPoint from, QPoint to)
{
    QWindow* window = target->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(target, from));
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

bool Monkey::reachable(QWidget* target, QPoint at) const
{
    if (!target || !target->isVisible())
        return false;
    QWidget* top = target->window();
    const QPoint there = inWindow(target, at);
    return top->rect().contains(there) && top->childAt(there) == target;
}

void Monkey::dragSplitter(const QString& name, bool towardsMaximum)
{
    QWidget* grip = splitterGrip(name);
    if (!grip || !reachable(grip, grip->rect().center()))
        return;
    QWidget* owner = extentOwner(name);
    const int before = extentOf(name, owner);
    const QPoint from = grip->rect().center();
    const QPoint start = inWindow(grip, from);
    const QSize room = grip->window()->size();
    // As far as the mouse goes inside the window.
    const QPoint end = horizontalBorder(grip)
                           ? QPoint(start.x(), towardsMaximum ? room.height() - 1 : 0)
                           : QPoint(towardsMaximum ? room.width() - 1 : 0, start.y());
    drag(grip, from, end);
    // A bar beside a hidden area does nothing: the area shows again at the extent it had.
    if (!owner->isVisible())
        return;
    if (!hasRoom(name, owner, extentOf(name, owner) + 1)) {
        // The user moved a border as far as a small window lets it: what the user chose shows
        // when the area has room again.
        extents.remove(name);
        return;
    }
    const int after = extentOf(name, owner);
    const bool grows = towardsMaximum == growsDownwards(name);
    // A splitter leaves its other neighbour some room too, as the classic splitter's 30
    // pixels, so in a small host its limit can lie below where the border stood.
    const bool limited = !hasRoom(name, owner, before + 30);
    if (!limited && (grows ? after < before : after > before))
        report({QStringLiteral("dragging %1 %2 moved its border from %3 to %4")
                    .arg(name, towardsMaximum ? "down or right" : "up or left")
                    .arg(before)
                    .arg(after)});
    extents[name] = after;
}

void Monkey::pan(const QString& chart, QPoint distance)
{
    TRChart* plot = chartWindow(chart)->parts().ExportChart;
    if (!plot || !reachable(plot, plot->rect().center()))
        return;
    const QPoint from = plot->rect().center();
    const QRect room = plot->window()->rect();
    QPoint to = inWindow(plot, from) + distance;
    to = QPoint(std::clamp(to.x(), 0, room.width() - 1), std::clamp(to.y(), 0, room.height() - 1));
    // A squeezed chart has no plot area to take hold of, and a box keeps the mouse from it.
    const bool panning = !QApplication::activeModalWidget() &&
                         plot->width() >= smallestChart.width() &&
                         plot->height() > smallestChart.height();
    const double xLow = plot->xLow();
    drag(plot, from, to);
    const int moved = to.x() - inWindow(plot, from).x();
    // The bars follow the mouse: a move to the right shows lower values of x.
    if (panning && ((moved > 0 && plot->xLow() >= xLow) || (moved < 0 && plot->xLow() <= xLow)))
        report({QStringLiteral("panning chart %1 of %2 x %3 by %4 pixels left the x range at %5")
                    .arg(chart)
                    .arg(plot->width())
                    .arg(plot->height())
                    .arg(moved)
                    .arg(plot->xLow())});
}

void Monkey::closeWindow()
{
    closed = true;
    form->windowHandle()->close();
    // Qt quits when no window is left that is not a box over another.
    keptOpenBy.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && !window->transientParent() && window->type() != Qt::ToolTip)
            keptOpenBy.append(window->title());
}

// After the window has closed the application quits, which ends the event loop of every box
// still open; the press under way then runs to its end.
void Monkey::windDown()
{
    QWidget* box = QApplication::activeModalWidget();
    if (box) {
        scheduleTurn();
        inProgress.append(box);
        if (closed)
            box->windowHandle()->close();
        else
            perform(MonkeyAction{MonkeyAction::Kind::ConfirmBox});
        inProgress.removeLast();
        return;
    }
    if (!inProgress.isEmpty()) {
        scheduleTurn();
        return;
    }
    if (!closed)
        closeWindow();
    endSession();
    if (fault.isEmpty() && actionsLeft > 0) {
        startSession();
        scheduleTurn();
    } else {
        loop.quit();
    }
}

void Monkey::startSession()
{
    ++sessions;
    form = std::make_unique<TfrmTable>(program);
    form->show();
    form->activateWindow();
    closed = false;
    cycle = 1;
    stepNo = 1;
    shownStep = 0;
    extents = designExtents;
    lastWindowClosedBefore = lastWindowClosedCount;
}

void Monkey::endSession()
{
    QStringList problems;
    if (form->isVisible())
        problems.append(QStringLiteral("the main window is still open after closing"));
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            problems.append(QStringLiteral("a window is left open after closing: %1 \"%2\"")
                                .arg(top->metaObject()->className(), top->windowTitle()));
    if (!keptOpenBy.isEmpty())
        problems.append(QStringLiteral("closing the main window would not quit: "
                                       "still open \"%1\"")
                            .arg(keptOpenBy.join(QStringLiteral("\", \""))));
    report(problems);
    form.reset();
}

void Monkey::learnExtents()
{
    for (const QString& splitter : splitters) {
        const QWidget* owner = extentOwner(splitter);
        // A host too small for the extent the user chose squeezes the area, and the border
        // then stays where the squeeze left it.
        if (extents.contains(splitter) && owner && owner->isVisible() &&
            !hasRoom(splitter, owner, extents.value(splitter)))
            extents.remove(splitter);
        if (!extents.contains(splitter) && owner && owner->isVisible() &&
            hasRoom(splitter, owner, extentOf(splitter, owner) + 1))
            extents.insert(splitter, extentOf(splitter, owner));
    }
}

TfrmRChart* Monkey::chartWindow(const QString& number) const
{
    return form->chartWindow(number.toInt());
}

// A splitter of the main window by its name in the walk, and the area whose extent it sets.
std::pair<QWidget*, QWidget*> Monkey::mainSplitter(const QString& name) const
{
    const TfrmTable::Parts parts = form->parts();
    const QMap<QString, std::pair<QWidget*, QWidget*>> splitters{
        {QStringLiteral("spltrTabulka"), {parts.spltrTabulka, parts.pnlTabulka1NTabEd}},
        {QStringLiteral("Splitter3"), {parts.Splitter3, parts.pnlTabulkaNTabEd}},
        {QStringLiteral("Splitter2"), {parts.Splitter2, parts.pnlChart1}}};
    return splitters.value(name);
}

// The part of a splitter the user takes hold of; none in a chart window that has not made its
// controls yet.
QWidget* Monkey::splitterGrip(const QString& name) const
{
    if (!name.startsWith(QLatin1String("Splitter1.")))
        return mainSplitter(name).first;
    QSplitter* splitter = chartWindow(name.mid(10))->parts().Splitter1;
    return splitter ? splitter->handle(1) : nullptr;
}

QWidget* Monkey::extentOwner(const QString& splitter) const
{
    if (splitter.startsWith(QLatin1String("Splitter1.")))
        return chartWindow(splitter.mid(10))->parts().Panel3;
    return mainSplitter(splitter).second;
}

void Monkey::noticeBox()
{
    QWidget* box = QApplication::activeModalWidget();
    if (box && box != currentBox) {
        currentBox = box;
        ++boxesSeen;
        if (closed)
            return;
        const auto* messageBox = qobject_cast<QMessageBox*>(box);
        const QString text = messageBox ? messageBox->text() : box->windowTitle();
        const QRegularExpression expected(
            QRegularExpression::anchoredPattern(expectedBoxPattern(boxesSeen, programName)));
        if (pressStep != 4 || !expected.match(text).hasMatch())
            report({QStringLiteral("box %1 of step %2 reads \"%3\"")
                        .arg(boxesSeen)
                        .arg(pressStep)
                        .arg(text)});
    }
}

QStringList Monkey::check() const
{
    return checkView() + checkExtents();
}

QStringList Monkey::checkView() const
{
    const bool boxOpen = QApplication::activeModalWidget() != nullptr;
    const ExpectedView expected =
        boxOpen ? expectedDuringTournaments(boxesSeen) : expectedAfterStep(shownStep, programName);
    QStringList problems;
    const auto compare = [&problems](const QString& what, const QString& seen,
                                     const QString& wanted) {
        if (seen != wanted)
            problems.append(QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(what, seen, wanted));
    };
    const TfrmTable::Parts parts = form->parts();
    if (!form->isVisible())
        problems.append(QStringLiteral("the main window has gone"));
    if (!boxOpen && form->state().StepNo != stepNo)
        problems.append(
            QStringLiteral("StepNo is %1, not %2").arg(form->state().StepNo).arg(stepNo));
    compare(QStringLiteral("the description"), parts.lblPopis->text(), expected.description);
    compare(QStringLiteral("the button"), parts.Button3->text(), expected.buttonCaption);
    const QList<std::tuple<const TPanel*, bool, bool>> areas{
        {parts.pnlTabulkaNTabEd, expected.tableArea, true},
        {parts.pnlTabulka2NTabEd, expected.table2, expected.tableArea},
        {parts.pnlGrafChart, expected.chartArea, true},
        {parts.pnlChart2, expected.chart2, expected.chartArea}};
    for (const auto& [area, wanted, matters] : areas)
        if (matters && area->isVisibleTo(form.get()) != wanted)
            problems.append(
                QStringLiteral("%1 is %2").arg(area->objectName(), wanted ? "hidden" : "shown"));
    if (!boxOpen && form->focusWidget() != parts.Button3)
        problems.append(QStringLiteral("the keyboard focus is not on Button3"));
    const auto caption = [this](const QString& chart) {
        return chartWindow(chart)->parts().Label1->text();
    };
    if (expected.chartArea) {
        if (!chartWindow("1")->isVisibleTo(form.get()))
            problems.append(QStringLiteral("the upper chart window is hidden"));
        compare(QStringLiteral("the upper chart's caption"), caption("1"), expected.chart1Caption);
    }
    if (expected.chart2) {
        // The caption's mean is that of the bars the table under the chart lists.
        const TNTabEd* table = chartWindow("2")->parts().NTabEd1;
        double sum = 0;
        for (int column = 1; column <= table->NrOfColumns(); ++column)
            sum += table->cellText(column, 1).toDouble();
        compare(QStringLiteral("the lower chart's caption"), caption("2"),
                expected.chart2CaptionPrefix +
                    realAsWritten(sum / std::max(1, table->NrOfColumns())));
    }
    return problems;
}

QStringList Monkey::checkExtents() const
{
    QStringList problems;
    for (auto extent = extents.begin(); extent != extents.end(); ++extent) {
        const QWidget* owner = extentOwner(extent.key());
        if (!owner || !owner->isVisible() || extentOf(extent.key(), owner) == extent.value())
            continue;
        const bool wide = extent.key() == QLatin1String("Splitter3");
        problems.append(QStringLiteral("%1 is %2 %3, not %4")
                            .arg(owner->objectName(), wide ? "wide" : "high")
                            .arg(extentOf(extent.key(), owner))
                            .arg(extent.value()));
    }
    if (form->parts().Button3->geometry() != buttonPlace)
        problems.append(QStringLiteral("Button3 has left its place"));
    for (const QString chart : {"1", "2"}) {
        // A chart window not docked yet has made no chart.
        const TRChart* plot = chartWindow(chart)->parts().ExportChart;
        if (plot && plot->isVisible() &&
            (plot->width() < smallestChart.width() || plot->height() < smallestChart.height()))
            problems.append(QStringLiteral("chart %1 is squeezed to %2 x %3")
                                .arg(chart)
                                .arg(plot->width())
                                .arg(plot->height()));
    }
    return problems;
}

void Monkey::report(const QStringList& problems)
{
    if (fault.isEmpty() && !problems.isEmpty())
        fault = QStringLiteral("%1 after: %2").arg(problems.first(), toString(performed));
}
