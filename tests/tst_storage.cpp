// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/storage/CombSort.h"
#include "components/storage/TMatrix.h"
#include "components/storage/TStringArray.h"
#include "components/storage/TVector.h"

#include <QTest>
#include <array>
#include <random>
#include <utility>
#include <vector>

using Exchanges = std::vector<std::pair<int, int>>;
// Registers both vector types with Qt's metatype system, through which addColumn, newRow and
// QFETCH store and check the data columns below. The alias Exchanges has to exist first: written
// out in the macro, the comma inside std::pair<int, int> would split its argument in two.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(Exchanges)

class TestStorage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with combSortExchanges by the _data suffix and runs the test once
    // for each row, so the two have to be renamed together.
    void combSortExchanges_data();
    void combSortExchanges();
    void stringArrayGuardsItsBounds();
    void vectorGuardsItsBounds();
    void vectorSortsRising();
    void matrixResizeKeepsElements();
    void matrixGuardsItsBounds();
    void matrixDeleteRowKeepsOrder();
    void matrixSortMovesWholeRowsLikeTheKeySort();
    void matrixSortLandsRowsWhereWholeRowExchangesDo();
};

void TestStorage::combSortExchanges_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<Exchanges>("exchanges");
    QTest::addColumn<std::vector<double>>("sorted");

    // The exchanges are positions counted from 1, in the order they must happen, so this row fixes
    // the path of the sort as well as its result. They span 5, 5, 5, 3, 2 and 1 places: {1, 6}
    // brings the 4 to the front in place of a 10, and the closing {7, 8} puts 12 before 14.
    QTest::newRow("population fitness") << std::vector<double>{10, 14, 10, 5, 12, 4, 8, 7}
                                        << Exchanges{{1, 6}, {2, 7}, {3, 8}, {5, 8}, {2, 4}, {7, 8}}
                                        << std::vector<double>{4, 5, 7, 8, 10, 10, 12, 14};
    QTest::newRow("one element") << std::vector<double>{3} << Exchanges{} << std::vector<double>{3};
    QTest::newRow("two reversed") << std::vector<double>{2, 1} << Exchanges{{1, 2}}
                                  << std::vector<double>{1, 2};
    QTest::newRow("equal values never exchanged")
        << std::vector<double>{5, 5, 5} << Exchanges{} << std::vector<double>{5, 5, 5};
}

void TestStorage::combSortExchanges()
{
    QFETCH(std::vector<double>, values);
    QFETCH(Exchanges, exchanges);
    QFETCH(std::vector<double>, sorted);

    Exchanges seen;
    // combSort is given a count and two callbacks but not the values, and its positions start at
    // 1, hence the subtractions. The second callback has to swap as well as record, since later
    // comparisons read the changed values.
    combSort(
        int(values.size()), [&](int i, int j) { return values[i - 1] > values[j - 1]; },
        [&](int i, int j) {
            seen.emplace_back(i, j);
            std::swap(values[i - 1], values[j - 1]);
        });
    QCOMPARE(seen, exchanges);
    QCOMPARE(values, sorted);
}

void TestStorage::stringArrayGuardsItsBounds()
{
    TStringArray texts;
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.get(1), QString());

    QVERIFY(texts.resize(3));
    texts.set(1, "a");
    texts.set(3, "c");
    // With three texts, positions 4 and 0 lie just outside: writing there neither grows the array
    // nor fails, and reading gives an empty string.
    texts.set(4, "beyond");
    texts.set(0, "before");
    QCOMPARE(texts.count(), 3);
    QCOMPARE(texts.get(0), QString());
    QCOMPARE(texts.get(4), QString());

    // A refused size returns false and leaves the count as it was.
    QVERIFY(!texts.resize(0));
    QVERIFY(!texts.resize(-5));
    QCOMPARE(texts.count(), 3);

    // Shrinking must drop the third text, not just lower the count, or growing back would bring
    // the old "c" into view.
    QVERIFY(texts.resize(2));
    QCOMPARE(texts.get(1), QString("a"));
    QVERIFY(texts.resize(3));
    QCOMPARE(texts.get(3), QString()); // grown back empty, "c" is gone

    texts.fill("x");
    QCOMPARE(texts.get(2), QString("x"));
    texts.clearAll();
    QCOMPARE(texts.get(2), QString());
}

