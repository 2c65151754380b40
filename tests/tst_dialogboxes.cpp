// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtDialogBoxes.h"
#include "app/TfrmTable.h"
#include "components/layout/TPanel.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/Controls.h"
#include "tests/support/TestRandom.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// How an open message box shows its text.
struct ShownText
{
    bool found = false;
    int lines = 0;
    int width = 0;
};

// Once the next box is open and laid out, measures the label that shows `text` and closes the
// box with its default button. The label is found by its text, not by Qt's name for it.
void measureNextBox(ShownText& shown, const QString& text)
{
    QTimer::singleShot(0, [&shown, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != text)
                continue;
            shown.found = true;
            shown.width = label->width();
            shown.lines =
                label->heightForWidth(label->width()) / label->fontMetrics().lineSpacing();
        }
        box->defaultButton()->click();
    });
}

// The class names of the windows shown while it lives.
class WindowsShown : public QObject
{
public:
    WindowsShown() { QCoreApplication::instance()->installEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            names << QString::fromLatin1(watched->metaObject()->className());
        return QObject::eventFilter(watched, event);
    }
};

int screenWidth()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

} // namespace

class TestDialogBoxes : public QObject
{
    Q_OBJECT

private slots:
    void linesStayWholeUpToMostOfTheScreen_data();
    void linesStayWholeUpToMostOfTheScreen();
    void textIsSelectedWithTheMouseAndShownAsQtShowsIt_data();
    void textIsSelectedWithTheMouseAndShownAsQtShowsIt();
    void boxDrawnAheadIsNeverSeen();
    void boxesFallBackToASansSerifFace();
    void stepFourBoxesLeaveTableTwoInSight();
};

void TestDialogBoxes::linesStayWholeUpToMostOfTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");

    TMyRealVect winners(
        0, 0.0, QStringLiteral("Winners"),
        std::make_shared<TMyStringVect>(0, QString(), QStringLiteral("RowNames"), QString()));
    winners.AddListItem(3);
    winners.AddListItem(5);
    QTest::newRow("explanation of the winners in Brindel_w")
        << TournamentSelect_w().winnersExplanation(winners, 8) << false;

    QString wide;
    while (QFontMetrics(QApplication::font()).horizontalAdvance(wide) <= screenWidth())
        wide += QStringLiteral("jedinec ");
    QTest::newRow("line wider than the screen") << wide.trimmed() << true;
}

void TestDialogBoxes::linesStayWholeUpToMostOfTheScreen()
{
    QFETCH(QString, text);
    QFETCH(bool, wraps);

    const QString shownText = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int textLines = shownText.count(QLatin1Char('\n')) + 1;
    QtDialogBoxes boxes;
    for (const bool question : {false, true}) {
        ShownText shown;
        measureNextBox(shown, shownText);
        if (question)
            boxes.askYesNo(text);
        else
            boxes.showMessage(text);

        QVERIFY(shown.found);
        if (wraps) {
            QVERIFY2(shown.lines > textLines, qPrintable(QString::number(shown.lines)));
            QVERIFY2(shown.width <= screenWidth() * 3 / 4,
                     qPrintable(QString::number(shown.width)));
        } else {
            QCOMPARE(shown.lines, textLines);
        }
    }
}

void TestDialogBoxes::textIsSelectedWithTheMouseAndShownAsQtShowsIt_data()
{
    linesStayWholeUpToMostOfTheScreen_data();
}

// A box shows its text as Qt's own box does with the text selectable from the start, to the
// pixel, and the mouse selects it.
void TestDialogBoxes::textIsSelectedWithTheMouseAndShownAsQtShowsIt()
{
    QFETCH(QString, text);

    QSize shownSize, qtSize;
    QImage shownText, qtText;
    QString selected;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QLabel* label = box ? QtDialogBoxes::textLabel(*box) : nullptr;
        if (!label)
            return;
        shownSize = box->size();
        shownText = label->grab().toImage();

        QMessageBox qtBox(QMessageBox::NoIcon, box->windowTitle(), QString(), QMessageBox::Ok);
        qtBox.setTextFormat(Qt::PlainText);
        qtBox.setText(label->text());
        QLabel* qtLabel = QtDialogBoxes::textLabel(qtBox);
        qtLabel->setMinimumWidth(label->minimumWidth());
        qtBox.show();
        QTest::qWait(50);
        qtSize = qtBox.size();
        qtText = qtLabel->grab().toImage();
        qtBox.close();

        // The pointer comes over the text from the button, then drags across its first line.
        QWindow* window = box->windowHandle();
        const int firstLine = label->fontMetrics().height() / 2;
        const QPoint start = label->mapTo(box, QPoint(0, firstLine));
        const QPoint end = label->mapTo(box, QPoint(label->width() / 2, firstLine));
        QTest::mouseMove(window, box->defaultButton()->geometry().center());
        QTest::mouseMove(window, start);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, end);
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        selected = label->selectedText();
        box->defaultButton()->click();
    });
    QtDialogBoxes().showMessage(text);

    QVERIFY(!shownSize.isEmpty());
    QCOMPARE(shownSize, qtSize);
    QCOMPARE(shownText, qtText);
    QVERIFY2(!selected.isEmpty() && text.startsWith(selected), qPrintable(selected));
}

// Drawn ahead in the page, before a student's first box: no window may come up for it.
void TestDialogBoxes::boxDrawnAheadIsNeverSeen()
{
    WindowsShown shown;
    QtDialogBoxes::drawOneAhead();
    QCoreApplication::processEvents();
    QCOMPARE(shown.names, QStringList());
}

// The boxes read in the system's own face; where the system lacks it (Wine without Windows'
// fonts), the toolkit falls back to a sans-serif face, as the windows do, not to a serif one.
void TestDialogBoxes::boxesFallBackToASansSerifFace()
{
    QMessageBox message;
    QInputDialog input;
    for (QWidget* box : std::initializer_list<QWidget*>{&message, &input}) {
        // A widget takes the system's face for its kind when it is polished, before it shows.
        box->ensurePolished();
        QCOMPARE(box->font().styleHint(), QFont::SansSerif);
        for (const QWidget* part : box->findChildren<const QWidget*>())
            QVERIFY2(part->font().styleHint() == QFont::SansSerif, part->metaObject()->className());
    }
}

// The boxes of step 4 speak of table 2: each stands where the table stays in sight, over the
// window.
void TestDialogBoxes::stepFourBoxesLeaveTableTwoInSight()
{
    TfrmTable form{TournamentSelect_w(), std::make_unique<SeededRandom>(7)};
    showActive(form);
    for (int step = 1; step <= 3; ++step)
        form.Button3Click();
    QList<QRect> boxes;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.append(box->frameGeometry());
            box->defaultButton()->click();
        }
    });
    closer.start(0);
    form.Button3Click();
    closer.stop();

    QCOMPARE(boxes.size(), 3);
    const QWidget* table2 = form.parts().pnlTabulka2NTabEd;
    const QRect kept(table2->mapToGlobal(QPoint(0, 0)), table2->size());
    for (const QRect& box : std::as_const(boxes)) {
        QVERIFY2(!box.intersects(kept), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                       .arg(box.x())
                                                       .arg(box.y())
                                                       .arg(box.width())
                                                       .arg(box.height())));
        QVERIFY(form.frameGeometry().contains(box));
    }
}

BRINDEL_WIDGET_TEST_MAIN(TestDialogBoxes)
#include "tst_dialogboxes.moc"
