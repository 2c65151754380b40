// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/BarFaces.h"
#include "components/chart/ChartAxis.h"
#include "components/chart/ChartGeometry.h"
#include "components/chart/TickLabels.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Feeds hand-made inputs to the chart's calculation classes and compares the results with numbers
// that can be worked out on paper. Apart from the set-up and the last test, slots come in pairs:
// the _data slot fills a table, and the slot of the same name runs once per row on objects of its
// own. No state passes between slots except the default locale, set before the first table is
// filled. Ranges without a usable span recur in the tables, because the axis has to answer them
// with a defined value and not with the result of a division by zero.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The chart's arithmetic, apart from any widget: where the plot area lies, how the axes map data
// to pixels, where ticks and grid lines go, the tick labels' texts and the faces of a bar.
class TestChartGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plotArea_data();
    void plotArea();
    void toPixel_data();
    void toPixel();
    void toDataDelta_data();
    void toDataDelta();
    void gridLines_data();
    void gridLines();
    void tickStep_data();
    void tickStep();
    void positionsStayBounded_data();
    void positionsStayBounded();
    void yDecimals_data();
    void yDecimals();
    void labelTexts_data();
    void labelTexts();
    void depthOffset_data();
    void depthOffset();
    void obtuseAngleMovesSideFaceLeft();
};

// Qt Test runs this once, before the first data slot. The order matters because labelTexts_data
// already calls the label functions while it fills its table, so the locale has to be in place by
// then.
void TestChartGeometry::initTestCase()
{
    // Labels must keep the point even where the decimal separator is a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// The rows imply margins of 40 pixels at the left and bottom and 20 at the top and right: 1008 -
// 20 = 988 and 326 - 40 = 286. A QRect made from two points contains both of them, so column 988
// and row 286 still belong to the plot area.
void TestChartGeometry::plotArea_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QRect>("plot");

    QTest::newRow("demonstration size")
        << QSize(1008, 326) << QRect(QPoint(40, 20), QPoint(988, 286));
    QTest::newRow("minimum size") << QSize(140, 80) << QRect(QPoint(40, 20), QPoint(120, 40));
    // The right edge would be 30 - 20 = 10, left of the left edge at 40, and the bottom would be
    // negative. The area shrinks to the single pixel (40, 20) and does not turn inside out.
    QTest::newRow("smaller than margins") << QSize(30, 10) << QRect(QPoint(40, 20), QPoint(40, 20));
}

void TestChartGeometry::plotArea()
{
    QFETCH(QSize, widgetSize);
    QFETCH(QRect, plot);
    // The data ranges 0 to 1 are arbitrary here; the rows vary only the widget size.
    QCOMPARE(ChartGeometry(widgetSize, 0, 1, 0, 1).plotArea(), plot);
}

