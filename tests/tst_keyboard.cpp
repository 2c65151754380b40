// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtDialogBoxes.h"
#include "app/TfrmTable.h"
#include "chart/TfrmRChart.h"
#include "components/table/TNTabEd.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/Controls.h"
#include "tests/support/TestRandom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

// Plays the user at the real modal boxes: whenever one is up and takes the keys, it presses
// keys on the keyboard (they go to the focus widget, as a real key press does), and records
// each box it saw and how many rounds of presses it took. A box still open after a long while
// is closed by force and reported, so that a box deaf to the keys fails the test instead of
// hanging it.
class KeyboardUser : public QObject
{
public:
    explicit KeyboardUser(QKeySequence presses)
        : presses(presses)
    {
        connect(&poll, &QTimer::timeout, this, &KeyboardUser::lookAtTheScreen);
        poll.start(5);
    }

    struct SeenBox
    {
        QString text;
        int presses = 0;
    };
    QList<SeenBox> seen;
    bool forcedOpen = false;

private:
    void lookAtTheScreen()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (box != current) {
            current = box;
            openFor.start();
            auto* messageBox = qobject_cast<QMessageBox*>(box);
            seen.append({messageBox ? messageBox->text() : box->windowTitle(), 0});
        }
        if (openFor.elapsed() > patienceMilliseconds) {
            forcedOpen = true;
            box->close();
            return;
        }
        if (box != QApplication::activeWindow())
            return;
        ++seen.last().presses;
        for (int i = 0; i < presses.count(); ++i)
            QTest::keyClick(static_cast<QWidget*>(nullptr), presses[i].key(),
                            presses[i].keyboardModifiers());
    }

    static constexpr int patienceMilliseconds = 10000;
    QKeySequence presses;
    QTimer poll;
    QPointer<QWidget> current;
    QElapsedTimer openFor;
};

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void wholeCycleFromTheKeyboard_data();
    void wholeCycleFromTheKeyboard();
    void enterAnswersEveryKindOfBox_data();
    void enterAnswersEveryKindOfBox();
    void tabGoesFromTheButtonThroughTheTables_data();
    void tabGoesFromTheButtonThroughTheTables();
};

void TestKeyboard::wholeCycleFromTheKeyboard_data()
{
    QTest::addColumn<int>("buttonKey");
    QTest::addColumn<int>("boxKey");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::Key_Enter);
    QTest::newRow("Space for the button") << int(Qt::Key_Space) << int(Qt::Key_Return);
}

// Seven key presses run the six steps and the reset; the boxes of step 4 close with one key
// each, and the button keeps the focus throughout, so the next key goes on with the cycle.
void TestKeyboard::wholeCycleFromTheKeyboard()
{
    QFETCH(int, buttonKey);
    QFETCH(int, boxKey);

    // Fixed draws, so that every run plays the same cycle.
    TfrmTable window(TournamentSelect_w(), std::make_unique<SeededRandom>(1));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.parts().Button3);

    KeyboardUser user{QKeySequence(boxKey)};
    for (int press = 1; press <= 7; ++press) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(buttonKey));
        QCOMPARE(window.state().StepNo, press < 7 ? press + 1 : 1);
        QCOMPARE(window.parts().Button3->text(),
                 press < 7 ? QStringLiteral("Další krok") : QStringLiteral("Přehrát"));
        // Offscreen, unlike on a desktop, nothing hands the activation back to the window
        // once a box has closed; the button must still be the focus within it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.parts().Button3);
        const int boxesSoFar = press < 4 ? 0 : 3;
        QCOMPARE(user.seen.size(), boxesSoFar);
    }

    QVERIFY(!user.forcedOpen);
    QVERIFY(user.seen.first().text.startsWith(
        QStringLiteral("Jako první zápasník byl vybrán jedinec s indexem: ")));
    for (const KeyboardUser::SeenBox& box : user.seen)
        QVERIFY2(box.presses == 1, qPrintable(box.text));
}

enum class BoxKind
{
    Message,
    Question,
    Input
};
Q_DECLARE_METATYPE(BoxKind)

void TestKeyboard::enterAnswersEveryKindOfBox_data()
{
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QKeySequence>("presses");
    QTest::addColumn<QString>("answer");

    QTest::newRow("message: OK") << BoxKind::Message << QKeySequence(Qt::Key_Return) << QString();
    QTest::newRow("question: Yes")
        << BoxKind::Question << QKeySequence(Qt::Key_Return) << QStringLiteral("Yes");
    // The user types over the offered text, then confirms it.
    QTest::newRow("input: what was typed")
        << BoxKind::Input << QKeySequence(QStringLiteral("Ctrl+A, 4, 2, Return"))
        << QStringLiteral("42");
}

void TestKeyboard::enterAnswersEveryKindOfBox()
{
    QFETCH(BoxKind, kind);
    QFETCH(QKeySequence, presses);
    QFETCH(QString, answer);

    QtDialogBoxes boxes;
    KeyboardUser user(presses);
    QString given;
    switch (kind) {
    case BoxKind::Message:
        boxes.showMessage(QStringLiteral("Zpráva"));
        break;
    case BoxKind::Question:
        given = boxes.askYesNo(QStringLiteral("Otázka?")) ? QStringLiteral("Yes")
                                                          : QStringLiteral("No");
        break;
    case BoxKind::Input:
        given = boxes.askText(QStringLiteral("Číslo"), QStringLiteral("Zadej číslo:"),
                              QStringLiteral("7"));
        break;
    }

    QVERIFY(!user.forcedOpen);
    QCOMPARE(user.seen.size(), 1);
    QCOMPARE(user.seen.first().presses, 1);
    QCOMPARE(given, answer);
}

// The tables are made when first needed, yet Tab visits them in the order of the window: the
// button, table 1, table 2, the table of each chart, and back to the button; Shift+Tab walks
// back. Inside a table the arrow keys move between the cells, and Tab still leaves it. The same
// holds when the controls were made ahead, before the first press.
void TestKeyboard::tabGoesFromTheButtonThroughTheTables_data()
{
    QTest::addColumn<bool>("madeAhead");
    QTest::newRow("controls made when needed") << false;
    QTest::newRow("controls made ahead") << true;
}

void TestKeyboard::tabGoesFromTheButtonThroughTheTables()
{
    QFETCH(bool, madeAhead);
    TfrmTable window(TournamentSelect_w(), std::make_unique<SeededRandom>(1));
    if (madeAhead)
        window.makeControlsAhead();
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int press = 1; press <= 6; ++press)
        window.Button3Click();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const TfrmTable::Parts parts = window.parts();
    QWidget* button = parts.Button3;
    const QList<QWidget*> walk{button,
                               parts.NTabEdTabulka1,
                               parts.NTabEdTabulka2,
                               parts.ChartWin1->parts().NTabEd1,
                               parts.ChartWin2->parts().NTabEd1,
                               button};
    QCOMPARE(QApplication::focusWidget(), button);
    for (qsizetype step = 1; step < walk.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), walk[step]);
    }
    for (qsizetype step = walk.size() - 2; step >= 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), walk[step]);
    }

    QTableView* table1 = parts.NTabEdTabulka1;
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table1);
    const QModelIndex first = table1->currentIndex();
    QTest::keyClick(table1, Qt::Key_Down);
    QTest::keyClick(table1, Qt::Key_Right);
    QCOMPARE(table1->currentIndex(), first.siblingAtRow(first.row() + 1).siblingAtColumn(1));
    QCOMPARE(QApplication::focusWidget(), table1);
    QTest::keyClick(table1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), walk[2]);
}

BRINDEL_WIDGET_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
