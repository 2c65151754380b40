// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/table/TNTabEdModel.h"
#include "containers/TMyRealMat.h"
#include "tests/support/ContainerMessages.h"
#include "tests/support/ScriptedDialogBoxes.h"

#include <QTest>
#include <vector>

using Rows = std::vector<std::vector<double>>;
Q_DECLARE_METATYPE(Rows)

namespace {

// The population of the demonstration and its fitness, row by row.
const Rows population{{4, 6}, {6, 8}, {8, 2}, {2, 3}, {9, 3}, {2, 2}, {5, 3}, {5, 2}};
// Entry i is the fitness of row i of the population. Rows 1 and 3 both have 10, which gives the
// sort a tie to settle.
const std::vector<double> fitness{10, 14, 10, 5, 12, 4, 8, 7};

// Two labels, matching the two columns of the population. Tests that create a matrix of another
// width rely on this count to make the labels too few or too many.
TMyStringVect varNames()
{
    TMyStringVect names(0, QString(), "Rozhod. prom.", "Rozhod. prom.");
    names.AddListItem("X1");
    names.AddListItem("X2");
    return names;
}

// Starts at length 0 and appends, so an empty list gives an empty vector; the refusal tests depend
// on that. The vector has no labels of its own.
TMyRealVect vectorOf(const std::vector<double>& values)
{
    TMyRealVect vector(0, 0.0, "v", nullptr);
    for (double value : values)
        vector.AddListItem(value);
    return vector;
}

// The matrix starts with no columns and takes its width from the first row added, so the rows
// given should be of one length: a later row of another length is cut or filled, with a message
// box.
TMyRealMat matrixOf(const Rows& rows)
{
    TMyRealMat matrix(0, 0, 0.0, "jedinec", varNames());
    for (const auto& row : rows)
        matrix.AddListItem(vectorOf(row));
    return matrix;
}

// Reads back through the public access, whose rows and columns count from 1. Call it only on a
// matrix that has rows: on an empty one GetListLength shows a refusal box, which a test would have
// to script.
Rows rowsOf(const TMyRealMat& matrix)
{
    Rows rows;
    for (int row = 1; row <= matrix.GetListLength(); ++row) {
        rows.emplace_back();
        for (int column = 1; column <= matrix.GetNrOfColumns(); ++column)
            rows.back().push_back(matrix.GetListItem(row)->GetListItem(column));
    }
    return rows;
}

// GetListItem hands the text back through its second argument, so each label needs a fresh string
// to receive it.
QStringList labelsOf(const TMyStringVect& labels)
{
    QStringList texts;
    for (int i = 1; i <= labels.GetListLength(); ++i) {
        QString text;
        labels.GetListItem(i, text);
        texts.append(text);
    }
    return texts;
}
} // namespace

// The matrix reports bad input in dialog boxes, so most tests first script the boxes they expect,
// then route the boxes to that script, call the matrix, and finally check that the script was met.
// Boxes are scripted in the order of the calls that raise them, so moving a call means moving its
// expectation too.
class TestRealMat : public QObject
{
    Q_OBJECT

private slots:
    void emptyMatrixRefusesWithItsMessage();
    void createFillsAndFitsTheLabels_data();
    void createFillsAndFitsTheLabels();
    void negativeSizesAreAskedFor();
    void addListItem_data();
    void addListItem();
    void addListItemOfEmptyVectorIsRefused();
    void deleteListItemMovesTheRowsBelowUp();
    void sortAOrdersThePopulationByFitness();
    void sortARefusesAKeyThatDoesNotFit();
    void getListItemGivesARowVectorWithTheMatrixLabels();
    void rowVectorsOutliveTheMatrix();
    void getListItemAsksForARowInRange();
    void copyIsIndependentAndKeepsTheLabels();
    void tableViewShowsEveryRow();
};

