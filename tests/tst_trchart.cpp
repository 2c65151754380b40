#include "BarFaces.h"
#include "BrindelTestMain.h"
#include "ChartAxis.h"
#include "ChartGeometry.h"
#include "PixelFont.h"
#include "TRChart.h"
#include "TickLabels.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
const QSize ChartSize(1008, 326);
const QColor Silver(192, 192, 192);

// The population the demonstration charts: bar k stands at x = k with the k-th fitness.
const QList<double> ExampleHeights{10, 14, 10, 5, 12, 4, 8, 7};
const QList<QColor> ExampleFills{
    Qt::white,           Qt::blue,  QColor(0, 255, 0), Qt::yellow,
    QColor(0, 128, 128), Qt::white, Qt::blue,          QColor(0, 255, 0)};

void addExampleBars(TRChart& chart)
{
    chart.ClearItems();
    chart.SetOutlineColor(Qt::black);
    for (int k = 1; k <= ExampleHeights.size(); ++k) {
        chart.SetFillColor(ExampleFills[k - 1]);
        chart.AddBar(k - 0.4, 0.0, k + 0.4, ExampleHeights[k - 1], 20, 30);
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
    chart.SetXRange(-4, 13);
    chart.SetYRange(-1, 19);
    chart.SetXTitle("Index");
    chart.SetYTitle("Fitness");
    addExampleBars(chart);
}

QImage rendered(TRChart& chart)
{
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    chart.render(&image);
    return image;
}

ChartGeometry geometryOf(const TRChart& chart)
{
    return ChartGeometry(chart.size(), chart.XLow(), chart.XHigh(), chart.YLow(), chart.YHigh());
}

QRect frontOfExampleBar(const ChartGeometry& geometry, int k)
{
    return QRect(QPoint(geometry.toPixelX(k - 0.4), geometry.toPixelY(ExampleHeights[k - 1])),
                 QPoint(geometry.toPixelX(k + 0.4), geometry.toPixelY(0.0)));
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

class TestTRChart : public QObject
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
    void addBarKeepsSettingsAndClampsAngle();
    void clearItemsEmptiesList();
    void minimumSize();

    void exampleBarsShowTheirFaces();
    void exampleFrameMarginsAndGrid();
    void barBelowRangeIsCutAtBottomEdge();
    void barsPaintNothingOutsideThePlotArea_data();
    void barsPaintNothingOutsideThePlotArea();
    void labelsStandInForMissingMsSansSerif();
    void panningFollowsTheMouse();
    void panningNeedsLeftButtonInPlotArea();
    void cursorShowsWherePanningWorks();
    void degenerateRangesPaint_data();
    void degenerateRangesPaint();
};

void TestTRChart::initTestCase()
{
    // Labels must keep the point even where the decimal separator is a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestTRChart::plotArea_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QRect>("plot");

    QTest::newRow("demonstration size") << ChartSize << QRect(QPoint(40, 20), QPoint(988, 286));
    QTest::newRow("minimum size") << QSize(140, 80) << QRect(QPoint(40, 20), QPoint(120, 40));
    QTest::newRow("smaller than margins") << QSize(30, 10) << QRect(QPoint(40, 20), QPoint(40, 20));
}

void TestTRChart::plotArea()
{
    QFETCH(QSize, widgetSize);
    QFETCH(QRect, plot);
    QCOMPARE(ChartGeometry(widgetSize, 0, 1, 0, 1).plotArea(), plot);
}

void TestTRChart::toPixel_data()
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
    QTest::newRow("x 0 rounds 263.06 down") << -4.0 << 13.0 << 40 << 988 << 0.0 << 263;
    QTest::newRow("x 0.6 rounds 296.52 up") << -4.0 << 13.0 << 40 << 988 << 0.6 << 297;
    QTest::newRow("x left of range") << -4.0 << 13.0 << 40 << 988 << -5.0 << -16;
    // y of the demonstration: the lower end at the bottom, 13.3 pixels per unit.
    QTest::newRow("y lower end on bottom edge") << -1.0 << 19.0 << 286 << 20 << -1.0 << 286;
    QTest::newRow("y upper end on top edge") << -1.0 << 19.0 << 286 << 20 << 19.0 << 20;
    QTest::newRow("y 0 rounds 272.7 up") << -1.0 << 19.0 << 286 << 20 << 0.0 << 273;
    QTest::newRow("y 10 rounds 139.7") << -1.0 << 19.0 << 286 << 20 << 10.0 << 140;
    QTest::newRow("half a pixel rounds away from the start") << 0.0 << 2.0 << 0 << 1 << 1.0 << 1;
    QTest::newRow("reversed range") << 10.0 << 0.0 << 0 << 100 << 2.0 << 80;
    QTest::newRow("range over all doubles") << -1e308 << 1e308 << 0 << 100 << 0.0 << 50;
    QTest::newRow("zero span") << 5.0 << 5.0 << 40 << 988 << 5.0 << 40;
    QTest::newRow("single pixel") << 0.0 << 1.0 << 40 << 40 << 1.0 << 40;
    QTest::newRow("infinite end") << 0.0 << Infinity << 40 << 988 << 1.0 << 40;
    QTest::newRow("NaN end") << NotANumber << 1.0 << 40 << 988 << 1.0 << 40;
    QTest::newRow("NaN value") << 0.0 << 1.0 << 40 << 988 << NotANumber << 40;
    QTest::newRow("huge value clamped")
        << 0.0 << 1.0 << 40 << 988 << 1e300 << ChartAxis::PixelLimit;
    QTest::newRow("infinite value clamped")
        << 0.0 << 1.0 << 286 << 20 << Infinity << -ChartAxis::PixelLimit;
    QTest::newRow("tiny range puts ordinary values far out")
        << 0.0 << 1e-300 << 40 << 988 << -1.0 << -ChartAxis::PixelLimit;
}