void TestStorage::vectorGuardsItsBounds()
{
    TVector vector;
    QCOMPARE(vector.count(), 1);
    QCOMPARE(vector.element(1), 0.0);

    QVERIFY(vector.resize(2));
    vector.SetElement(2, 7.5);
    vector.SetElement(3, 9.0);
    vector.SetElement(-1, 9.0);
    QCOMPARE(vector.element(2), 7.5);
    QCOMPARE(vector.element(3), 0.0);
    QCOMPARE(vector.element(0), 0.0);
    // Subtracting one from the smallest int overflows, so the index has to be checked before it is
    // turned into an offset from 0.
    QCOMPARE(vector.element(std::numeric_limits<int>::min()), 0.0);

    QVERIFY(!vector.resize(0));
    QCOMPARE(vector.count(), 2);
    QVERIFY(vector.resize(4));
    QCOMPARE(vector.element(2), 7.5);
    QCOMPARE(vector.element(4), 0.0);
    // Appending grows the vector by one, from 4 to 5, and the value goes to the new last position;
    // the 7.5 at position 2 must survive the growth.
    vector.append(6.5);
    QCOMPARE(vector.count(), 5);
    QCOMPARE(vector.element(5), 6.5);
    QCOMPARE(vector.element(2), 7.5);
    vector.fill(2.5);
    QCOMPARE(vector.element(4), 2.5);
    vector.zero();
    QCOMPARE(vector.element(1), 0.0);
}

void TestStorage::vectorSortsRising()
{
    TVector vector;
    const std::vector<double> values{10, 14, 10, 5, 12, 4, 8, 7};
    vector.resize(int(values.size()));
    for (int i = 1; i <= 8; ++i)
        vector.SetElement(i, values[std::size_t(i - 1)]);
    // The same eight values as the first row of combSortExchanges_data, here sorted inside the
    // vector; the two tens end at positions 5 and 6.
    vector.SortA();
    const std::vector<double> expected{4, 5, 7, 8, 10, 10, 12, 14};
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(vector.element(i), expected[std::size_t(i - 1)]);
}

void TestStorage::matrixResizeKeepsElements()
{
    TMatrix matrix;
    QCOMPARE(matrix.NrOfColumns(), 1);
    QCOMPARE(matrix.NrOfRows(), 1);
    QVERIFY(matrix.resize(2, 3));
    // Each element encodes its own place: column 2, row 3 holds 10 × 2 + 3 = 23. A resize that
    // kept the numbers but mixed up their places would show at once.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 2; ++column)
            matrix.SetElement(column, row, 10 * column + row);

    QVERIFY(matrix.resize(3, 4)); // more columns and rows
    QCOMPARE(matrix.element(2, 3), 23.0);
    QCOMPARE(matrix.element(1, 1), 11.0);
    QCOMPARE(matrix.element(3, 1), 0.0);
    QCOMPARE(matrix.element(1, 4), 0.0);

    // Column 2 now lies outside and reads as 0.0, although row 2 held 22 there before.
    QVERIFY(matrix.resize(1, 2)); // fewer of both
    QCOMPARE(matrix.element(1, 2), 12.0);
    QCOMPARE(matrix.element(2, 2), 0.0);

    // A dimension of zero is accepted here, where the string array and the vector refuse it, and
    // the other dimension is still taken over. A negative one is refused and the shape stays at 0
    // by 5.
    QVERIFY(matrix.resize(0, 5));
    QCOMPARE(matrix.NrOfColumns(), 0);
    QCOMPARE(matrix.NrOfRows(), 5);
    QVERIFY(!matrix.resize(-1, 2));
    QCOMPARE(matrix.NrOfRows(), 5);
}

void TestStorage::matrixGuardsItsBounds()
{
    TMatrix matrix;
    matrix.resize(2, 2);
    matrix.SetElement(3, 1, 5.0);
    matrix.SetElement(1, 3, 5.0);
    matrix.SetElement(0, 1, 5.0);
    matrix.fill(1.5);
    QCOMPARE(matrix.element(2, 2), 1.5);
    QCOMPARE(matrix.element(3, 1), 0.0);
    QCOMPARE(matrix.element(1, 0), 0.0);
    // Without rows or columns, sorting by column 1 and deleting row 1 have nothing to act on; the
    // row count must stay at 0 and not drop to -1.
    matrix.resize(0, 0);
    QCOMPARE(matrix.element(1, 1), 0.0);
    matrix.SetElement(1, 1, 2.0); // nothing to write into
    matrix.sortRowsBy(1);
    matrix.deleteRow(1);
    QCOMPARE(matrix.NrOfRows(), 0);
}