// One refusal is expected for each operation listed, in the order of the calls below. IsEmpty is
// called first and has no box in the script: it is the way to ask about an empty matrix without a
// message.
void TestRealMat::emptyMatrixRefusesWithItsMessage()
{
    ScriptedDialogBoxes boxes;
    for (const char* operation : {"GetListLength", "GetNrOfColumns", "GetListItem",
                                  "DeleteListItem", "SortA", "TNTabEdView"})
        boxes.expectMessage(matrixRefusal(operation));
    ScopedDialogBoxes routed(boxes);

    TMyRealMat matrix(0, 0, 0.0, "jedinec k páření", varNames());
    QVERIFY(matrix.IsEmpty());
    QCOMPARE(matrix.GetListLength(), 0);
    QCOMPARE(matrix.GetNrOfColumns(), 0);
    QVERIFY(!matrix.GetListItem(1));
    matrix.DeleteListItem(1);
    QVERIFY(!matrix.SortA(vectorOf({1})));
    TNTabEdModel table;
    // The table gets a column and a name beforehand, so that the checks after the refused view can
    // tell an untouched table from a cleared one.
    table.setNrOfColumns(1);
    table.setNrOfRows(1);
    table.setColName(1, "před");
    matrix.TNTabEdView(table);
    QCOMPARE(table.NrOfColumns(), 1);
    QCOMPARE(table.colName(1), QString("před"));
    QCOMPARE(labelsOf(*matrix.GetNames()), QStringList({"X1", "X2"})); // kept, not fitted
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// Each row sets a column count against the two labels of varNames. With 3 columns an empty third
// label is added, with 1 column X2 is dropped, and both cases show a message; equal counts show
// none.
void TestRealMat::createFillsAndFitsTheLabels_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("as many labels as columns") << 2 << QStringList({"X1", "X2"}) << QStringList();
    QTest::newRow("one column more: filled up")
        << 3 << QStringList({"X1", "X2", ""}) << QStringList{labelsFilledUpMessage};
    QTest::newRow("one column less: trimmed")
        << 1 << QStringList({"X1"}) << QStringList{labelsTrimmedMessage};
}