// The expected pixel is first + (value - low) / (high - low) * (last - first), rounded to the
// nearest. The first pixel may be the larger one, so the same formula serves y, whose rows count
// downwards. A range without a usable span and a NaN value both give the first pixel, and results
// too far out stop at plus or minus pixelLimit.
void TestChartGeometry::toPixel_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("firstPixel");
    QTest::addColumn<int>("lastPixel");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");

    // x of the demonstration: 948 pixels for 17 units.
    QTest::newRow("x lower end on left edge") << -4.0 << 13.0 << 40 << 988 << -4.0 << 40;
    QTest::newRow("x upper end on right edge") << -4.0 << 13.0 << 40 << 988 << 13.0 << 988;
    // 4 units from the lower end: 40 + 4 * 948 / 17 = 263.06.
    QTest::newRow("x 0 rounds 263.06 down") << -4.0 << 13.0 << 40 << 988 << 0.0 << 263;
    QTest::newRow("x 0.6 rounds 296.52 up") << -4.0 << 13.0 << 40 << 988 << 0.6 << 297;
    // Values outside the range are extrapolated, not held at the edge of the plot: 40 - 55.76 =
    // -15.76, which rounds to -16.
    QTest::newRow("x left of range") << -4.0 << 13.0 << 40 << 988 << -5.0 << -16;
    // y of the demonstration: the lower end at the bottom, 13.3 pixels per unit.
    QTest::newRow("y lower end on bottom edge") << -1.0 << 19.0 << 286 << 20 << -1.0 << 286;
    QTest::newRow("y upper end on top edge") << -1.0 << 19.0 << 286 << 20 << 19.0 << 20;
    QTest::newRow("y 0 rounds 272.7 up") << -1.0 << 19.0 << 286 << 20 << 0.0 << 273;
    QTest::newRow("y 10 rounds 139.7") << -1.0 << 19.0 << 286 << 20 << 10.0 << 140;
    QTest::newRow("half a pixel rounds away from the start") << 0.0 << 2.0 << 0 << 1 << 1.0 << 1;
    // (2 - 10) / (0 - 10) = 0.8, so a reversed range maps like any other, although gridLines
    // returns nothing for it.
    QTest::newRow("reversed range") << 10.0 << 0.0 << 0 << 100 << 2.0 << 80;
    // high - low would be 2e308, more than a double can hold. Subtracting the ends directly would
    // give infinity and lose the middle at 50.
    QTest::newRow("range over all doubles") << -1e308 << 1e308 << 0 << 100 << 0.0 << 50;
    QTest::newRow("zero span") << 5.0 << 5.0 << 40 << 988 << 5.0 << 40;
    QTest::newRow("single pixel") << 0.0 << 1.0 << 40 << 40 << 1.0 << 40;
    QTest::newRow("infinite end") << 0.0 << infinity << 40 << 988 << 1.0 << 40;
    QTest::newRow("NaN end") << notANumber << 1.0 << 40 << 988 << 1.0 << 40;
    QTest::newRow("NaN value") << 0.0 << 1.0 << 40 << 988 << notANumber << 40;
    QTest::newRow("huge value clamped")
        << 0.0 << 1.0 << 40 << 988 << 1e300 << ChartAxis::pixelLimit;
    // On this axis growing values mean falling pixels, 286 down to 20, so plus infinity ends at
    // the negative limit.
    QTest::newRow("infinite value clamped")
        << 0.0 << 1.0 << 286 << 20 << infinity << -ChartAxis::pixelLimit;
    QTest::newRow("tiny range puts ordinary values far out")
        << 0.0 << 1e-300 << 40 << 988 << -1.0 << -ChartAxis::pixelLimit;
}

void TestChartGeometry::toPixel()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, firstPixel);
    QFETCH(int, lastPixel);
    QFETCH(double, value);
    QFETCH(int, pixel);
    QCOMPARE(ChartAxis(low, high, firstPixel, lastPixel).toPixel(value), pixel);
}

// Turns a distance in pixels into a distance in data units by the axis's scale; where the axis
// starts plays no part. 474 pixels to the left are -474 * 17 / 948 = -8.5. Where the span or the
// pixel length is 0, or an end is NaN, the answer is 0.
void TestChartGeometry::toDataDelta_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("firstPixel");
    QTest::addColumn<int>("lastPixel");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("delta");

    QTest::newRow("whole x axis") << -4.0 << 13.0 << 40 << 988 << 948 << 17.0;
    QTest::newRow("x to the left") << -4.0 << 13.0 << 40 << 988 << -474 << -8.5;
    // The axis length is 20 - 286 = -266 pixels, so 133 pixels down are 20 * 133 / -266 = -10.
    QTest::newRow("y downwards is down the range") << -1.0 << 19.0 << 286 << 20 << 133 << -10.0;
    QTest::newRow("zero span") << 3.0 << 3.0 << 40 << 988 << 100 << 0.0;
    QTest::newRow("NaN end") << notANumber << 3.0 << 40 << 988 << 100 << 0.0;
    QTest::newRow("single pixel") << 0.0 << 1.0 << 40 << 40 << 100 << 0.0;
    // A span that overflowed to infinity, multiplied by 0 pixels, would be NaN; no move has to
    // stay exactly 0.
    QTest::newRow("no move over all doubles") << -1e308 << 1e308 << 0 << 100 << 0 << 0.0;
}

void TestChartGeometry::toDataDelta()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, firstPixel);
    QFETCH(int, lastPixel);
    QFETCH(int, pixels);
    QFETCH(double, delta);
    QCOMPARE(ChartAxis(low, high, firstPixel, lastPixel).toDataDelta(pixels), delta);
}

