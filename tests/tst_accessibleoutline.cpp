// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page/AccessibleOutline.h"
#include "app/HelpBox.h"
#include "app/QtDialogBoxes.h"
#include "tests/AppSnapshot.h"
#include "tests/support/AccessibilityOn.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/Controls.h"
#include "tests/support/TestRandom.h"

#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

// The nodes of an outline, depth first.
QList<QJsonObject> nodesOf(const QJsonArray& outline)
{
    // Each node comes before its children and its children before its next sibling: A with
    // children B and C, followed by D, gives A, B, C, D. A node with no "children" reads as an
    // empty array, which ends the recursion.
    QList<QJsonObject> nodes;
    for (const QJsonValue& value : outline) {
        const QJsonObject node = value.toObject();
        nodes.append(node);
        nodes.append(nodesOf(node.value(QStringLiteral("children")).toArray()));
    }
    return nodes;
}

// Returns every match, not just the first, so that callers can check that a control is outlined
// exactly once, or not at all.
QList<QJsonObject> named(const QList<QJsonObject>& nodes, const QString& kind,
                         const QString& name)
{
    QList<QJsonObject> found;
    for (const QJsonObject& node : nodes) {
        if (node.value(QStringLiteral("kind")).toString() == kind &&
            node.value(QStringLiteral("name")).toString() == name)
            found.append(node);
    }
    return found;
}

QStringList texts(const QJsonArray& array)
{
    QStringList read;
    for (const QJsonValue& value : array)
        read.append(value.toString());
    return read;
}

// A table of the outline as a user reads it off the window.
TableView viewOf(const QJsonObject& table)
{
    // The columns are known at once; row names and cells start empty and grow together below, one
    // entry each for every row.
    TableView view{{}, texts(table.value(QStringLiteral("columns")).toArray()), {}};
    for (const QJsonValue& row : table.value(QStringLiteral("rows")).toArray()) {
        view.rowNames.append(row.toObject().value(QStringLiteral("name")).toString());
        view.cells.append(texts(row.toObject().value(QStringLiteral("cells")).toArray()));
    }
    return view;
}

QString printed(const QJsonArray& outline)
{
    return QString::fromUtf8(QJsonDocument(outline).toJson());
}

// The main window's outline holds what the window shows, and nothing of what it hides.
void compareWithWindow(const TfrmTable& form)
{
    // The outline is taken from all open windows, not from the form passed in, so the form must be
    // the only one open; the size check below holds callers to that.
    const QJsonArray outline = AccessibleOutline::ofWindows();
    QCOMPARE(outline.size(), 1);
    QCOMPARE(outline[0].toObject().value(QStringLiteral("kind")).toString(), "window");
    const QList<QJsonObject> nodes = nodesOf(outline);
    // Parts that do not show are expected as default views here, which the comparisons with
    // TableView{} and ChartView{} below rely on.
    const WindowView shown = visiblePart(viewOf(form));

    const QList<QJsonObject> status = named(nodes, QStringLiteral("status"), shown.description);
    QCOMPARE(status.size(), 1);
    const QList<QJsonObject> button = named(nodes, QStringLiteral("button"), shown.caption);
    QCOMPARE(button.size(), 1);
    QCOMPARE(button[0].value(QStringLiteral("description")).toString(), shown.description);
    // The button has to keep the focus through the steps, so that its new description is what the
    // user hears.
    QVERIFY(button[0].value(QStringLiteral("focused")).toBool());

    const QList<std::pair<QString, TableView>> tables{{"Tabulka 1", shown.table1View},
                                                      {"Tabulka 2", shown.table2View}};
    for (const auto& [name, view] : tables) {
        const QList<QJsonObject> table = named(nodes, QStringLiteral("table"), name);
        // A shown table has one node and a hidden one has none; a hidden table that still appeared
        // in the outline would fail here.
        QCOMPARE(table.size(), view == TableView{} ? 0 : 1);
        if (!table.isEmpty())
            QCOMPARE(viewOf(table[0]), view);
    }
    const QList<std::pair<QString, ChartView>> charts{{"Graf 1", shown.chart1View},
                                                      {"Graf 2", shown.chart2View}};
    for (const auto& [name, view] : charts) {
        const QList<QJsonObject> chart = named(nodes, QStringLiteral("group"), name);
        QCOMPARE(chart.size(), view == ChartView{} ? 0 : 1);
        if (chart.isEmpty())
            continue;
        // The search stays inside this chart's group, because "Tabulka grafu" names a table in
        // both charts.
        const QList<QJsonObject> parts = nodesOf(chart[0].value(QStringLiteral("children")).toArray());
        QCOMPARE(named(parts, QStringLiteral("text"), view.caption).size(), 1);
        // The caption appears twice in the group: as a text and as the name of the table of bars.
        const QList<QJsonObject> bars = named(parts, QStringLiteral("table"), view.caption);
        QCOMPARE(bars.size(), 1);
        QCOMPARE(texts(bars[0].value(QStringLiteral("columns")).toArray()),
                 QStringList({view.xTitle, view.yTitle}));
        // Only the number of bars is compared here, not their heights.
        QCOMPARE(bars[0].value(QStringLiteral("rows")).toArray().size(), view.heights.size());
        const QList<QJsonObject> table = named(parts, QStringLiteral("table"), "Tabulka grafu");
        QCOMPARE(table.size(), 1);
        QCOMPARE(viewOf(table[0]), view.table);
    }
}

