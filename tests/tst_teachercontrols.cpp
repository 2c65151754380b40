// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpBox.h"
#include "app/ProgramWindow.h"
#include "app/Zoom.h"
#include "tests/AppSnapshot.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/Controls.h"
#include "tests/support/OffscreenScreen.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr std::uint64_t lesson = 2718;
// A projector's screen, on which every zoom step fits.
constexpr QSize projector(3840, 2160);

// What the window shows after each of `presses` presses, from the start on.
QList<WindowView> viewsOfPresses(int presses)
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    QList<WindowView> views{viewOf(form)};
    for (int press = 1; press <= presses; ++press) {
        form.Button3Click();
        views.append(viewOf(form));
    }
    return views;
}

} // namespace

class TestTeacherControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stepBackKeys_data();
    void stepBackKeys();
    void zoomKeepsTheLessonWhereItStood_data();
    void zoomKeepsTheLessonWhereItStood();
    void zoomedPictureIsTheScaledDesign();
    void zoomAndLanguageAreRemembered();
    void zoomStopsAtTheScreen_data();
    void zoomStopsAtTheScreen();
    void helpTellsTheLessonAndChangesTheLanguage();
    void enterClosesTheHelpAsItWas();

private:
    QTemporaryDir settings;
};

void TestTeacherControls::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QApplication::setApplicationName(QStringLiteral("Brindel_") + testedProgram().name);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QVERIFY(setOffscreenScreenSize(projector));
}

void TestTeacherControls::init()
{
    QSettings().clear();
}

void TestTeacherControls::cleanup()
{
    Zoom::apply(1.0);
    setOffscreenScreenSize(projector);
}

void TestTeacherControls::stepBackKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("presses");

    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::ALT | Qt::Key_Left)})
        for (int presses = 0; presses <= 8; ++presses)
            QTest::addRow("%s after %d presses", qPrintable(key.toString()), presses)
                << key << presses;
}

// Backspace and Alt+Left show the window as before the last press, boxes of step 4 again where
// they go back onto it; at the start they do nothing.
void TestTeacherControls::stepBackKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(int, presses);

    const QList<WindowView> views = viewsOfPresses(8);
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    showActive(form);
    for (int press = 1; press <= presses; ++press)
        form.Button3Click();
    const QStringList boxesOfTheSteps = boxes.shown;
    boxes.shown.clear();

    pressKeys(form, key);
    QCOMPARE(visiblePart(viewOf(form)), visiblePart(views[std::max(presses - 1, 0)]));
    // Back onto step 4 its boxes come again, as they came.
    QCOMPARE(boxes.shown, presses == 5 ? boxesOfTheSteps : QStringList());
    form.Button3Click();
    QCOMPARE(visiblePart(viewOf(form)), visiblePart(views[std::max(presses, 1)]));
}

void TestTeacherControls::zoomKeepsTheLessonWhereItStood_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("times");
    QTest::addColumn<double>("zoom");

    const QKeySequence larger(Qt::CTRL | Qt::Key_Plus);
    QTest::newRow("Ctrl+plus") << larger << 1 << 1.25;
    QTest::newRow("Ctrl+= as Ctrl+plus") << QKeySequence(Qt::CTRL | Qt::Key_Equal) << 1 << 1.25;
    QTest::newRow("four times Ctrl+plus") << larger << 4 << 2.0;
    QTest::newRow("no larger than 3") << larger << 8 << 3.0;
    QTest::newRow("Ctrl+minus at 100 %") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 1 << 1.0;
    QTest::newRow("Ctrl+plus, Ctrl+0")
        << QKeySequence(Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_0) << 1 << 1.0;
}