void TestStorage::matrixDeleteRowKeepsOrder()
{
    TMatrix matrix;
    matrix.resize(2, 4);
    for (int row = 1; row <= 4; ++row) {
        matrix.SetElement(1, row, row);
        matrix.SetElement(2, row, -row);
    }
    // Former rows 3 and 4 move up to 2 and 3 with both their columns, so column 2 of row 3 then
    // reads -4. There is no row 9, and asking to delete it changes nothing.
    matrix.deleteRow(2);
    matrix.deleteRow(9);
    QCOMPARE(matrix.NrOfRows(), 3);
    QCOMPARE(matrix.element(1, 1), 1.0);
    QCOMPARE(matrix.element(1, 2), 3.0);
    QCOMPARE(matrix.element(2, 3), -4.0);
}

void TestStorage::matrixSortMovesWholeRowsLikeTheKeySort()
{
    // Column 3 is the key, column 1 the original row number.
    const std::vector<double> keys{10, 14, 10, 5, 12, 4, 8, 7};
    TMatrix matrix;
    matrix.resize(3, 8);
    for (int row = 1; row <= 8; ++row) {
        matrix.SetElement(1, row, row);
        matrix.SetElement(2, row, 100 + row);
        matrix.SetElement(3, row, keys[std::size_t(row - 1)]);
    }
    matrix.sortRowsBy(3);
    // Applying the six exchanges listed in combSortExchanges_data to the rows 1 to 8 gives this
    // order. The two keys of 10 come from rows 1 and 3 and end as 3, 1, so a stable sort would
    // fail here.
    const std::vector<int> formerRows{6, 4, 8, 7, 3, 1, 5, 2};
    for (int row = 1; row <= 8; ++row) {
        const int former = formerRows[std::size_t(row - 1)];
        QCOMPARE(matrix.element(1, row), double(former));
        QCOMPARE(matrix.element(2, row), 100.0 + former);
        QCOMPARE(matrix.element(3, row), keys[std::size_t(former - 1)]);
    }
}

void TestStorage::matrixSortLandsRowsWhereWholeRowExchangesDo()
{
    // Many rows and few distinct keys, so that the sort moves equal keys past each other again
    // and again: each row must end where exchanging whole rows, as the comb sort goes, puts it.
    constexpr int rows = 500;
    using Row = std::array<double, 3>; // former row number, its negative, key
    std::vector<Row> exchanged(rows);
    // The reference rows and the matrix are filled from the same draws, so the test does not
    // depend on how the standard library maps the engine's output to 0 to 20. With 500 rows on 21
    // keys, some key occurs at least 24 times.
    std::mt19937 engine(7);
    std::uniform_int_distribution<int> key(0, 20);
    TMatrix matrix;
    matrix.resize(3, rows);
    for (int row = 1; row <= rows; ++row) {
        exchanged[std::size_t(row - 1)] = {double(row), -double(row), double(key(engine))};
        for (int column = 1; column <= 3; ++column)
            matrix.SetElement(column, row,
                              exchanged[std::size_t(row - 1)][std::size_t(column - 1)]);
    }
    combSort(
        rows,
        [&exchanged](int i, int j) {
            return exchanged[std::size_t(i - 1)][2] > exchanged[std::size_t(j - 1)][2];
        },
        [&exchanged](int i, int j) {
            std::swap(exchanged[std::size_t(i - 1)], exchanged[std::size_t(j - 1)]);
        });

    matrix.sortRowsBy(3);
    // Column 1 tells which former row landed here, and column 2 must be its negative: a wrong
    // order among equal keys shows in the first, a row pulled apart in the second.
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= 3; ++column)
            QCOMPARE(matrix.element(column, row),
                     exchanged[std::size_t(row - 1)][std::size_t(column - 1)]);
}

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
