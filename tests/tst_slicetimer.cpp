// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/SliceTimer.h"
#include "tests/support/ComponentTestMain.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The frames a window is given: the update requests its platform window delivers, seen by the
// application before any filter on the window.
class FrameCounter : public QObject
{
public:
    explicit FrameCounter(QWidget& window)
        : window(window)
    {
        qApp->installEventFilter(this);
    }
    ~FrameCounter() override { qApp->removeEventFilter(this); }
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == window.windowHandle())
            ++frames;
        return false;
    }

private:
    QWidget& window;
};

// The paint events a widget is sent.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Swallows the frames of the window it watches.
class FrameWithholder : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::UpdateRequest;
    }
};

constexpr int slicesWanted = 5;

// Starts the slices, each recording the frames counted as it comes, until `slicesWanted` have
// come.
void recordFramesAtEachSlice(SliceTimer& slices, const FrameCounter& counter, QList<int>& frames)
{
    QObject::connect(&slices, &SliceTimer::due, &slices, [&] {
        frames << counter.frames;
        if (frames.size() < slicesWanted)
            slices.sliceDone();
        else
            slices.stop();
    });
    slices.start();
}

} // namespace

class TestSliceTimer : public QObject
{
    Q_OBJECT

private slots:
    void eachSliceKeepsItsPace_data();
    void eachSliceKeepsItsPace();
    void aHiddenWindowStillGetsItsSlices_data();
    void aHiddenWindowStillGetsItsSlices();
    void slicesGoOnWhereNoFrameComes();
    void waitingForAFrameRepaintsNothing();
    void noSliceComesAfterStop();
};

void TestSliceTimer::eachSliceKeepsItsPace_data()
{
    QTest::addColumn<SliceTimer::Pace>("pace");
    QTest::newRow("desktop: at once") << SliceTimer::Pace::Immediately;
    QTest::newRow("page: after the window's next frame") << SliceTimer::Pace::AfterFrame;
}

// In the page a slice never follows the last without a frame between them, in which the window
// shows its progress; on the desktop slices wait for nothing.
void TestSliceTimer::eachSliceKeepsItsPace()
{
    QFETCH(SliceTimer::Pace, pace);
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FrameCounter counter(window);
    SliceTimer slices(window, pace);

    QList<int> frames;
    recordFramesAtEachSlice(slices, counter, frames);
    QTRY_COMPARE(frames.size(), slicesWanted);
    for (qsizetype slice = 1; slice < frames.size(); ++slice) {
        if (pace == SliceTimer::Pace::AfterFrame)
            QVERIFY2(frames[slice] > frames[slice - 1], qPrintable(QString::number(slice)));
        else
            QCOMPARE(frames[slice], frames[0]);
    }
}

void TestSliceTimer::aHiddenWindowStillGetsItsSlices_data()
{
    eachSliceKeepsItsPace_data();
}

// A window off the screen is given no frames: its count goes on without them.
void TestSliceTimer::aHiddenWindowStillGetsItsSlices()
{
    QFETCH(SliceTimer::Pace, pace);
    QWidget window;
    SliceTimer slices(window, pace);
    FrameCounter counter(window);
    QList<int> frames;
    recordFramesAtEachSlice(slices, counter, frames);
    QTRY_COMPARE(frames.size(), slicesWanted);
}

// A page in a hidden tab is given no frames: its slices come all the same, if more slowly.
void TestSliceTimer::slicesGoOnWhereNoFrameComes()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SliceTimer slices(window, SliceTimer::Pace::AfterFrame);
    FrameWithholder withholder;
    int due = 0;
    connect(&slices, &SliceTimer::due, &slices, [&] {
        if (++due == slicesWanted) {
            slices.stop();
            return;
        }
        slices.sliceDone();
        // Ahead of the slice timer's own watch on the window.
        window.windowHandle()->installEventFilter(&withholder);
    });
    slices.start();
    QTRY_COMPARE(due, slicesWanted);
}

// The frame a slice waits for shows what the slice changed; the rest of the window is not
// painted again for it.
void TestSliceTimer::waitingForAFrameRepaintsNothing()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FrameCounter counter(window);
    PaintCounter painted;
    window.installEventFilter(&painted);
    SliceTimer slices(window, SliceTimer::Pace::AfterFrame);

    QList<int> frames;
    recordFramesAtEachSlice(slices, counter, frames);
    QTRY_COMPARE(frames.size(), slicesWanted);
    QCOMPARE_GT(frames.back(), frames.front());
    QCOMPARE(painted.paints, 0);
}

// A slice waiting for its frame is called off by stop(): the frame comes, the slice does not.
void TestSliceTimer::noSliceComesAfterStop()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FrameCounter counter(window);
    SliceTimer slices(window, SliceTimer::Pace::AfterFrame);
    int due = 0;
    connect(&slices, &SliceTimer::due, &slices, [&] {
        ++due;
        slices.sliceDone();
        slices.stop();
    });
    slices.start();
    QTRY_COMPARE(due, 1);
    const int framesBefore = counter.frames;
    window.windowHandle()->requestUpdate();
    QTRY_VERIFY(counter.frames > framesBefore);
    QCoreApplication::processEvents();
    QCOMPARE(due, 1);
    QVERIFY(!slices.isActive());
}

BRINDEL_COMPONENT_TEST_MAIN(TestSliceTimer)
#include "tst_slicetimer.moc"