void TestTRChart::toPixel()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, firstPixel);
    QFETCH(int, lastPixel);
    QFETCH(double, value);
    QFETCH(int, pixel);
    QCOMPARE(ChartAxis(low, high, firstPixel, lastPixel).toPixel(value), pixel);
}

void TestTRChart::toDataDelta_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("firstPixel");
    QTest::addColumn<int>("lastPixel");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("delta");

    QTest::newRow("whole x axis") << -4.0 << 13.0 << 40 << 988 << 948 << 17.0;
    QTest::newRow("x to the left") << -4.0 << 13.0 << 40 << 988 << -474 << -8.5;
    QTest::newRow("y downwards is down the range") << -1.0 << 19.0 << 286 << 20 << 133 << -10.0;
    QTest::newRow("zero span") << 3.0 << 3.0 << 40 << 988 << 100 << 0.0;
    QTest::newRow("NaN end") << NotANumber << 3.0 << 40 << 988 << 100 << 0.0;
    QTest::newRow("single pixel") << 0.0 << 1.0 << 40 << 40 << 100 << 0.0;
    QTest::newRow("no move over all doubles") << -1e308 << 1e308 << 0 << 100 << 0 << 0.0;
}

void TestTRChart::toDataDelta()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, firstPixel);
    QFETCH(int, lastPixel);
    QFETCH(int, pixels);
    QFETCH(double, delta);
    QCOMPARE(ChartAxis(low, high, firstPixel, lastPixel).toDataDelta(pixels), delta);
}

void TestTRChart::gridLines_data()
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
    QTest::newRow("infinite end") << -Infinity << 7.0 << 1.0 << 948 << QList<double>{};
}

void TestTRChart::gridLines()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, spacing);
    QFETCH(int, pixels);
    QFETCH(QList<double>, lines);
    QCOMPARE(ChartAxis(low, high, 0, pixels).gridLines(spacing), lines);
}

