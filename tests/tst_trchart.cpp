// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/ChartGeometry.h"
#include "components/chart/TRChart.h"
#include "components/fonts/PixelFont.h"
#include "tests/support/ComponentTestMain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Checks a chart widget in three ways: by rendering it to an image and comparing pixels, by
// reading back its stored bars, lines and ranges, and by sending it mouse events. The helpers
// build an example chart of eight bars, render it and make a ChartGeometry from the chart's
// present size and ranges, which turns data values into the pixels a test looks at. Such a
// geometry is a snapshot, so it has to be made again once the chart is resized, panned or given
// other ranges. Tests share no chart; one that needs a chart builds its own.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Less 60 pixels of margin each way, this leaves a plot of 948 by 266. The pixel positions and
// divisors written out in the mouse tests hold for this size only.
const QSize ChartSize(1008, 326);
const QColor Silver(192, 192, 192);

// The population the demonstration charts: bar k stands at x = k with the k-th fitness.
const QList<double> ExampleHeights{10, 14, 10, 5, 12, 4, 8, 7};
// Entry k - 1 belongs to bar k. The list has to be as long as ExampleHeights, since the loops run
// over the heights and index both. Bars 1 and 6 are white like the plot, so only their outlines
// set them apart.
const QList<QColor> ExampleFills{
    Qt::white,           Qt::blue,  QColor(0, 255, 0), Qt::yellow,
    QColor(0, 128, 128), Qt::white, Qt::blue,          QColor(0, 255, 0)};

// Replaces the chart's bars with the example's. A bar takes the colours set when it is added, so
// each fill is set before its bar. Bar 3 runs from x = 2.6 to 3.4 and from y = 0 to 10. The last
// fill and the black outline stay set for bars added later.
void addExampleBars(TRChart& chart)
{
    chart.clearItems();
    chart.setOutlineColor(Qt::black);
    for (int k = 1; k <= ExampleHeights.size(); ++k) {
        chart.setFillColor(ExampleFills[k - 1]);
        chart.addBar(k - 0.4, 0.0, k + 0.4, ExampleHeights[k - 1], 20, 30);
    }
}

// The chart as the demonstration shows it, at a fixed size. Window and button face differ, as
// under some desktop palettes, so that margins in the wrong one show.
void setUpExample(TRChart& chart)
{
    QPalette palette = chart.palette();
    palette.setColor(QPalette::Window, QColor(255, 220, 220));
    palette.setColor(QPalette::Button, QColor(220, 220, 255));
    chart.setPalette(palette);
    chart.resize(ChartSize);
    chart.setXRange(-4, 13);
    chart.setYRange(-1, 19);
    chart.setXTitle("Index");
    chart.setYTitle("Fitness");
    addExampleBars(chart);
}

// The image starts out magenta, so a pixel that the chart leaves unpainted matches none of the
// colours the tests expect. The chart need not be shown for this.
QImage rendered(TRChart& chart)
{
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    chart.render(&image);
    return image;
}

ChartGeometry geometryOf(const TRChart& chart)
{
    return ChartGeometry(chart.size(), chart.xLow(), chart.xHigh(), chart.yLow(), chart.yHigh());
}

// Pixel rows grow downwards, so the bar's height gives the top corner and y = 0 the bottom one. A
// QRect made from two points includes both, so right() and bottom() are the column and row on
// which the front's outline lies.
QRect frontOfExampleBar(const ChartGeometry& geometry, int k)
{
    return QRect(QPoint(geometry.toPixelX(k - 0.4), geometry.toPixelY(ExampleHeights[k - 1])),
                 QPoint(geometry.toPixelX(k + 0.4), geometry.toPixelY(0.0)));
}

// How far the top and side faces of a bar of depth 20 at 30 degrees lie behind its front.
const QPoint BackOffset(17, -10);