// Lines stand on multiples of the spacing counted from 0, not from the lower end, and the range is
// half open: a line may stand on low but not on high. The list is empty when the range is
// reversed, has no span or has an infinite end, and when neighbouring lines would be closer than 2
// pixels.
void TestChartGeometry::gridLines_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QList<double>>("lines");

    QTest::newRow("demonstration x")
        << -4.0 << 13.0 << 1.0 << 948
        << QList<double>{-4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("demonstration y") << -1.0 << 19.0 << 50.0 << 266 << QList<double>{0};
    QTest::newRow("first multiple not below lower end")
        << 0.5 << 3.5 << 1.0 << 300 << QList<double>{1, 2, 3};
    QTest::newRow("lower end on a multiple")
        << -50.0 << 120.0 << 50.0 << 266 << QList<double>{-50, 0, 50, 100};
    QTest::newRow("upper end excluded") << 0.0 << 100.0 << 50.0 << 266 << QList<double>{0, 50};
    QTest::newRow("no multiple inside") << 0.2 << 0.8 << 1.0 << 266 << QList<double>{};
    QTest::newRow("reversed range") << 13.0 << -4.0 << 1.0 << 948 << QList<double>{};
    QTest::newRow("closer than 2 pixels") << 0.0 << 1000.0 << 1.0 << 948 << QList<double>{};
    QTest::newRow("2 pixels apart") << 0.0 << 4.0 << 1.0 << 8 << QList<double>{0, 1, 2, 3};
    QTest::newRow("zero span") << 7.0 << 7.0 << 1.0 << 948 << QList<double>{};
    QTest::newRow("infinite end") << -infinity << 7.0 << 1.0 << 948 << QList<double>{};
}

void TestChartGeometry::gridLines()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, spacing);
    QFETCH(int, pixels);
    QFETCH(QList<double>, lines);
    QCOMPARE(ChartAxis(low, high, 0, pixels).gridLines(spacing), lines);
}

// The expected step is the smallest of 1, 2 or 5 times a power of ten that keeps ticks at least
// minimumPixelSpacing apart and is not below minimumStep. If it would leave fewer than three
// ticks, a smaller step is taken in spite of both minimums. An axis without a usable span gets 0.
void TestChartGeometry::tickStep_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("minimumPixelSpacing");
    QTest::addColumn<double>("minimumStep");
    QTest::addColumn<double>("step");

    QTest::newRow("demonstration x") << -4.0 << 13.0 << 948 << 30.0 << 1.0 << 1.0;
    // 266 pixels for 20 units are 13.3 per unit, so 20 pixels take 1.5 units and the next step up
    // is 2.
    QTest::newRow("demonstration y") << -1.0 << 19.0 << 266 << 20.0 << 0.0 << 2.0;
    QTest::newRow("spacing asks for 5") << 0.0 << 100.0 << 266 << 10.0 << 0.0 << 5.0;
    QTest::newRow("spacing asks for 10") << 0.0 << 100.0 << 266 << 20.0 << 0.0 << 10.0;
    // Step 1 would put ticks at 0 and 1 only; 0.5 adds the third.
    QTest::newRow("narrow x goes below its minimum") << 0.0 << 1.0 << 948 << 30.0 << 1.0 << 0.5;
    // 40 pixels are 66.7 units, so the spacing asks for 100, with ticks at 0 and 100 only. Step 50
    // puts them just 30 pixels apart but gives three.
    QTest::newRow("three ticks over spacing") << 0.0 << 100.0 << 60 << 40.0 << 0.0 << 50.0;
    QTest::newRow("small fractions") << 0.0 << 0.003 << 266 << 20.0 << 0.0 << 0.0005;
    QTest::newRow("large numbers") << 0.0 << 3e12 << 948 << 30.0 << 1.0 << 1e11;
    QTest::newRow("zero span") << 1.0 << 1.0 << 948 << 30.0 << 1.0 << 0.0;
    QTest::newRow("infinite end") << 0.0 << infinity << 948 << 30.0 << 1.0 << 0.0;
}

void TestChartGeometry::tickStep()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, pixels);
    QFETCH(double, minimumPixelSpacing);
    QFETCH(double, minimumStep);
    QFETCH(double, step);

    const ChartAxis axis(low, high, 0, pixels);
    const double chosen = axis.tickStep(minimumPixelSpacing, minimumStep);
    QCOMPARE(chosen, step);
    // A step of 0 stands for no ticks, so there is nothing to look at. Otherwise the count is
    // checked first, because first() and last() need a list that is not empty. Unlike grid lines,
    // ticks may stand on the upper end: 0 to 1 in steps of 0.5 reaches three only with 1 included.
    if (step > 0) {
        const QList<double> ticks = axis.ticks(chosen);
        QVERIFY2(ticks.size() >= 3, qPrintable(QString::number(ticks.size())));
        QVERIFY(ticks.first() >= std::min(low, high) && ticks.last() <= std::max(low, high));
    }
}