void TestTRChart::tickStep_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("minimumPixelSpacing");
    QTest::addColumn<double>("minimumStep");
    QTest::addColumn<double>("step");

    QTest::newRow("demonstration x") << -4.0 << 13.0 << 948 << 30.0 << 1.0 << 1.0;
    QTest::newRow("demonstration y") << -1.0 << 19.0 << 266 << 20.0 << 0.0 << 2.0;
    QTest::newRow("spacing asks for 5") << 0.0 << 100.0 << 266 << 10.0 << 0.0 << 5.0;
    QTest::newRow("spacing asks for 10") << 0.0 << 100.0 << 266 << 20.0 << 0.0 << 10.0;
    QTest::newRow("narrow x goes below its minimum") << 0.0 << 1.0 << 948 << 30.0 << 1.0 << 0.5;
    QTest::newRow("three ticks over spacing") << 0.0 << 100.0 << 60 << 40.0 << 0.0 << 50.0;
    QTest::newRow("small fractions") << 0.0 << 0.003 << 266 << 20.0 << 0.0 << 0.0005;
    QTest::newRow("large numbers") << 0.0 << 3e12 << 948 << 30.0 << 1.0 << 1e11;
    QTest::newRow("zero span") << 1.0 << 1.0 << 948 << 30.0 << 1.0 << 0.0;
    QTest::newRow("infinite end") << 0.0 << Infinity << 948 << 30.0 << 1.0 << 0.0;
}

void TestTRChart::tickStep()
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
    if (step > 0) {
        const QList<double> ticks = axis.ticks(chosen);
        QVERIFY2(ticks.size() >= 3, qPrintable(QString::number(ticks.size())));
        QVERIFY(ticks.first() >= std::min(low, high) && ticks.last() <= std::max(low, high));
    }
}

// However wide, narrow or broken the range, no axis asks for more positions than pixels, and
// every position converts to a pixel the painter can handle.
void TestTRChart::positionsStayBounded_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("zero span") << 3.0 << 3.0;
    QTest::newRow("reversed") << 19.0 << -1.0;
    QTest::newRow("huge") << -1e300 << 1e300;
    QTest::newRow("all doubles") << -1.7e308 << 1.7e308;
    QTest::newRow("narrow far from zero") << 1e15 << 1e15 + 1;
    QTest::newRow("narrow beyond integer precision") << 1e300 << 1.0000000000000002e300;
    QTest::newRow("tiny") << 0.0 << 1e-300;
    QTest::newRow("denormal") << 0.0 << 5e-324;
    QTest::newRow("infinite") << -Infinity << Infinity;
    QTest::newRow("NaN") << NotANumber << 1.0;
}

void TestTRChart::positionsStayBounded()
{
    QFETCH(double, low);
    QFETCH(double, high);

    for (int pixels : {0, 1, 2, 80, 948}) {
        const ChartAxis axis(low, high, 0, pixels);
        for (double minimumStep : {0.0, 1.0}) {
            const double step = axis.tickStep(20.0, minimumStep);
            QVERIFY(std::isfinite(step) && step >= 0.0);
            for (const QList<double>& positions :
                 {axis.ticks(step), axis.shortTicks(step), axis.gridLines(1.0)}) {
                QVERIFY(positions.size() <= pixels + 1);
                for (double position : positions)
                    QVERIFY(std::abs(axis.toPixel(position)) <= ChartAxis::PixelLimit);
            }
        }
    }
}

void TestTRChart::yDecimals_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<bool>("exponent");
    QTest::addColumn<int>("decimals");

    QTest::newRow("demonstration span 20") << 20.0 << false << 1;
    QTest::newRow("span 100") << 100.0 << false << 0;
    QTest::newRow("span 99") << 99.0 << false << 0;
    QTest::newRow("span 999999") << 999999.0 << false << 0;
    QTest::newRow("span 1e6") << 1e6 << true << 0;
    QTest::newRow("span 0.0001") << 0.0001 << true << 0;
    QTest::newRow("span 0.00011") << 0.00011 << false << 6;
    QTest::newRow("span 0.5") << 0.5 << false << 2;
    QTest::newRow("span 1") << 1.0 << false << 2;
    QTest::newRow("span 5") << 5.0 << false << 1;
    QTest::newRow("span 0.01") << 0.01 << false << 4;
    QTest::newRow("zero span") << 0.0 << true << 0;
    QTest::newRow("negative span counts by size") << -20.0 << false << 1;
    QTest::newRow("infinite span") << Infinity << true << 0;
    QTest::newRow("NaN span") << NotANumber << true << 0;
}