// What a bar covers: its front face with the top and side faces behind it.
QPolygon silhouette(const QRect& front)
{
    // BackOffset is 20 * cos 30 = 17.3 and 20 * sin 30 = 10, rounded, with up as negative. The
    // polygon goes round the six outer corners from the bottom left; the front's top right corner
    // lies inside and is left out. This order suits only an offset to the right and up.
    return QPolygon({front.bottomLeft(), front.topLeft(), front.topLeft() + BackOffset,
                     front.topRight() + BackOffset, front.bottomRight() + BackOffset,
                     front.bottomRight()});
}

QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

int countInColumn(const QImage& image, int x, int fromY, int toY, const QColor& color)
{
    int count = 0;
    for (int y = fromY; y <= toY; ++y)
        count += pixel(image, x, y) == color;
    return count;
}

} // namespace

// Qt Test finds the private slots through Q_OBJECT and fills a test's rows from the slot with the
// same name and _data at the end.
class TestTRChart : public QObject
{
    Q_OBJECT

private slots:
    void addBarKeepsSettingsAndClampsAngle();
    void clearItemsEmptiesList();
    void minimumSize();

    void exampleBarsShowTheirFaces();
    void exampleFrameMarginsAndGrid();
    void barBelowRangeIsCutAtBottomEdge();
    void barsPaintNothingOutsideThePlotArea_data();
    void barsPaintNothingOutsideThePlotArea();
    void linesRunThroughTheirPoints();
    void designedFacesHaveNarrowStandIns_data();
    void designedFacesHaveNarrowStandIns();
    void panningFollowsTheMouse();
    void panningNeedsLeftButtonInPlotArea();
    void cursorShowsWherePanningWorks();
    void degenerateRangesPaint_data();
    void degenerateRangesPaint();
};

// A bar keeps its corners in the order given, even when the first is to the right of the second
// and above it. It also keeps the colours it was added with: turning the fill blue later leaves
// the first bar yellow. Angles are clamped to 0 ... 180, so -30 becomes 0 and 200 becomes 180,
// while 180 passes unchanged.
void TestTRChart::addBarKeepsSettingsAndClampsAngle()
{
    TRChart chart;
    chart.setOutlineColor(Qt::red);
    chart.setFillColor(Qt::yellow);
    chart.addBar(2.4, 5, 1.6, -1, 20, -30);
    chart.setFillColor(Qt::blue);
    chart.addBar(0, 0, 1, 1, 7, 200);
    chart.addBar(0, 0, 1, 1, 7, 180);

    const QList<TRChartBarItem>& items = chart.items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].x1, 2.4);
    QCOMPARE(items[0].y1, 5.0);
    QCOMPARE(items[0].x2, 1.6);
    QCOMPARE(items[0].y2, -1.0);
    QCOMPARE(items[0].depth, 20);
    QCOMPARE(items[0].angle, 0);
    QCOMPARE(items[0].outline, QColor(Qt::red));
    QCOMPARE(items[0].fill, QColor(Qt::yellow));
    QCOMPARE(items[1].angle, 180);
    QCOMPARE(items[1].fill, QColor(Qt::blue));
    QCOMPARE(items[2].angle, 180);
}

void TestTRChart::clearItemsEmptiesList()
{
    TRChart chart;
    setUpExample(chart);
    QCOMPARE(chart.items().size(), 8);
    chart.clearItems();
    QVERIFY(chart.items().isEmpty());
    chart.addBar(0, 0, 1, 1, 20, 30);
    QCOMPARE(chart.items().size(), 1);
}

void TestTRChart::minimumSize()
{
    TRChart chart;
    QCOMPARE(chart.minimumSizeHint(), QSize(140, 80));
    QVERIFY(chart.sizeHint().width() >= 140 && chart.sizeHint().height() >= 80);
}