// However wide, narrow or broken the range, no axis asks for more positions than pixels, and
// every position converts to a pixel the painter can handle.
void TestChartGeometry::positionsStayBounded_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("zero span") << 3.0 << 3.0;
    QTest::newRow("reversed") << 19.0 << -1.0;
    QTest::newRow("huge") << -1e300 << 1e300;
    QTest::newRow("all doubles") << -1.7e308 << 1.7e308;
    QTest::newRow("narrow far from zero") << 1e15 << 1e15 + 1;
    // Hardly any double lies between these ends. Adding a small step can leave a value unchanged,
    // and a loop that counts by adding would then never arrive.
    QTest::newRow("narrow beyond integer precision") << 1e300 << 1.0000000000000002e300;
    QTest::newRow("tiny") << 0.0 << 1e-300;
    // The upper end is the smallest positive double; divided by 2 or more it becomes 0, so a scale
    // or step derived from it can vanish.
    QTest::newRow("denormal") << 0.0 << 5e-324;
    QTest::newRow("infinite") << -infinity << infinity;
    QTest::newRow("NaN") << notANumber << 1.0;
}

void TestChartGeometry::positionsStayBounded()
{
    QFETCH(double, low);
    QFETCH(double, high);

    // An axis of n pixels has n + 1 positions when both end pixels count, which is the bound used
    // below. The lengths 0, 1 and 2 leave no room for the 20-pixel spacing asked for.
    for (int pixels : {0, 1, 2, 80, 948}) {
        const ChartAxis axis(low, high, 0, pixels);
        for (double minimumStep : {0.0, 1.0}) {
            const double step = axis.tickStep(20.0, minimumStep);
            QVERIFY(std::isfinite(step) && step >= 0.0);
            // The step goes in as it came, 0 included, so ticks and shortTicks must cope with
            // that. The grid spacing stays at 1.0 data unit whatever the range; between -1e300 and
            // 1e300 only the limit on closeness keeps that list short.
            for (const QList<double>& positions :
                 {axis.ticks(step), axis.shortTicks(step), axis.gridLines(1.0)}) {
                QVERIFY(positions.size() <= pixels + 1);
                for (double position : positions)
                    QVERIFY(std::abs(axis.toPixel(position)) <= ChartAxis::pixelLimit);
            }
        }
    }
}

// The rows fit 2 minus the rounded base-10 logarithm of the span, but at least 0. Span 20 has
// logarithm 1.30, rounded 1, which leaves 1 decimal; span 99 has 1.996, rounded 2, which leaves
// none; span 0.01 has -2, which gives 4.
void TestChartGeometry::yDecimals_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<bool>("exponent");
    QTest::addColumn<int>("decimals");

    QTest::newRow("demonstration span 20") << 20.0 << false << 1;
    QTest::newRow("span 100") << 100.0 << false << 0;
    QTest::newRow("span 99") << 99.0 << false << 0;
    QTest::newRow("span 999999") << 999999.0 << false << 0;
    // Both limits belong to the exponent form: 1e6 and 0.0001 use it, while 999999 and 0.00011 do
    // not. An empty optional is how yDecimals reports that form.
    QTest::newRow("span 1e6") << 1e6 << true << 0;
    QTest::newRow("span 0.0001") << 0.0001 << true << 0;
    QTest::newRow("span 0.00011") << 0.00011 << false << 6;
    QTest::newRow("span 0.5") << 0.5 << false << 2;
    QTest::newRow("span 1") << 1.0 << false << 2;
    QTest::newRow("span 5") << 5.0 << false << 1;
    QTest::newRow("span 0.01") << 0.01 << false << 4;
    QTest::newRow("zero span") << 0.0 << true << 0;
    QTest::newRow("negative span counts by size") << -20.0 << false << 1;
    QTest::newRow("infinite span") << infinity << true << 0;
    QTest::newRow("NaN span") << notANumber << true << 0;
}

void TestChartGeometry::yDecimals()
{
    QFETCH(double, span);
    QFETCH(bool, exponent);
    QFETCH(int, decimals);

    const std::optional<int> chosen = TickLabels::yDecimals(span);
    QCOMPARE(!chosen.has_value(), exponent);
    // In rows with the exponent form the decimals column is only a filler and is not compared.
    if (chosen)
        QCOMPARE(*chosen, decimals);
}