void TestTRChart::yDecimals()
{
    QFETCH(double, span);
    QFETCH(bool, exponent);
    QFETCH(int, decimals);

    const std::optional<int> chosen = TickLabels::yDecimals(span);
    QCOMPARE(!chosen.has_value(), exponent);
    if (chosen)
        QCOMPARE(*chosen, decimals);
}

void TestTRChart::labelTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    QTest::newRow("x whole") << TickLabels::xLabel(3.0) << "3";
    QTest::newRow("x negative") << TickLabels::xLabel(-4.0) << "-4";
    QTest::newRow("x near whole") << TickLabels::xLabel(2.9999995) << "3";
    QTest::newRow("x off whole") << TickLabels::xLabel(2.99999) << "";
    QTest::newRow("x half") << TickLabels::xLabel(0.5) << "";
    QTest::newRow("x negative zero") << TickLabels::xLabel(-0.0) << "0";
    QTest::newRow("x NaN") << TickLabels::xLabel(NotANumber) << "";
    QTest::newRow("y one decimal") << TickLabels::yLabel(2.0, 20.0) << "2.0";
    QTest::newRow("y negative zero") << TickLabels::yLabel(-0.0, 20.0) << "0.0";
    QTest::newRow("y no decimals") << TickLabels::yLabel(150.0, 300.0) << "150";
    QTest::newRow("y two decimals") << TickLabels::yLabel(0.25, 0.5) << "0.25";
    QTest::newRow("y exponent for wide span") << TickLabels::yLabel(2.5e6, 1e7) << "2.50e+06";
    QTest::newRow("y exponent for narrow span") << TickLabels::yLabel(1.5e-5, 5e-5) << "1.50e-05";
}

void TestTRChart::labelTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(label, expected);
}

void TestTRChart::depthOffset_data()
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
        << std::numeric_limits<int>::max() << 0 << QPoint(ChartAxis::PixelLimit, 0);
}

void TestTRChart::depthOffset()
{
    QFETCH(int, depth);
    QFETCH(int, angle);
    QFETCH(QPoint, offset);
    QCOMPARE(BarFaces::depthOffset(depth, angle), offset);
}

void TestTRChart::obtuseAngleMovesSideFaceLeft()
{
    // 1 pixel per unit, x -30 on column 40 and y -10 on row 20.
    const ChartGeometry geometry(QSize(160, 160), -30, 70, -110, -10);
    const BarFaces acute(geometry, {-20, -90, -10, -70, 20, 30, Qt::black, Qt::red});
    const BarFaces obtuse(geometry, {-20, -90, -10, -70, 20, 150, Qt::black, Qt::red});

    QCOMPARE(acute.frontFace(), QRect(QPoint(50, 80), QPoint(60, 100)));
    QCOMPARE(obtuse.frontFace(), acute.frontFace());
    QCOMPARE(acute.topFace(),
             QPolygon({QPoint(50, 80), QPoint(67, 70), QPoint(77, 70), QPoint(60, 80)}));
    QCOMPARE(acute.sideFace(),
             QPolygon({QPoint(77, 70), QPoint(60, 80), QPoint(60, 100), QPoint(77, 90)}));
    QCOMPARE(obtuse.topFace(),
             QPolygon({QPoint(60, 80), QPoint(43, 70), QPoint(33, 70), QPoint(50, 80)}));
    QCOMPARE(obtuse.sideFace(),
             QPolygon({QPoint(33, 70), QPoint(50, 80), QPoint(50, 100), QPoint(33, 90)}));
}

void TestTRChart::addBarKeepsSettingsAndClampsAngle()
{
    TRChart chart;
    chart.SetOutlineColor(Qt::red);
    chart.SetFillColor(Qt::yellow);
    chart.AddBar(2.4, 5, 1.6, -1, 20, -30);
    chart.SetFillColor(Qt::blue);
    chart.AddBar(0, 0, 1, 1, 7, 200);
    chart.AddBar(0, 0, 1, 1, 7, 180);

    const QList<TRChartBarItem>& items = chart.Items();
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
    QCOMPARE(chart.Items().size(), 8);
    chart.ClearItems();
    QVERIFY(chart.Items().isEmpty());
    chart.AddBar(0, 0, 1, 1, 20, 30);
    QCOMPARE(chart.Items().size(), 1);
}