// Mismatches are gathered in wrong and reported together at the end, so one run lists each bad
// point with its bar, position and colour instead of stopping at the first.
void TestTRChart::exampleBarsShowTheirFaces()
{
    TRChart chart;
    setUpExample(chart);
    const QImage image = rendered(chart);
    const ChartGeometry geometry = geometryOf(chart);
    const QList<QColor> outline{Qt::black};
    // A point beside a bar may be white or fall on a dot of the grid. Bar k is centred on x = k,
    // where a vertical grid line runs, so the pixel below its middle can be either.
    const QList<QColor> background{Qt::white, Silver};
    QStringList wrong;

    for (int k = 1; k <= ExampleHeights.size(); ++k) {
        const QList<QColor> fill{ExampleFills[k - 1]};
        const auto expect = [&](QPoint point, const QList<QColor>& allowed, const char* where) {
            const QColor found = image.pixelColor(point);
            if (!allowed.contains(found))
                wrong.append(QStringLiteral("bar %1, %2 at (%3, %4): %5")
                                 .arg(k)
                                 .arg(QLatin1String(where))
                                 .arg(point.x())
                                 .arg(point.y())
                                 .arg(found.name()));
        };
        // The back of the side face may lie under a later, taller bar.
        const auto expectUnlessCovered = [&](QPoint point, const QList<QColor>& allowed,
                                             const char* where) {
            // Bars stand 0.2 units apart, about 11 pixels (0.2 * 948 / 17), but a side face
            // reaches 17. So the back edge of bar 1, 10 high, disappears behind bar 2, 14 high,
            // while the back corner of bar 2 stands clear above bar 3. The square round the point
            // allows a pixel for outline and rounding; a point that may be covered is skipped, not
            // checked.
            const QPolygon around(QRect(point - QPoint(1, 1), QSize(3, 3)));
            for (int later = k + 1; later <= ExampleHeights.size(); ++later)
                if (silhouette(frontOfExampleBar(geometry, later)).intersects(around))
                    return;
            expect(point, allowed, where);
        };

        const QRect front = frontOfExampleBar(geometry, k);
        const QPoint middle = front.center();
        const QPoint topMiddle(middle.x(), front.top());

        // The front face covers both its corners: outline on its edges, fill just inside them.
        for (const QPoint& corner :
             {front.topLeft(), front.topRight(), front.bottomLeft(), front.bottomRight()})
            expect(corner, outline, "front corner");
        expect(topMiddle, outline, "front top edge");
        expect(QPoint(middle.x(), front.bottom()), outline, "front bottom edge");
        expect(QPoint(front.left(), middle.y()), outline, "front left edge");
        expect(QPoint(front.right(), middle.y()), outline, "front right edge");
        expect(middle, fill, "front face");
        expect(topMiddle + QPoint(0, 1), fill, "inside front top edge");
        expect(QPoint(middle.x(), front.bottom() - 1), fill, "inside front bottom edge");
        expect(QPoint(front.left() + 1, middle.y()), fill, "inside front left edge");
        expect(QPoint(front.right() - 1, middle.y()), fill, "inside front right edge");
        expect(QPoint(middle.x(), front.bottom() + 1), background, "below front");

        // Top and side faces reach BackOffset behind the front, in the same fill.
        expect(front.topLeft() + BackOffset, outline, "back left corner");
        expect(topMiddle + BackOffset, outline, "top back edge");
        expect(topMiddle + BackOffset - QPoint(0, 1), background, "above top face");
        expect(topMiddle + QPoint(0, -1), fill, "top face by the front");
        // BackOffset / 2 rounds to (9, -5), halfway back on the top face. The same step from the
        // right edge lands 9 pixels out on the side face, just short of the next bar.
        expect(topMiddle + BackOffset / 2, fill, "top face");
        expect(QPoint(front.right() + 1, middle.y()), fill, "side face by the front");
        expect(QPoint(front.right(), middle.y()) + BackOffset / 2, fill, "side face");
        // The side face's bottom edge slants up, so the plot shows below its middle.
        expect(QPoint(front.right() + BackOffset.x() / 2, front.bottom()), background,
               "below side face");
        expectUnlessCovered(front.topRight() + BackOffset, outline, "back right corner");
        expectUnlessCovered(front.topRight() + BackOffset + QPoint(1, 0), background,
                            "right of back corner");
        expectUnlessCovered(QPoint(front.right(), middle.y()) + BackOffset, outline,
                            "side back edge");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestTRChart::exampleFrameMarginsAndGrid()
{
    TRChart chart;
    setUpExample(chart);
    const QImage image = rendered(chart);
    const ChartGeometry geometry = geometryOf(chart);
    const QRect plot = geometry.plotArea();
    const QColor margin = chart.palette().color(QPalette::Button);
    const QColor black(Qt::black);
    const QColor white(Qt::white);

    // Margins on the button face, away from labels and ticks.
    for (const QPoint& point :
         {QPoint(0, 0), QPoint(chart.width() - 1, 0), QPoint(plot.right() + 10, plot.center().y()),
          QPoint(chart.width() - 1, chart.height() - 1), QPoint(2, plot.bottom() + 2)})
        QVERIFY2(pixel(image, point.x(), point.y()) == margin,
                 qPrintable(QString("%1,%2").arg(point.x()).arg(point.y())));

    // The frame, away from the grid lines that cross it.
    const int betweenGridLines = geometry.toPixelX(4.25);
    QCOMPARE(pixel(image, betweenGridLines, plot.top()), black);
    QCOMPARE(pixel(image, betweenGridLines, plot.bottom()), black);
    QCOMPARE(pixel(image, plot.right(), plot.center().y()), black);
    QCOMPARE(pixel(image, betweenGridLines, plot.top() + 1), white);
    QCOMPARE(pixel(image, plot.right() - 1, plot.center().y()), white);
    QCOMPARE(pixel(image, plot.right() + 1, plot.center().y()), margin);

    // Vertical grid lines at -4 ... 12, dotted, checked above the tallest bar; none between.
    const int clearOfBars = geometry.toPixelY(15.5);
    // The tallest bar is 14 high and its top face rises 10 pixels more, about 0.75 units at 13.3
    // pixels each, so y = 15.5 is clear of it. The counts below include both end rows, which makes
    // rows + 1 pixels.
    const int rows = clearOfBars - plot.top() - 1;
    for (int x = -4; x <= 12; ++x) {
        const int column = geometry.toPixelX(x);
        const int silver = countInColumn(image, column, plot.top() + 1, clearOfBars, Silver);
        // At x = -4 the grid line lies on the frame's left edge, so black shows between its dots
        // instead of white.
        const int gaps =
            countInColumn(image, column, plot.top() + 1, clearOfBars, x == -4 ? black : white);
        // Dots and gaps together have to fill the column and each has to take about a quarter of
        // it or more. That rules out a solid line, a missing line and stray colours without fixing
        // the dot pattern.
        QVERIFY2(silver >= rows / 4 && gaps >= rows / 4 && silver + gaps == rows + 1,
                 qPrintable(QString("x = %1: %2 silver, %3 gaps").arg(x).arg(silver).arg(gaps)));
        const int between = geometry.toPixelX(x + 0.5);
        QCOMPARE(countInColumn(image, between, plot.top() + 1, clearOfBars, white), rows + 1);
    }

    // The one horizontal grid line, at y = 0, left of the bars between two vertical lines.
    const int lineAtZero = geometry.toPixelY(0.0);
    // Between x = -3.8 and -3.2 there is no vertical grid line and no bar, as the first bar starts
    // at 0.6. So a column may hold one silver pixel at most, on the row of y = 0.
    for (int x = geometry.toPixelX(-3.8); x <= geometry.toPixelX(-3.2); ++x) {
        const int silver = countInColumn(image, x, plot.top() + 1, plot.bottom() - 1, Silver);
        QVERIFY(silver <= 1);
        QVERIFY(silver == 0 || pixel(image, x, lineAtZero) == Silver);
    }
    int silverOnZero = 0;
    for (int x = geometry.toPixelX(-3.8); x <= geometry.toPixelX(-3.2); ++x)
        silverOnZero += pixel(image, x, lineAtZero) == Silver;
    // The loop over the columns also passes when nothing is silver; this count is what proves that
    // the line is there.
    QVERIFY(silverOnZero >= 5);

    // The x axis ticks stand below the bottom edge in black.
    QCOMPARE(pixel(image, geometry.toPixelX(1.0), plot.bottom() + 2), black);
    QCOMPARE(pixel(image, plot.left() - 2, geometry.toPixelY(2.0)), black);
}

void TestTRChart::barBelowRangeIsCutAtBottomEdge()
{
    TRChart chart;
    setUpExample(chart);
    chart.setYRange(5, 19);
    const QImage image = rendered(chart);
    const ChartGeometry geometry = geometryOf(chart);
    const QRect plot = geometry.plotArea();
    const QColor margin = chart.palette().color(QPalette::Button);

    // Bars 4 and 6, at 5 and 4 high, do not rise above the new lower limit, and bar 1 is white
    // like the plot, so the cut could not be seen in these three.
    for (int k : {2, 3, 5, 7, 8}) {
        const QRect front = frontOfExampleBar(geometry, k);
        // At 266 / 14 = 19 pixels a unit, y = 0 lies about 95 pixels below the plot. toPixelY has
        // to give that row and not pull it up to the edge.
        QVERIFY(front.bottom() > plot.bottom());
        for (int x : {front.left() + 5, front.right() + 8}) {
            QCOMPARE(pixel(image, x, plot.bottom()), ExampleFills[k - 1]);
            for (int y = plot.bottom() + 1; y <= plot.bottom() + 4; ++y)
                QCOMPARE(pixel(image, x, y), margin);
        }
    }
}

void TestTRChart::barsPaintNothingOutsideThePlotArea_data()
{
    // The rectangle only carries two corners. In data units y grows upwards, so top() is the lower
    // y value, and right() is left() plus the width, without the one less that QRect gives.
    QTest::addColumn<QRectF>("corners"); // the bar's front face in data units
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("showsInside");

    // The example's axes: x -4 on the left edge, 13 on the right; y -1 at the bottom, 19 on top.
    QTest::newRow("zero size on the left edge") << QRectF(-4, 5, 0, 0) << 30 << true;
    QTest::newRow("zero size on the right edge") << QRectF(13, 5, 0, 0) << 150 << true;
    QTest::newRow("zero size on the top edge") << QRectF(3, 19, 0, 0) << 30 << true;
    QTest::newRow("zero size on the bottom edge") << QRectF(3, -1, 0, 0) << 30 << true;
    QTest::newRow("zero size in the corner") << QRectF(13, 19, 0, 0) << 30 << true;
    QTest::newRow("across the left edge") << QRectF(-5, 2, 2, 4) << 150 << true;
    QTest::newRow("over the whole plot") << QRectF(-1e7, -1e7, 2e7, 2e7) << 30 << true;
    // At about 56 pixels a unit, x = 1e9 is some 5.6e10 pixels out, more than a 32-bit int holds.
    // The bar has to stay out of sight and not wrap round into the plot.
    QTest::newRow("far right") << QRectF(1e9, 5, 1, 1) << 30 << false;
    QTest::newRow("far below") << QRectF(3, -1e9, 1, 1) << 30 << false;
}

void TestTRChart::barsPaintNothingOutsideThePlotArea()
{
    QFETCH(QRectF, corners);
    QFETCH(int, angle);
    QFETCH(bool, showsInside);

    TRChart chart;
    setUpExample(chart);
    chart.clearItems();
    const QImage withoutBar = rendered(chart);
    chart.setOutlineColor(Qt::red);
    chart.setFillColor(Qt::yellow);
    chart.addBar(corners.left(), corners.top(), corners.right(), corners.bottom(), 20, angle);
    const QImage withBar = rendered(chart);
    const QRect plot = geometryOf(chart).plotArea();

    bool changedInside = false;
    for (int y = 0; y < withBar.height(); ++y) {
        for (int x = 0; x < withBar.width(); ++x) {
            const bool changed = withBar.pixel(x, y) != withoutBar.pixel(x, y);
            // contains counts the plot's edges as inside, so a bar may paint over the frame but
            // not one pixel beyond it.
            if (plot.contains(x, y))
                changedInside = changedInside || changed;
            else
                QVERIFY2(!changed, qPrintable(QString("painted at %1,%2").arg(x).arg(y)));
        }
    }
    // Without this check a bar that is never drawn would pass in the rows that expect to see it.
    QCOMPARE(changedInside, showsInside);
}

// A line runs through its points in its colour, over the bars, and stops at the plot's edges;
// clearing the items clears the lines too.
void TestTRChart::linesRunThroughTheirPoints()
{
    TRChart chart;
    setUpExample(chart);
    const QImage withoutLine = rendered(chart);
    chart.setOutlineColor(Qt::red);
    // From inside the plot far out to its right, through a bar of the example.
    chart.addLine({QPointF(1, 1), QPointF(3, 5), QPointF(1e6, 5)});
    QCOMPARE(chart.lines().size(), 1);
    QCOMPARE(chart.lines().front().color, QColor(Qt::red));
    const QImage withLine = rendered(chart);
    const ChartGeometry geometry = geometryOf(chart);
    const QRect plot = geometry.plotArea();
    // Red over the bars, within a pixel of where each point falls: the line is smoothed.
    const auto redNear = [&withLine](int x, int y) {
        // Looks at the 3 by 3 pixels round the point. The limits accept a red dulled by smoothing
        // but none of the example's fills: white and yellow are strong in red too, but their green
        // is 255.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor colour(withLine.pixel(x + dx, y + dy));
                if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                    return true;
            }
        return false;
    };
    // (2, 3) is halfway along the first stretch and (8, 5) is on the one that heads for x = 1e6,
    // so the line is checked between its points too. Both lie within bars, which the line has to
    // cover.
    for (const QPointF& point : {QPointF(1, 1), QPointF(2, 3), QPointF(3, 5), QPointF(8, 5)})
        QVERIFY(redNear(geometry.toPixelX(point.x()), geometry.toPixelY(point.y())));
    for (int y = 0; y < withLine.height(); ++y)
        for (int x = 0; x < withLine.width(); ++x)
            if (!plot.contains(x, y))
                QVERIFY2(withLine.pixel(x, y) == withoutLine.pixel(x, y),
                         qPrintable(QString("painted at %1,%2").arg(x).arg(y)));
    chart.clearItems();
    QVERIFY(chart.lines().isEmpty());
}

void TestTRChart::designedFacesHaveNarrowStandIns_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("the labels' MS Sans Serif") << "MS Sans Serif";
    QTest::newRow("the main window's Tahoma") << "Tahoma";
}