// The label functions run here, while the table is filled; the test slot merely compares the
// finished texts.
void TestChartGeometry::labelTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    QTest::newRow("x whole") << TickLabels::xLabel(3.0) << "3";
    QTest::newRow("x negative") << TickLabels::xLabel(-4.0) << "-4";
    // Rounding can leave a computed tick slightly beside a whole number. 5e-7 off still counts as
    // whole, whereas 1e-5 off in the next row does not, and such a position gets an empty text.
    QTest::newRow("x near whole") << TickLabels::xLabel(2.9999995) << "3";
    QTest::newRow("x off whole") << TickLabels::xLabel(2.99999) << "";
    QTest::newRow("x half") << TickLabels::xLabel(0.5) << "";
    QTest::newRow("x negative zero") << TickLabels::xLabel(-0.0) << "0";
    QTest::newRow("x NaN") << TickLabels::xLabel(notANumber) << "";
    // The second argument is the span, not a limit. It fixes the decimals as in yDecimals, so that
    // all labels of an axis look alike: span 20 means one decimal, and 2 becomes 2.0.
    QTest::newRow("y one decimal") << TickLabels::yLabel(2.0, 20.0) << "2.0";
    QTest::newRow("y negative zero") << TickLabels::yLabel(-0.0, 20.0) << "0.0";
    QTest::newRow("y no decimals") << TickLabels::yLabel(150.0, 300.0) << "150";
    QTest::newRow("y two decimals") << TickLabels::yLabel(0.25, 0.5) << "0.25";
    QTest::newRow("y exponent for wide span") << TickLabels::yLabel(2.5e6, 1e7) << "2.50e+06";
    QTest::newRow("y exponent for narrow span") << TickLabels::yLabel(1.5e-5, 5e-5) << "1.50e-05";
}

void TestChartGeometry::labelTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(label, expected);
}

// The offset is depth * cos(angle) to the right and depth * sin(angle) up, rounded: 20 * cos 30° =
// 17.3 and 20 * sin 30° = 10. The y part is negative because pixel rows count downwards.
void TestChartGeometry::depthOffset_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("demonstration bars") << 20 << 30 << QPoint(17, -10);
    QTest::newRow("straight right") << 20 << 0 << QPoint(20, 0);
    QTest::newRow("straight up") << 20 << 90 << QPoint(0, -20);
    QTest::newRow("up to the left") << 20 << 150 << QPoint(-17, -10);
    QTest::newRow("straight left") << 20 << 180 << QPoint(-20, 0);
    QTest::newRow("no depth") << 0 << 30 << QPoint(0, 0);
    QTest::newRow("huge depth clamped")
        << std::numeric_limits<int>::max() << 0 << QPoint(ChartAxis::pixelLimit, 0);
}

void TestChartGeometry::depthOffset()
{
    QFETCH(int, depth);
    QFETCH(int, angle);
    QFETCH(QPoint, offset);
    QCOMPARE(BarFaces::depthOffset(depth, angle), offset);
}

// Above 90 degrees the back of the bar lies left of its front, so the side face has to be drawn at
// the left edge. Both bars share every value but the angle; 30 and 150 degrees give the mirrored
// offsets (17, -10) and (-17, -10).
void TestChartGeometry::obtuseAngleMovesSideFaceLeft()
{
    // 1 pixel per unit, x -30 on column 40 and y -10 on row 20.
    const ChartGeometry geometry(QSize(160, 160), -30, 70, -110, -10);
    const BarFaces acute(geometry, {-20, -90, -10, -70, 20, 30, Qt::black, Qt::red});
    const BarFaces obtuse(geometry, {-20, -90, -10, -70, 20, 150, Qt::black, Qt::red});

    // x -20 is 10 units right of -30, hence column 50; y -70 is 60 units below -10, hence row 80.
    // Depth and angle have no influence on the front face.
    QCOMPARE(acute.frontFace(), QRect(QPoint(50, 80), QPoint(60, 100)));
    QCOMPARE(obtuse.frontFace(), acute.frontFace());
    QCOMPARE(acute.topFace(),
             QPolygon({QPoint(50, 80), QPoint(67, 70), QPoint(77, 70), QPoint(60, 80)}));
    QCOMPARE(acute.sideFace(),
             QPolygon({QPoint(77, 70), QPoint(60, 80), QPoint(60, 100), QPoint(77, 90)}));
    // Polygons compare point by point, so the order of corners counts as well. The obtuse top face
    // starts at the right front corner, the acute one at the left, and the other corners follow as
    // in a mirror.
    QCOMPARE(obtuse.topFace(),
             QPolygon({QPoint(60, 80), QPoint(43, 70), QPoint(33, 70), QPoint(50, 80)}));
    QCOMPARE(obtuse.sideFace(),
             QPolygon({QPoint(33, 70), QPoint(50, 80), QPoint(50, 100), QPoint(33, 90)}));
}

// This main starts only a QCoreApplication, so no slot here may create a widget.
QTEST_GUILESS_MAIN(TestChartGeometry)
#include "tst_chartgeometry.moc"