void TestTRChart::minimumSize()
{
    TRChart chart;
    QCOMPARE(chart.minimumSizeHint(), QSize(140, 80));
    QVERIFY(chart.sizeHint().width() >= 140 && chart.sizeHint().height() >= 80);
}

void TestTRChart::exampleBarsShowTheirFaces()
{
    TRChart chart;
    setUpExample(chart);
    const QImage image = rendered(chart);
    const ChartGeometry geometry = geometryOf(chart);
    const QColor black(Qt::black);

    for (int k = 1; k <= 8; ++k) {
        const QString bar = QString("bar %1").arg(k);
        const QColor fill = ExampleFills[k - 1];
        const QRect front = frontOfExampleBar(geometry, k);
        const int left = front.left();
        const int top = front.top();
        const int middleY = front.center().y();

        QVERIFY2(pixel(image, front.center().x() + 5, middleY) == fill, qPrintable(bar));
        QVERIFY2(pixel(image, left, middleY) == black, qPrintable(bar));
        QVERIFY2(pixel(image, front.right(), middleY) == black, qPrintable(bar));
        QVERIFY2(pixel(image, left + 5, top) == black, qPrintable(bar));
        QVERIFY2(pixel(image, left + 5, front.bottom()) == black, qPrintable(bar));
        QVERIFY2(pixel(image, left + 5, front.bottom() + 1) != black, qPrintable(bar));

        // The back edge of the top face runs 17 pixels right of and 10 above the front's top
        // edge; the slanted edge that meets it may end a pixel early, as lines are rasterised.
        QVERIFY2(pixel(image, left + 15, top - 10) != black, qPrintable(bar));
        for (int x = left + 17; x <= front.right() + 10; ++x)
            QVERIFY2(pixel(image, x, top - 10) == black, qPrintable(bar));
        const bool nextCoversBackCorner =
            k < 8 && frontOfExampleBar(geometry, k + 1).top() <= top - 10;
        if (!nextCoversBackCorner) {
            QVERIFY2(pixel(image, front.right() + 17, top - 10) == black, qPrintable(bar));
            QVERIFY2(pixel(image, front.right() + 18, top - 10) != black, qPrintable(bar));
            QVERIFY2(pixel(image, front.right() + 17, top) == black, qPrintable(bar));
            QVERIFY2(pixel(image, front.right() + 18, top) != black, qPrintable(bar));
        }
        QVERIFY2(pixel(image, left + 20, top - 11) == QColor(Qt::white), qPrintable(bar));
        QVERIFY2(pixel(image, left + 20, top - 8) == fill, qPrintable(bar));

        // The side face, where the next bar does not cover it; its bottom edge slants up, so
        // the plot's background shows below it.
        QVERIFY2(pixel(image, front.right() + 8, middleY) == fill, qPrintable(bar));
        const QColor belowSide = pixel(image, front.right() + 8, front.bottom());
        QVERIFY2(belowSide == QColor(Qt::white) || belowSide == Silver, qPrintable(bar));
    }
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
    const int rows = clearOfBars - plot.top() - 1;
    for (int x = -4; x <= 12; ++x) {
        const int column = geometry.toPixelX(x);
        const int silver = countInColumn(image, column, plot.top() + 1, clearOfBars, Silver);
        const int gaps =
            countInColumn(image, column, plot.top() + 1, clearOfBars, x == -4 ? black : white);
        QVERIFY2(silver >= rows / 4 && gaps >= rows / 4 && silver + gaps == rows + 1,
                 qPrintable(QString("x = %1: %2 silver, %3 gaps").arg(x).arg(silver).arg(gaps)));
        const int between = geometry.toPixelX(x + 0.5);
        QCOMPARE(countInColumn(image, between, plot.top() + 1, clearOfBars, white), rows + 1);
    }

    // The one horizontal grid line, at y = 0, left of the bars between two vertical lines.
    const int lineAtZero = geometry.toPixelY(0.0);
    for (int x = geometry.toPixelX(-3.8); x <= geometry.toPixelX(-3.2); ++x) {
        const int silver = countInColumn(image, x, plot.top() + 1, plot.bottom() - 1, Silver);
        QVERIFY(silver <= 1);
        QVERIFY(silver == 0 || pixel(image, x, lineAtZero) == Silver);
    }
    int silverOnZero = 0;
    for (int x = geometry.toPixelX(-3.8); x <= geometry.toPixelX(-3.2); ++x)
        silverOnZero += pixel(image, x, lineAtZero) == Silver;
    QVERIFY(silverOnZero >= 5);

    // The x axis ticks stand below the bottom edge in black.
    QCOMPARE(pixel(image, geometry.toPixelX(1.0), plot.bottom() + 2), black);
    QCOMPARE(pixel(image, plot.left() - 2, geometry.toPixelY(2.0)), black);
}