// Looks at the windows once the next modal box is up, then closes it with its default button.
void whileNextBoxIsUp(std::function<void(QWidget& box)> look)
{
    // The timer fires once an event loop runs, and the modal box runs its own. So this must be
    // called before the box is opened, and look is copied because it runs after this function has
    // returned.
    QTimer::singleShot(0, [look] {
        QWidget* box = QApplication::activeModalWidget();
        // With no box up, look is never called, and the caller's outline stays empty and fails its
        // size check.
        if (!box)
            return;
        look(*box);
        // A message box is closed by its default button. Any other modal widget is taken to be a
        // QDialog and rejected, which lets the blocked caller go on.
        if (auto* message = qobject_cast<QMessageBox*>(box))
            message->defaultButton()->click();
        else
            static_cast<QDialog*>(box)->reject();
    });
}

} // namespace

// Checks the JSON outline of the open windows, first for the main window alone at each step, then
// with a modal box over it. The box tests capture the outline while the box is up and examine it
// after the box has closed.
class TestAccessibleOutline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStepOutlinedAsTheWindowShows();
    void messageBoxIsAnAlertOverTheWindow();
    void helpBoxIsAModalDialogWithItsButtons();
};

void TestAccessibleOutline::initTestCase()
{
    // Set before any form is built, so numbers in the window and in the outline are written the
    // same way.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    turnOnAccessibility();
}

void TestAccessibleOutline::everyStepOutlinedAsTheWindowShows()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(7)};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Round 0 checks the window before any press; rounds 1 to 7 check it after each step.
    for (int press = 0; press <= 7; ++press) {
        if (press > 0)
            form.Button3Click();
        compareWithWindow(form);
        // compareWithWindow returns only from itself on a failure, so the outline is printed here
        // before the QVERIFY below ends the test.
        if (QTest::currentTestFailed())
            qWarning("after press %d the outline reads:\n%s", press,
                     qPrintable(printed(AccessibleOutline::ofWindows())));
        QVERIFY(!QTest::currentTestFailed());
    }
}

// A message box is outlined after the window it stands over: an alert with its text and its
// button, which has the focus.
void TestAccessibleOutline::messageBoxIsAnAlertOverTheWindow()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(7)};
    showActive(form);
    QJsonArray outline;
    // Capturing outline by reference is sound because showMessage returns only after the box has
    // closed, while this function is still running.
    whileNextBoxIsUp([&outline](QWidget&) { outline = AccessibleOutline::ofWindows(); });
    QtDialogBoxes().showMessage(QStringLiteral("V tabulce 2 jsou zobrazeny vítězové všech turnajů."));

    // Windows come in stacking order: the form is first and the box over it second.
    QCOMPARE(outline.size(), 2);
    QCOMPARE(outline[0].toObject().value(QStringLiteral("kind")).toString(), "window");
    const QJsonObject box = outline[1].toObject();
    QCOMPARE(box.value(QStringLiteral("kind")).toString(), "alert");
    QCOMPARE(box.value(QStringLiteral("name")).toString(), QApplication::applicationDisplayName());
    QVERIFY(box.value(QStringLiteral("modal")).toBool());
    const QList<QJsonObject> parts = nodesOf(box.value(QStringLiteral("children")).toArray());
    QCOMPARE(named(parts, QStringLiteral("text"),
                   QStringLiteral("V tabulce 2 jsou zobrazeny vítězové všech turnajů."))
                 .size(),
             1);
    // Finding exactly one "OK" first makes the access to ok[0] below valid.
    const QList<QJsonObject> ok = named(parts, QStringLiteral("button"), QStringLiteral("OK"));
    QCOMPARE(ok.size(), 1);
    QVERIFY(ok[0].value(QStringLiteral("focused")).toBool());
}

// The help box reads as a dialog: its text, and its buttons to close it or choose a language,
// the language spoken now not to be chosen again.
void TestAccessibleOutline::helpBoxIsAModalDialogWithItsButtons()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(7), nullptr, 7};
    showActive(form);
    QJsonArray outline;
    // Arranged before showHelp, which opens the box and waits; the helper rejects the dialog after
    // the outline is taken.
    whileNextBoxIsUp([&outline](QWidget&) { outline = AccessibleOutline::ofWindows(); });
    form.showHelp();

    QCOMPARE(outline.size(), 2);
    const QJsonObject help = outline[1].toObject();
    QCOMPARE(help.value(QStringLiteral("kind")).toString(), "dialog");
    QVERIFY(help.value(QStringLiteral("modal")).toBool());
    const QList<QJsonObject> parts = nodesOf(help.value(QStringLiteral("children")).toArray());
    // The help text has no fixed name to search for, so the first node of kind "text" is taken and
    // its contents are checked below.
    const auto text = std::find_if(parts.begin(), parts.end(), [](const QJsonObject& node) {
        return node.value(QStringLiteral("kind")).toString() == "text";
    });
    // Must pass before text is dereferenced.
    QVERIFY(text != parts.end());
    QVERIFY2(text->value(QStringLiteral("name")).toString().contains("Backspace"),
             qPrintable(text->value(QStringLiteral("name")).toString()));
    // Markup tags left in the text would show up as "<".
    QVERIFY2(!text->value(QStringLiteral("name")).toString().contains("<"),
             "the help reads as plain text");
    QCOMPARE(named(parts, QStringLiteral("button"), QStringLiteral("English")).size(), 1);
    const QList<QJsonObject> czech = named(parts, QStringLiteral("button"), QStringLiteral("Čeština"));
    // The node has to be there once before its disabled state can be read.
    QCOMPARE(czech.size(), 1);
    QVERIFY(czech[0].value(QStringLiteral("disabled")).toBool());
}

BRINDEL_PROGRAM_TEST_MAIN(TestAccessibleOutline)
#include "tst_accessibleoutline.moc"