// A zoom makes the window anew at its new size, showing what it showed where the lesson stood,
// without showing the boxes of that step again.
void TestTeacherControls::zoomKeepsTheLessonWhereItStood()
{
    QFETCH(QKeySequence, key);
    QFETCH(int, times);
    QFETCH(double, zoom);

    ProgramWindow program(testedProgram(), StartOptions{.lesson = lesson});
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int press = 1; press <= 5; ++press)
        program.window().Button3Click();
    // Made now rather than by the program's timer while the keys are pressed.
    program.window().makeControlsAhead();
    const WindowView before = viewOf(program.window());
    boxes.shown.clear();

    for (int time = 1; time <= times; ++time) {
        for (int part = 0; part < key.count(); ++part) {
            showActive(program.window());
            pressKeys(program.window(), key[part]);
            QCoreApplication::processEvents();
        }
    }
    QCOMPARE(program.zoom(), zoom);
    QCOMPARE(program.window().devicePixelRatio(), zoom);
    QCOMPARE(program.window().size(), QSize(951, 580));
    QCOMPARE(viewOf(program.window()), before);
    QVERIFY(boxes.shown.isEmpty());
}

// At 200 % the window is the design drawn twice as large: the same picture as a window made at
// that scale from the start, as the tour draws it with --scale 2.
void TestTeacherControls::zoomedPictureIsTheScaledDesign()
{
    ProgramWindow program(testedProgram(), StartOptions{.lesson = lesson});
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int press = 1; press <= 3; ++press)
        program.window().Button3Click();
    for (int zoom = 1; zoom <= 4; ++zoom) {
        showActive(program.window());
        pressKeys(program.window(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    }
    QCoreApplication::processEvents();
    const QImage zoomed = program.window().grab().toImage();
    QCOMPARE(zoomed.size(), QSize(1902, 1160));

    ProgramWindow scaled(testedProgram(), StartOptions{.lesson = lesson, .scale = 2.0});
    for (int press = 1; press <= 3; ++press)
        scaled.window().Button3Click();
    QCoreApplication::processEvents();
    QCOMPARE(scaled.window().grab().toImage(), zoomed);
}

void TestTeacherControls::zoomAndLanguageAreRemembered()
{
    {
        ProgramWindow program(
            testedProgram(),
            StartOptions{.lesson = lesson, .scale = 1.5, .language = QStringLiteral("en")});
        QCOMPARE(program.zoom(), 1.5);
    }
    Zoom::apply(1.0);
    {
        ProgramWindow again(testedProgram(), StartOptions{});
        QCOMPARE(again.zoom(), 1.5);
        QVERIFY(again.window().windowTitle().startsWith(QStringLiteral("Selection algorithm")));
    }
    Zoom::apply(1.0);
    ProgramWindow czech(testedProgram(),
                        StartOptions{.scale = 1.0, .language = QStringLiteral("cs")});
    QVERIFY(czech.window().windowTitle().startsWith(QStringLiteral("Algoritmus selekce")));
}

void TestTeacherControls::zoomStopsAtTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale"); // --scale, 0 where not given
    QTest::addColumn<double>("remembered");
    QTest::addColumn<double>("atStart");
    QTest::addColumn<double>("largest");

    QTest::newRow("full HD: 175 %") << QSize(1920, 1080) << 0.0 << 1.0 << 1.0 << 1.75;
    QTest::newRow("a small laptop: 125 %") << QSize(1366, 768) << 0.0 << 1.0 << 1.0 << 1.25;
    QTest::newRow("1024 x 768: 100 %") << QSize(1024, 768) << 0.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("a screen smaller than the window")
        << QSize(800, 600) << 0.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("4K: every step") << projector << 0.0 << 1.0 << 1.0 << 3.0;
    QTest::newRow("the projector's 300 % remembered on a laptop")
        << QSize(1366, 768) << 0.0 << 3.0 << 1.25 << 1.25;
    QTest::newRow("--scale 2 on a laptop: as asked, and no larger")
        << QSize(1366, 768) << 2.0 << 1.0 << 2.0 << 2.0;
}