void TestTRChart::barBelowRangeIsCutAtBottomEdge()
{
    TRChart chart;
    setUpExample(chart);
    chart.SetYRange(5, 19);
    const QImage image = rendered(chart);
    const ChartGeometry geometry = geometryOf(chart);
    const QRect plot = geometry.plotArea();
    const QColor margin = chart.palette().color(QPalette::Button);

    for (int k : {2, 3, 5, 7, 8}) {
        const QRect front = frontOfExampleBar(geometry, k);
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
    chart.ClearItems();
    const QImage withoutBar = rendered(chart);
    chart.SetOutlineColor(Qt::red);
    chart.SetFillColor(Qt::yellow);
    chart.AddBar(corners.left(), corners.top(), corners.right(), corners.bottom(), 20, angle);
    const QImage withBar = rendered(chart);
    const QRect plot = geometryOf(chart).plotArea();

    bool changedInside = false;
    for (int y = 0; y < withBar.height(); ++y) {
        for (int x = 0; x < withBar.width(); ++x) {
            const bool changed = withBar.pixel(x, y) != withoutBar.pixel(x, y);
            if (plot.contains(x, y))
                changedInside = changedInside || changed;
            else
                QVERIFY2(!changed, qPrintable(QString("painted at %1,%2").arg(x).arg(y)));
        }
    }
    QCOMPARE(changedInside, showsInside);
}

void TestTRChart::labelsStandInForMissingMsSansSerif()
{
    if (QFontDatabase::hasFamily("MS Sans Serif"))
        QSKIP("MS Sans Serif is installed");
    // Arial is the nearest stand-in, far narrower than the system's generic sans-serif font.
    QCOMPARE(QFontInfo(PixelFont("MS Sans Serif", 13)).family(),
             QFontInfo(PixelFont("Arial", 13)).family());
}

void TestTRChart::panningFollowsTheMouse()
{
    TRChart chart;
    setUpExample(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QRect blueFront = frontOfExampleBar(geometryOf(chart), 2);
    const double xPerPixel = 17.0 / 948;
    const double yPerPixel = 20.0 / 266;

    const QPoint press(500, 150);
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(&chart, press + QPoint(100, 50));
    QCOMPARE(chart.XLow(), -4 - 100 * xPerPixel);
    QCOMPARE(chart.XHigh(), 13 - 100 * xPerPixel);
    QCOMPARE(chart.YLow(), -1 + 50 * yPerPixel);
    QCOMPARE(chart.YHigh(), 19 + 50 * yPerPixel);

    // Each move counts from the press, not from the move before.
    QTest::mouseMove(&chart, press + QPoint(-30, -20));
    QCOMPARE(chart.XLow(), -4 + 30 * xPerPixel);
    QCOMPARE(chart.YLow(), -1 - 20 * yPerPixel);

    QTest::mouseMove(&chart, press + QPoint(20, 10));
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, press + QPoint(20, 10));
    const QImage image = rendered(chart);
    const QRect moved = blueFront.translated(20, 10);
    QCOMPARE(pixel(image, moved.left() + 3, moved.top() + 3), QColor(Qt::blue));
    QCOMPARE(pixel(image, moved.left() - 1, moved.top() + 3), QColor(Qt::white));
    QCOMPARE(pixel(image, moved.left() + 10, moved.top() - 3), QColor(Qt::blue)); // top face

    // After the release, moving no longer pans.
    const double xLow = chart.XLow();
    QTest::mouseMove(&chart, press + QPoint(200, 50));
    QCOMPARE(chart.XLow(), xLow);
}

void TestTRChart::panningNeedsLeftButtonInPlotArea()
{
    TRChart chart;
    setUpExample(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    const auto drag = [&](Qt::MouseButton button, QPoint from) {
        QTest::mousePress(&chart, button, Qt::NoModifier, from);
        QTest::mouseMove(&chart, from + QPoint(60, 40));
        QTest::mouseRelease(&chart, button, Qt::NoModifier, from + QPoint(60, 40));
    };
    drag(Qt::LeftButton, QPoint(20, 150));   // left margin
    drag(Qt::LeftButton, QPoint(500, 300));  // bottom margin
    drag(Qt::RightButton, QPoint(500, 150)); // plot area, wrong button
    QCOMPARE(chart.XLow(), -4.0);
    QCOMPARE(chart.XHigh(), 13.0);
    QCOMPARE(chart.YLow(), -1.0);
    QCOMPARE(chart.YHigh(), 19.0);

    // A pan over a range that cannot be mapped leaves it as it is.
    chart.SetXRange(2, 2);
    chart.SetYRange(NotANumber, 1);
    drag(Qt::LeftButton, QPoint(500, 150));
    QCOMPARE(chart.XLow(), 2.0);
    QCOMPARE(chart.XHigh(), 2.0);
    QVERIFY(std::isnan(chart.YLow()));
    QCOMPARE(chart.YHigh(), 1.0);
}

void TestTRChart::cursorShowsWherePanningWorks()
{
    TRChart chart;
    setUpExample(chart);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const auto hover = [&](QPoint position) {
        QMouseEvent move(QEvent::MouseMove, position, chart.mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
        return chart.cursor().shape();
    };

    QCOMPARE(hover(QPoint(500, 150)), Qt::OpenHandCursor);
    QCOMPARE(hover(QPoint(40, 20)), Qt::OpenHandCursor); // plot corner, edges included
    QCOMPARE(hover(QPoint(39, 150)), Qt::ArrowCursor);
    QCOMPARE(hover(QPoint(500, 300)), Qt::ArrowCursor);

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
    QTest::newRow("all doubles") << -1.7e308 << 1.7e308 << -1.7e308 << 1.7e308;
    QTest::newRow("narrow far out") << 1e300 << 1.0000000000000002e300 << 1e15 << 1e15 + 1;
    QTest::newRow("tiny") << 0.0 << 1e-300 << 0.0 << 5e-324;
    QTest::newRow("infinite") << -Infinity << Infinity << 0.0 << Infinity;
    QTest::newRow("NaN") << NotANumber << NotANumber << NotANumber << 1.0;
}

void TestTRChart::degenerateRangesPaint()
{
    QFETCH(double, xLow);
    QFETCH(double, xHigh);
    QFETCH(double, yLow);
    QFETCH(double, yHigh);

    TRChart chart;
    setUpExample(chart);
    chart.AddBar(NotANumber, Infinity, -Infinity, 1e300, std::numeric_limits<int>::max(), 45);
    chart.SetXRange(xLow, xHigh);
    chart.SetYRange(yLow, yHigh);
    for (const QSize& size : {ChartSize, QSize(140, 80), QSize(10, 10)}) {
        chart.resize(size);
        const QImage image = rendered(chart);
        QCOMPARE(pixel(image, 0, 0), chart.palette().color(QPalette::Button));
    }

    // The chart is still usable: the example shows again once its ranges are set.
    chart.resize(ChartSize);
    chart.SetXRange(-4, 13);
    chart.SetYRange(-1, 19);
    const QRect front = frontOfExampleBar(geometryOf(chart), 2);
    QCOMPARE(pixel(rendered(chart), front.center().x(), front.center().y()), QColor(Qt::blue));
}

BRINDEL_WIDGET_TEST_MAIN(TestTRChart)
#include "tst_trchart.moc"
