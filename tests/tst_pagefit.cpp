// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page/PageFit.h"

#include <QTest>

// Expects the scale that shows the whole window to be the smallest of three numbers: the zoom
// asked for, the page's width over the design's width, and its height over the design's height.
// The slot runs once for each data row, which carries the zoom, the page and the scale wanted.
class TestPageFit : public QObject
{
    Q_OBJECT

private slots:
    void wholeWindowFitsThePage_data();
    void wholeWindowFitsThePage();
};

// The window's design, 951 × 580, on the screens students and teachers have; the page's size in
// its own pixels.
void TestPageFit::wholeWindowFitsThePage_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<double>("scale");

    QTest::newRow("phone upright: as narrow as the page") << 1.0 << QSizeF(390, 844) << 390.0 / 951;
    QTest::newRow("iPad upright") << 1.0 << QSizeF(768, 1024) << 768.0 / 951;
    QTest::newRow("phone across: as low as the page") << 1.0 << QSizeF(844, 390) << 390.0 / 580;
    QTest::newRow("iPad across: as designed") << 1.0 << QSizeF(1024, 768) << 1.0;
    QTest::newRow("projector: as designed, never larger") << 1.0 << QSizeF(1920, 1080) << 1.0;
    // The width would allow 1920 / 951 ≈ 2.02, but the height only 1080 / 580 ≈ 1.86, which is
    // below the zoom of 2 and decides.
    QTest::newRow("projector at twice the design: as large as fits")
        << 2.0 << QSizeF(1920, 1080) << 1080.0 / 580;
    QTest::newRow("exactly the design") << 1.0 << QSizeF(951, 580) << 1.0;
    // The ratios of a page without size would be 0, so the zoom has to come back unchanged.
    QTest::newRow("a page not laid out yet: the zoom") << 1.5 << QSizeF(0, 0) << 1.5;
}

void TestPageFit::wholeWindowFitsThePage()
{
    QFETCH(double, zoom);
    QFETCH(QSizeF, page);
    QFETCH(double, scale);

    QCOMPARE(PageFit::fitting(zoom, page, QSizeF(951, 580)), scale);
}

QTEST_GUILESS_MAIN(TestPageFit)
#include "tst_pagefit.moc"
