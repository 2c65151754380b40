// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BoxPlacement.h"

#include <QTest>

#include <optional>

// Runs placeLeavingInSight over a table of rectangles and compares the corner it picks with the
// expected one. A row gives the window, the part to keep in sight, the box size and the screen; an
// empty optional stands for no fitting place. When a place is found, two more checks follow: the
// box misses the kept part and lies wholly on the screen.
class TestBoxPlacement : public QObject
{
    Q_OBJECT

private slots:
    void leavesThePartInSight_data();
    void leavesThePartInSight();
};

// The main window at its design size on a 1280 × 1024 screen, its frame 25 pixels high at the
// top and 1 pixel elsewhere; step 4's first box 644 × 96 with its frame.
void TestBoxPlacement::leavesThePartInSight_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<std::optional<QPoint>>("place");

    const QRect screen(0, 0, 1280, 1024);
    const QRect window(100, 50, 953, 606);
    const QRect table2(101, 382, 545, 233);
    const QSize box(644, 96);
    // x centres the box on the window, 100 + (953 - 644) / 2 = 254 in whole pixels; y keeps 4
    // pixels free above the part, 382 - 4 - 96 = 282.
    QTest::newRow("above the table, across the window's middle")
        << window << table2 << box << screen << std::optional(QPoint(254, 282));
    QTest::newRow("below a part with no room above it")
        << window << QRect(101, 90, 545, 233) << box << screen
        << std::optional(QPoint(254, 327));
    QTest::newRow("a box taller than the room the window has: above it, over the window's edge")
        << window << table2 << QSize(644, 340) << screen << std::optional(QPoint(254, 38));
    // Above, the box would start at 60 - 4 - 96 = -40; below, at 960 + 4 = 964, it would end past
    // 1000.
    QTest::newRow("nowhere on the screen: the toolkit's own place")
        << window << QRect(101, 60, 545, 900) << box << QRect(0, 0, 1280, 1000)
        << std::optional<QPoint>();
    // Centring gives x = 1054, so the box is pulled back to 1280 - 644 = 636.
    QTest::newRow("a window at the screen's right edge: the box within the screen")
        << QRect(900, 50, 953, 606) << QRect(901, 382, 545, 233) << box << screen
        << std::optional(QPoint(636, 282));
    QTest::newRow("the page: the window is the screen")
        << QRect(0, 0, 951, 580) << QRect(0, 307, 545, 232) << QSize(644, 96)
        << QRect(0, 0, 951, 580) << std::optional(QPoint(153, 207));
}

void TestBoxPlacement::leavesThePartInSight()
{
    QFETCH(QRect, window);
    QFETCH(QRect, kept);
    QFETCH(QSize, box);
    QFETCH(QRect, screen);
    QFETCH(std::optional<QPoint>, place);

    const std::optional<QPoint> placed = placeLeavingInSight(window, kept, box, screen);
    QCOMPARE(placed, place);
    if (placed) {
        const QRect shown(*placed, box);
        QVERIFY(!shown.intersects(kept));
        QVERIFY(screen.contains(shown));
    }
}

QTEST_GUILESS_MAIN(TestBoxPlacement)
#include "tst_boxplacement.moc"