// Arial's stand-in, far narrower than the system's generic sans-serif font, stands in for the
// designed faces where they are missing; a program that carries its own faces draws with them
// even where the system has the designed one.
void TestTRChart::designedFacesHaveNarrowStandIns()
{
    QFETCH(QString, family);
    if (QFile::exists(QStringLiteral(":/bundled-fonts/LiberationSans-Regular.ttf"))) {
        QCOMPARE(QFontInfo(pixelFont(family, 13)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
        return;
    }
    if (QFontDatabase::hasFamily(family))
        QSKIP("The designed face is installed");
    QCOMPARE(QFontInfo(pixelFont(family, 13)).family(),
             QFontInfo(pixelFont("Arial", 13)).family());
}

void TestTRChart::panningFollowsTheMouse()
{
    TRChart chart;
    setUpExample(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QRect blueFront = frontOfExampleBar(geometryOf(chart), 2);
    // The x range spans 17 units and the y range 20. The plot's pixels are written out here and
    // not taken from ChartGeometry, so the pan is measured against separate figures.
    const double xPerPixel = 17.0 / 948;
    const double yPerPixel = 20.0 / 266;

    const QPoint press(500, 150);
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(&chart, press + QPoint(100, 50));
    // Dragging right moves the bars right, so the x range goes down: 100 pixels are 1.79 units and
    // xLow becomes -5.79. Dragging down raises the y range, as pixel rows grow downwards: 50
    // pixels are 3.76 units and yLow becomes 2.76.
    QCOMPARE(chart.xLow(), -4 - 100 * xPerPixel);
    QCOMPARE(chart.xHigh(), 13 - 100 * xPerPixel);
    QCOMPARE(chart.yLow(), -1 + 50 * yPerPixel);
    QCOMPARE(chart.yHigh(), 19 + 50 * yPerPixel);

    // Each move counts from the press, not from the move before.
    QTest::mouseMove(&chart, press + QPoint(-30, -20));
    // This gives about -3.46; adding the offset to the range already shifted by the first move
    // would give -5.26.
    QCOMPARE(chart.xLow(), -4 + 30 * xPerPixel);
    QCOMPARE(chart.yLow(), -1 - 20 * yPerPixel);

    QTest::mouseMove(&chart, press + QPoint(20, 10));
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, press + QPoint(20, 10));
    const QImage image = rendered(chart);
    const QRect moved = blueFront.translated(20, 10);
    QCOMPARE(pixel(image, moved.left() + 3, moved.top() + 3), QColor(Qt::blue));
    QCOMPARE(pixel(image, moved.left() - 1, moved.top() + 3), QColor(Qt::white));
    QCOMPARE(pixel(image, moved.left() + 10, moved.top() - 3), QColor(Qt::blue)); // top face

    // After the release, moving no longer pans.
    const double xLow = chart.xLow();
    QTest::mouseMove(&chart, press + QPoint(200, 50));
    QCOMPARE(chart.xLow(), xLow);
}

void TestTRChart::panningNeedsLeftButtonInPlotArea()
{
    TRChart chart;
    setUpExample(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // It is the place of the press that decides: the first drag below ends at (80, 190), inside
    // the plot, and still must not move the axes.
    const auto drag = [&](Qt::MouseButton button, QPoint from) {
        QTest::mousePress(&chart, button, Qt::NoModifier, from);
        QTest::mouseMove(&chart, from + QPoint(60, 40));
        QTest::mouseRelease(&chart, button, Qt::NoModifier, from + QPoint(60, 40));
    };
    drag(Qt::LeftButton, QPoint(20, 150));   // left margin
    drag(Qt::LeftButton, QPoint(500, 300));  // bottom margin
    drag(Qt::RightButton, QPoint(500, 150)); // plot area, wrong button
    QCOMPARE(chart.xLow(), -4.0);
    QCOMPARE(chart.xHigh(), 13.0);
    QCOMPARE(chart.yLow(), -1.0);
    QCOMPARE(chart.yHigh(), 19.0);

    // A pan over a range that cannot be mapped leaves it as it is.
    chart.setXRange(2, 2);
    // A y shift worked out from this range would be NaN and would turn yHigh into NaN as well, so
    // yHigh staying at 1 shows that no shift was applied. The zero x span cannot show this, as its
    // shift would be 0.
    chart.setYRange(notANumber, 1);
    drag(Qt::LeftButton, QPoint(500, 150));
    QCOMPARE(chart.xLow(), 2.0);
    QCOMPARE(chart.xHigh(), 2.0);
    QVERIFY(std::isnan(chart.yLow()));
    QCOMPARE(chart.yHigh(), 1.0);
}

void TestTRChart::cursorShowsWherePanningWorks()
{
    TRChart chart;
    setUpExample(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const auto hover = [&](QPoint position) {
        // The event carries no pressed button, and sendEvent delivers it before returning, so the
        // cursor can be read straight afterwards.
        QMouseEvent move(QEvent::MouseMove, position, chart.mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
        return chart.cursor().shape();
    };

    QCOMPARE(hover(QPoint(500, 150)), Qt::OpenHandCursor);
    QCOMPARE(hover(QPoint(40, 20)), Qt::OpenHandCursor); // plot corner, edges included
    // The left margin takes columns 0 to 39, so this is the last pixel before the plot.
    QCOMPARE(hover(QPoint(39, 150)), Qt::ArrowCursor);
    QCOMPARE(hover(QPoint(500, 300)), Qt::ArrowCursor);

    // The closed hand lasts from press to release, through the moves between, and a release inside
    // the plot brings back the open hand without another move.
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(500, 150));
    QCOMPARE(chart.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(&chart, QPoint(510, 150));
    QCOMPARE(chart.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(510, 150));
    QCOMPARE(chart.cursor().shape(), Qt::OpenHandCursor);
}

void TestTRChart::degenerateRangesPaint_data()
{
    QTest::addColumn<double>("xLow");
    QTest::addColumn<double>("xHigh");
    QTest::addColumn<double>("yLow");
    QTest::addColumn<double>("yHigh");

    QTest::newRow("zero spans") << 3.0 << 3.0 << 0.0 << 0.0;
    QTest::newRow("reversed") << 13.0 << -4.0 << 19.0 << -1.0;
    QTest::newRow("huge") << -1e300 << 1e300 << -1e300 << 1e300;
    // Both ends are finite, but their difference of 3.4e308 is beyond the largest double and
    // becomes infinite.
    QTest::newRow("all doubles") << -1.7e308 << 1.7e308 << -1.7e308 << 1.7e308;
    // Adding 1 to 1e300 gives 1e300 again, so stepping through such a range by small amounts would
    // never end. Near 1e15 doubles are 0.125 apart, which leaves only 8 steps across the y range.
    QTest::newRow("narrow far out") << 1e300 << 1.0000000000000002e300 << 1e15 << 1e15 + 1;
    // 5e-324 is the smallest positive double, and dividing a number of pixels by it overflows to
    // infinity.
    QTest::newRow("tiny") << 0.0 << 1e-300 << 0.0 << 5e-324;
    QTest::newRow("infinite") << -infinity << infinity << 0.0 << infinity;
    QTest::newRow("NaN") << notANumber << notANumber << notANumber << 1.0;
}

void TestTRChart::degenerateRangesPaint()
{
    QFETCH(double, xLow);
    QFETCH(double, xHigh);
    QFETCH(double, yLow);
    QFETCH(double, yHigh);

    TRChart chart;
    setUpExample(chart);
    // This bar has no usable place and the greatest depth an int can hold. It stays in the list to
    // the end of the test, where it must not hide bar 2, which was added before it.
    chart.addBar(notANumber, infinity, -infinity, 1e300, std::numeric_limits<int>::max(), 45);
    chart.setXRange(xLow, xHigh);
    chart.setYRange(yLow, yHigh);
    // At 10 by 10 the margins of 60 pixels each way leave no room for a plot at all.
    for (const QSize& size : {ChartSize, QSize(140, 80), QSize(10, 10)}) {
        chart.resize(size);
        const QImage image = rendered(chart);
        QCOMPARE(pixel(image, 0, 0), chart.palette().color(QPalette::Button));
    }

    // The chart is still usable: the example shows again once its ranges are set.
    chart.resize(ChartSize);
    chart.setXRange(-4, 13);
    chart.setYRange(-1, 19);
    const QRect front = frontOfExampleBar(geometryOf(chart), 2);
    QCOMPARE(pixel(rendered(chart), front.center().x(), front.center().y()), QColor(Qt::blue));
}

// The class is defined in a .cpp file, so the code that moc generates for Q_OBJECT is included
// below, after the class is complete.
BRINDEL_COMPONENT_TEST_MAIN(TestTRChart)
#include "tst_trchart.moc"