// Ctrl+plus stops at the largest step whose window, frame and all, fits its screen, and a zoom
// remembered from a larger screen is held to this one at start; --scale gives what it asks for.
void TestTeacherControls::zoomStopsAtTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(double, remembered);
    QFETCH(double, atStart);
    QFETCH(double, largest);

    QSettings().setValue("zoom", remembered);
    QVERIFY(setOffscreenScreenSize(screen));
    StartOptions options{.lesson = lesson};
    if (scale > 0)
        options.scale = scale;
    ProgramWindow program(testedProgram(), options);
    QCOMPARE(program.zoom(), atStart);
    for (int press = 1; press <= 8; ++press) {
        showActive(program.window());
        pressKeys(program.window(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QCoreApplication::processEvents();
    }
    QCOMPARE(program.zoom(), largest);
    QCOMPARE(program.window().devicePixelRatio(), largest);
    const QSizeF onScreen = QSizeF(program.window().frameGeometry().size()) * largest;
    if (scale == 0 && largest > 1)
        QVERIFY2(onScreen.width() <= screen.width() && onScreen.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(onScreen.width()).arg(onScreen.height())));
}

// F1 tells the lesson's number, and its English button makes the window anew in English where
// the lesson stood.
void TestTeacherControls::helpTellsTheLessonAndChangesTheLanguage()
{
    ProgramWindow program(testedProgram(),
                          StartOptions{.lesson = lesson, .language = QStringLiteral("cs")});
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int press = 1; press <= 2; ++press)
        program.window().Button3Click();
    showActive(program.window());
    // The help box runs its own event loop: it is answered from there, once it is up.
    QString helpText;
    bool czechOffered = true;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
        auto* help = qobject_cast<HelpBox*>(QApplication::activeModalWidget());
        if (!help)
            return;
        user.stop();
        helpText = help->parts().text->text();
        czechOffered = help->parts().czech->isEnabled();
        help->parts().english->click();
    });
    user.start(10);
    pressKeys(program.window(), QKeySequence(Qt::Key_F1));
    QVERIFY(!czechOffered);
    QVERIFY(helpText.contains(QStringLiteral("2718")));
    QVERIFY(helpText.contains(QStringLiteral("GNU General Public License")));
    QVERIFY(helpText.contains(QStringLiteral("brindel-%1-source.tar.gz")
                                  .arg(QCoreApplication::applicationVersion())));
    QTRY_VERIFY(program.window().windowTitle().startsWith(QStringLiteral("Selection algorithm")));
    QCOMPARE(viewOf(program.window()).description,
             QString("Fitness of the input population: f(X1,X2)=X1+X2; minimum fitness=4; "
                     "maximum fitness=14;"));
    QCOMPARE(viewOf(program.window()).caption, QString("Next step"));
    QCOMPARE(QSettings().value("language").toString(), QString("en"));
}

// Enter in the help box closes it and changes nothing: not the language, not the lesson's step.
void TestTeacherControls::enterClosesTheHelpAsItWas()
{
    for (const QString& language : {QStringLiteral("cs"), QStringLiteral("en")}) {
        ProgramWindow program(testedProgram(),
                              StartOptions{.lesson = lesson, .language = language});
        program.window().Button3Click();
        // Made now rather than by the program's timer while the help is up.
        program.window().makeControlsAhead();
        const WindowView before = viewOf(program.window());
        showActive(program.window());
        bool helpShown = false;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            QWidget* help = QApplication::activeModalWidget();
            if (!qobject_cast<HelpBox*>(help))
                return;
            user.stop();
            helpShown = true;
            // The box's own focus: until the box is activated, the application's focus may
            // still be the main window's button.
            QWidget* focused = help->focusWidget();
            QTest::keyClick(focused ? focused : help, Qt::Key_Return);
        });
        user.start(10);
        pressKeys(program.window(), QKeySequence(Qt::Key_F1));
        QVERIFY(helpShown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(viewOf(program.window()), before);
        QCOMPARE(QSettings().value("language").toString(), language);
    }
}

BRINDEL_PROGRAM_TEST_MAIN(TestTeacherControls)
#include "tst_teachercontrols.moc"