void TestRealMat::createFillsAndFitsTheLabels()
{
    QFETCH(int, columns);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, messages);

    ScriptedDialogBoxes boxes;
    for (const QString& message : messages)
        boxes.expectMessage(message);
    ScopedDialogBoxes routed(boxes);

    const TMyStringVect given = varNames();
    TMyRealMat matrix(columns, 8, 1.5, "jedinec", given);
    QVERIFY(!matrix.IsEmpty());
    QCOMPARE(matrix.GetNrOfColumns(), columns);
    QCOMPARE(matrix.GetListLength(), 8);
    // The element is addressed by column first and row second, the reverse of the usual matrix
    // notation.
    for (int column = 1; column <= columns; ++column)
        for (int row = 1; row <= 8; ++row)
            QCOMPARE(matrix.GetMatrix().element(column, row), 1.5);
    QCOMPARE(labelsOf(*matrix.GetNames()), labels);
    QCOMPARE(labelsOf(given), QStringList({"X1", "X2"})); // the matrix fitted its own copy
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// The constructor takes columns before rows and asks in that order. The last text of each scripted
// input is the answer, so -1 columns become 2 and -5 rows become 3.
void TestRealMat::negativeSizesAreAskedFor()
{
    ScriptedDialogBoxes boxes;
    boxes.expectMessage(negativeColumnCountMessage)
        .expectInput("Počet sloupců matice",
                     "Zadejte počet sloupců matice (zadejte celé číslo v rozsahu <0,2000>): ", "1",
                     "2")
        .expectMessage(negativeRowCountMessage)
        .expectInput("Počet řádků matice",
                     "Zadejte počet řádků matice (zadejte celé číslo v rozsahu <0,2000>): ", "1",
                     "3");
    ScopedDialogBoxes routed(boxes);

    TMyRealMat matrix(-1, -5, 0.0, "jedinec", varNames());
    QCOMPARE(matrix.GetNrOfColumns(), 2);
    QCOMPARE(matrix.GetListLength(), 3);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// The first row added in the test has two values and fixes the width, so the second is stored with
// two whatever its length: {3, 4, 5} becomes {3, 4} and {3} becomes {3, 0}.
void TestRealMat::addListItem_data()
{
    QTest::addColumn<std::vector<double>>("second");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::vector<double>>("stored");

    QTest::newRow("same length") << std::vector<double>{3, 4} << QString()
                                 << std::vector<double>{3, 4};
    QTest::newRow("longer: extra values dropped")
        << std::vector<double>{3, 4, 5} << rowLongerThanColumnsMessage << std::vector<double>{3, 4};
    QTest::newRow("shorter: filled with 0")
        << std::vector<double>{3} << rowShorterThanColumnsMessage << std::vector<double>{3, 0};
}

void TestRealMat::addListItem()
{
    QFETCH(std::vector<double>, second);
    QFETCH(QString, message);
    QFETCH(std::vector<double>, stored);

    ScriptedDialogBoxes boxes;
    // An empty message stands for a row that fits, for which no box is scripted.
    if (!message.isEmpty())
        boxes.expectMessage(message);
    ScopedDialogBoxes routed(boxes);

    TMyRealMat matrix(0, 0, 0.0, "jedinec k páření", varNames());
    matrix.AddListItem(vectorOf({1, 2}));
    QVERIFY(!matrix.IsEmpty());
    matrix.AddListItem(vectorOf(second));
    QCOMPARE(rowsOf(matrix), (Rows{{1, 2}, stored}));
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// A vector without values is not filled up with zeros as a short one is: it is refused and the
// matrix keeps its one row.
void TestRealMat::addListItemOfEmptyVectorIsRefused()
{
    ScriptedDialogBoxes boxes;
    boxes.expectMessage(emptyRowMessage);
    ScopedDialogBoxes routed(boxes);

    TMyRealMat matrix = matrixOf({{1, 2}});
    matrix.AddListItem(vectorOf({}));
    QCOMPARE(rowsOf(matrix), (Rows{{1, 2}}));
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestRealMat::deleteListItemMovesTheRowsBelowUp()
{
    TMyRealMat matrix = matrixOf(population);
    matrix.DeleteListItem(3);
    Rows expected = population;
    // Row 3 of the matrix, counted from 1, is at offset 2 of the C++ vector.
    expected.erase(expected.begin() + 2);
    QCOMPARE(rowsOf(matrix), expected);

    // Removing the only row brings the matrix back to the empty state, in which its operations
    // refuse.
    TMyRealMat single = matrixOf({{1, 2}});
    single.DeleteListItem(1);
    QVERIFY(single.IsEmpty());
}

// SortA orders by ascending key and returns a new matrix. The keys 4, 5, 7, 8, 10, 10, 12, 14 take
// the former rows 6, 4, 8, 7, 3, 1, 5, 2. The sort is not stable: the tie comes out in reverse,
// and this order is part of what is tested.
void TestRealMat::sortAOrdersThePopulationByFitness()
{
    const TMyRealMat matrix = matrixOf(population);
    auto sorted = matrix.SortA(vectorOf(fitness));
    QVERIFY(sorted);
    // Of the two rows with fitness 10, the former row 3 (8, 2) comes before row 1 (4, 6).
    QCOMPARE(rowsOf(*sorted),
             (Rows{{2, 2}, {2, 3}, {5, 2}, {5, 3}, {8, 2}, {4, 6}, {9, 3}, {6, 8}}));
    // The source keeps its order, while the result carries over its title and labels.
    QCOMPARE(rowsOf(matrix), population);
    QCOMPARE(sorted->GetTitle(), QString("jedinec"));
    QCOMPARE(labelsOf(*sorted->GetNames()), QStringList({"X1", "X2"}));
}

void TestRealMat::sortARefusesAKeyThatDoesNotFit()
{
    ScriptedDialogBoxes boxes;
    boxes.expectMessage(sortKeyLengthMessage).expectMessage(emptySortKeyMessage);
    ScopedDialogBoxes routed(boxes);

    const TMyRealMat matrix = matrixOf(population);
    // Seven keys for eight rows, then no key at all. Each has its own message, and in both cases
    // the result is null.
    QVERIFY(!matrix.SortA(vectorOf({10, 14, 10, 5, 12, 4, 8})));
    QVERIFY(!matrix.SortA(vectorOf({})));
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestRealMat::getListItemGivesARowVectorWithTheMatrixLabels()
{
    const TMyRealMat matrix = matrixOf(population);
    auto sorted = matrix.SortA(vectorOf(fitness));
    // Second after sorting is the former row 4, (2, 3), with fitness 5.
    auto row = sorted->GetListItem(2);
    QCOMPARE(row->GetTitle(), QString("VectPom"));
    QCOMPARE(row->GetListLength(), 2);
    QCOMPARE(row->GetListItem(1), 2.0);
    QCOMPARE(row->GetListItem(2), 3.0);
    // Compares the pointers, not the texts: the row shares the label object of its matrix.
    QCOMPARE(row->GetNames(), sorted->GetNames());
}

// The row is declared outside the block, so the matrix is already destroyed when the labels are
// read. Since a row shares them with its matrix, they must live as long as either of the two.
void TestRealMat::rowVectorsOutliveTheMatrix()
{
    std::unique_ptr<TMyRealVect> row;
    {
        const TMyRealMat matrix = matrixOf(population);
        row = matrix.GetListItem(1);
    }
    QCOMPARE(labelsOf(*row->GetNames()), QStringList({"X1", "X2"}));
}

// An index out of range is replaced by the answer given. Index 9 is answered with 8, whose row (5,
// 2) starts with 5; index -1 is answered with 2, whose row (6, 8) starts with 6.
void TestRealMat::getListItemAsksForARowInRange()
{
    ScriptedDialogBoxes boxes;
    boxes.expectMessage(rowIndexAboveLastMessage)
        .expectInput("Index řádku matice",
                     "Zadejte nový index řádku matice (zadejte celé číslo v rozsahu <1,8>): ", "1",
                     "8")
        .expectMessage(rowIndexBelowFirstMessage)
        .expectInput("Index řádku matice",
                     "Zadejte nový index řádku matice (zadejte celé číslo v rozsahu <1,8>): ", "1",
                     "2");
    ScopedDialogBoxes routed(boxes);

    const TMyRealMat matrix = matrixOf(population);
    QCOMPARE(matrix.GetListItem(9)->GetListItem(1), 5.0);
    QCOMPARE(matrix.GetListItem(-1)->GetListItem(1), 6.0);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestRealMat::copyIsIndependentAndKeepsTheLabels()
{
    TMyRealMat matrix = matrixOf(population);
    auto copy = matrix.Copy();
    QCOMPARE(rowsOf(*copy), population);
    // Unlike a row vector, a copy has a label object of its own.
    QVERIFY(copy->GetNames() != matrix.GetNames());
    // Changes the copy both ways, by removing a row and by writing an element, since either would
    // show in the source if they shared storage.
    copy->DeleteListItem(1);
    copy->GetMatrix().SetElement(1, 1, 99);
    QCOMPARE(rowsOf(matrix), population);

    ScriptedDialogBoxes boxes; // copying an empty matrix shows nothing
    ScopedDialogBoxes routed(boxes);
    TMyRealMat empty(0, 0, 0.0, "jedinec k páření", varNames());
    auto emptyCopy = empty.Copy();
    QVERIFY(emptyCopy->IsEmpty());
    QCOMPARE(emptyCopy->GetTitle(), QString("jedinec k páření"));
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
    QCOMPARE(labelsOf(*emptyCopy->GetNames()), QStringList({"X1", "X2"}));
}

void TestRealMat::tableViewShowsEveryRow()
{
    TNTabEdModel table;
    matrixOf(population).TNTabEdView(table);
    QCOMPARE(table.NrOfRows(), 8);
    QCOMPARE(table.NrOfColumns(), 2);
    QCOMPARE(table.rowName(1), QString("1. jedinec"));
    QCOMPARE(table.rowName(8), QString("8. jedinec"));
    QCOMPARE(table.colName(1), QString("X1"));
    QCOMPARE(table.colName(2), QString("X2"));
    // Cells are addressed by column, then row: column 1 of row 2, (6, 8), is 6, and column 2 of
    // row 8, (5, 2), is 2.
    QCOMPARE(table.cellText(1, 2), QString("6.000"));
    QCOMPARE(table.cellText(2, 8), QString("2.000"));
    QCOMPARE(table.headerColumnWidth(), 54);
    QVERIFY(!table.AttribRowVisible());

    // Shown in the same table, the second matrix must replace the eight rows with its one, and the
    // longer row name must widen the header column from 54 to 117.
    TMyRealMat pool(0, 0, 0.0, "jedinec k páření", varNames());
    pool.AddListItem(vectorOf({2, 2}));
    pool.TNTabEdView(table);
    QCOMPARE(table.NrOfRows(), 1);
    QCOMPARE(table.rowName(1), QString("1. jedinec k páření"));
    QCOMPARE(table.headerColumnWidth(), 117);
}

QTEST_GUILESS_MAIN(TestRealMat)
#include "tst_realmat.moc"
