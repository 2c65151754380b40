// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/table/TNTabEdModel.h"
#include "containers/TMyRealVect.h"
#include "tests/support/ContainerMessages.h"
#include "tests/support/ScriptedDialogBoxes.h"

#include <QTest>
#include <vector>

// Exercises a 1-based vector of doubles that carries a title and a shared list of labels: growth,
// range deletion, lookup, sorting, copying and display as a one-row table. The helpers build
// labels and vectors and read the elements back into a std::vector for comparison. Where a call
// should open a dialog, the test first scripts the expected messages and answers in order, then
// routes dialogs to that script, makes the calls and finally checks that the script was followed.
// Tests with several cases take their rows from a matching _data slot.
Q_DECLARE_METATYPE(TMyRealVect::HeaderColumnWidth)

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

StringVectPtr labelsOf(const QStringList& texts)
{
    auto labels =
        std::make_shared<TMyStringVect>(0, QString(), "FitnessFcePopis", "Fitness funkce");
    for (const QString& text : texts)
        labels->AddListItem(text);
    return labels;
}

// The default argument is evaluated anew for each call, so vectors built without explicit labels
// do not share a label list with each other.
TMyRealVect vectorOf(const std::vector<double>& values, StringVectPtr labels = labelsOf({"a"}))
{
    // Starts with length 0, so the elements come solely from the AddListItem calls below and the
    // 0.0 never appears among them.
    TMyRealVect vector(0, 0.0, "Hodnoty fitness funkce", std::move(labels));
    for (double value : values)
        vector.AddListItem(value);
    return vector;
}

// Call this on a non-empty vector unless a refusal is scripted: GetListLength on an empty one
// raises a message box as well as returning 0.
std::vector<double> elementsOf(const TMyRealVect& vector)
{
    std::vector<double> values;
    // Elements are numbered from 1 up to and including the length.
    for (int i = 1; i <= vector.GetListLength(); ++i)
        values.push_back(vector.GetListItem(i));
    return values;
}
} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, so both names must change together.
class TestRealVect : public QObject
{
    Q_OBJECT

private slots:
    void emptyVectorRefusesEveryReadingOperation();
    void createFillsWithTheInitialValue();
    void addListItemFillsThenGrows();
    void deleteListRange_data();
    void deleteListRange();
    void deleteListRangeAsksWhenCountExceedsTheRest();
    void getListItemAsksForAnIndexInRange();
    void sortAKeepsTheOriginalAndOrdersTheCopy();
    void copySharesTheLabels();
    void labelsAreSharedAndOutliveTheirCreator();
    void tableViewShowsOneLabelledRow_data();
    void tableViewShowsOneLabelledRow();
    void tableViewKeepsDefaultHeadersWhenLabelsDoNotFit();
    void tableViewOfEmptyVectorLeavesTheTable();
};

void TestRealVect::emptyVectorRefusesEveryReadingOperation()
{
    ScriptedDialogBoxes boxes;
    // The names stand in the order of the calls below. IsEmpty is absent because it answers
    // without a message, so adding or moving a call means changing this list too.
    for (const char* operation : {"GetListLength", "GetListItem", "SortA", "DeleteListRange"})
        boxes.expectMessage(realVectRefusal(operation));
    // Declared after the script it refers to, so it is destroyed first.
    ScopedDialogBoxes routed(boxes);

    TMyRealVect vector(0, 0.0, "Index jedince", labelsOf({}));
    QVERIFY(vector.IsEmpty());
    QCOMPARE(vector.GetListLength(), 0);
    QCOMPARE(vector.GetListItem(1), 0.0);
    QVERIFY(!vector.SortA());
    vector.DeleteListRange(1, 1);
    QVERIFY(vector.IsEmpty());
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestRealVect::createFillsWithTheInitialValue()
{
    TMyRealVect vector(3, 2.5, "t", labelsOf({}));
    QCOMPARE(elementsOf(vector), (std::vector<double>{2.5, 2.5, 2.5}));
    QCOMPARE(vector.GetTitle(), QString("t"));
}

void TestRealVect::addListItemFillsThenGrows()
{
    TMyRealVect vector = vectorOf({});
    QVERIFY(vector.IsEmpty());
    vector.AddListItem(7.0);
    QCOMPARE(elementsOf(vector), std::vector<double>{7.0});
    vector.AddListItem(-1.5);
    QCOMPARE(elementsOf(vector), (std::vector<double>{7.0, -1.5}));
}

void TestRealVect::deleteListRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<double>>("result");

    QTest::newRow("middle two") << 2 << 2 << std::vector<double>{1, 4};
    // The sign is dropped and deletion still runs forward from the index: 2 and -2 both remove
    // elements 2 and 3, leaving 1 and 4.
    QTest::newRow("negative count counts the same") << 2 << -2 << std::vector<double>{1, 4};
    QTest::newRow("count 0 changes nothing") << 2 << 0 << std::vector<double>{1, 2, 3, 4};
    QTest::newRow("the last one") << 4 << 1 << std::vector<double>{1, 2, 3};
    QTest::newRow("all but the first") << 2 << 3 << std::vector<double>{1};
    QTest::newRow("all of them empties") << 1 << 4 << std::vector<double>{};
}

void TestRealVect::deleteListRange()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(std::vector<double>, result);

    ScriptedDialogBoxes boxes;
    // The script is empty because each row stays within the vector's four elements, including the
    // zero and negative counts.
    ScopedDialogBoxes routed(boxes);
    TMyRealVect vector = vectorOf({1, 2, 3, 4});
    vector.DeleteListRange(index, count);
    QCOMPARE(vector.IsEmpty(), result.empty());
    // Reading the elements of an emptied vector would raise a message that is not in the script,
    // so that case is settled by IsEmpty above.
    if (!result.empty())
        QCOMPARE(elementsOf(vector), result);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestRealVect::deleteListRangeAsksWhenCountExceedsTheRest()
{
    ScriptedDialogBoxes boxes;
    // The upper limit in each prompt is the number of elements from the index to the end: 4 - 3 +
    // 1 = 2 for the first call, 4 - 1 + 1 = 4 for the second. The last two arguments are the
    // offered default and the answer given.
    boxes.expectMessage(deleteListRangeTooManyMessage)
        .expectInput("Počet vyjmutých prvků vektoru",
                     "Zadejte počet vyjmutých prvků vektoru (zadejte celé číslo v rozsahu <1,2>): ",
                     "1", "1")
        .expectMessage(deleteListRangeTooManyMessage)
        .expectInput("Počet vyjmutých prvků vektoru",
                     "Zadejte počet vyjmutých prvků vektoru (zadejte celé číslo v rozsahu <1,4>): ",
                     "1", "4");
    ScopedDialogBoxes routed(boxes);

    TMyRealVect vector = vectorOf({1, 2, 3, 4});
    // Five elements from index 3 are too many, and the scripted answer 1 removes just the element
    // 3.
    vector.DeleteListRange(3, 5);
    QCOMPARE(elementsOf(vector), (std::vector<double>{1, 2, 4}));

    TMyRealVect whole = vectorOf({1, 2, 3, 4});
    // The smallest int has no positive counterpart in int, so plain negation would overflow. It
    // has to be treated as too large a count, and the answer 4 then empties the vector.
    whole.DeleteListRange(1, std::numeric_limits<int>::min());
    QVERIFY(whole.IsEmpty());
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestRealVect::getListItemAsksForAnIndexInRange()
{
    ScriptedDialogBoxes boxes;
    boxes.expectMessage(elementIndexBelowFirstMessage)
        .expectInput("Index prvku vektoru",
                     "Zadejte nový index prvku vektoru (zadejte celé číslo v rozsahu <1,3>): ", "1",
                     "2")
        .expectMessage(elementIndexAboveLastMessage)
        .expectInput("Index prvku vektoru",
                     "Zadejte nový index prvku vektoru (zadejte celé číslo v rozsahu <1,3>): ", "1",
                     std::nullopt);
    ScopedDialogBoxes routed(boxes);

    TMyRealVect vector = vectorOf({10, 20, 30});
    // Index 0 lies below the first element, and the scripted answer 2 yields the second one, 20.
    QCOMPARE(vector.GetListItem(0), 20.0);
    QCOMPARE(vector.GetListItem(4), 10.0); // cancelled: the default 1
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestRealVect::sortAKeepsTheOriginalAndOrdersTheCopy()
{
    // The value 10 occurs twice, so the check also shows that sorting keeps duplicates.
    const std::vector<double> fitness{10, 14, 10, 5, 12, 4, 8, 7};
    TMyRealVect vector = vectorOf(fitness);
    auto sorted = vector.SortA();
    QVERIFY(sorted);
    QCOMPARE(elementsOf(*sorted), (std::vector<double>{4, 5, 7, 8, 10, 10, 12, 14}));
    QCOMPARE(elementsOf(vector), fitness);
    QCOMPARE(sorted->GetTitle(), vector.GetTitle());

    TMyRealVect single = vectorOf({3});
    QCOMPARE(elementsOf(*single.SortA()), std::vector<double>{3});
}

void TestRealVect::copySharesTheLabels()
{
    TMyRealVect vector = vectorOf({1, 2});
    auto copy = vector.Copy();
    // Compares the pointers, so the copy must hold the very same label list and not one with equal
    // texts. The values are separate, as the append below shows.
    QCOMPARE(copy->GetNames(), vector.GetNames());
    copy->AddListItem(3);
    QCOMPARE(elementsOf(vector), (std::vector<double>{1, 2}));

    TMyRealVect empty = vectorOf({});
    QVERIFY(empty.Copy()->IsEmpty());
}

void TestRealVect::labelsAreSharedAndOutliveTheirCreator()
{
    std::unique_ptr<TMyRealVect> first;
    std::unique_ptr<TMyRealVect> second;
    {
        auto rowNames = labelsOf({"1.jedinec", "2.jedinec"});
        first = std::make_unique<TMyRealVect>(0, 0.0, "a", rowNames);
        second = std::make_unique<TMyRealVect>(0, 0.0, "b", rowNames);
        // Changed after both vectors were built, so the single new label can be seen through them
        // only if they refer to this list. Leaving the block then drops the local pointer, and the
        // vectors alone keep the list alive.
        rowNames->Clear();
        rowNames->AddListItem("1.soupeř");
    }
    QCOMPARE(first->GetNames(), second->GetNames());
    QCOMPARE(first->GetNames()->GetListLength(), 1);
    QString label;
    second->GetNames()->GetListItem(1, label);
    QCOMPARE(label, QString("1.soupeř"));
}

// Each program sizes the header column by its own rule: Brindel_w 8 × characters + 5 pixels,
// Brindel_r 7 × characters.
void TestRealVect::tableViewShowsOneLabelledRow_data()
{
    QTest::addColumn<TMyRealVect::HeaderColumnWidth>("rule");
    QTest::addColumn<int>("fitnessHeaderWidth");
    QTest::addColumn<int>("winnersHeaderWidth");

    // The title of the first vector has 22 characters and that of the second has 8: 8 × 22 + 5 =
    // 181 and 8 × 8 + 5 = 69. The other rule gives 7 × 22 = 154 and 7 × 8 = 56.
    QTest::newRow("8 per character and 5 (Brindel_w)")
        << TMyRealVect::HeaderColumnWidth{8, 5} << 181 << 69;
    QTest::newRow("7 per character (Brindel_r)")
        << TMyRealVect::HeaderColumnWidth{7, 0} << 154 << 56;
}

void TestRealVect::tableViewShowsOneLabelledRow()
{
    QFETCH(TMyRealVect::HeaderColumnWidth, rule);
    QFETCH(int, fitnessHeaderWidth);
    QFETCH(int, winnersHeaderWidth);

    QStringList names;
    for (int i = 1; i <= 8; ++i)
        names.append(QString::number(i) + ".jedinec");
    TMyRealVect fitness = vectorOf({10, 14, 10, 5, 12, 4, 8, 7}, labelsOf(names));
    fitness.setHeaderColumnWidth(rule);

    TNTabEdModel table;
    fitness.TNTabEdView(table);
    QCOMPARE(table.NrOfRows(), 1);
    QCOMPARE(table.NrOfColumns(), 8);
    QCOMPARE(table.rowName(1), QString("Hodnoty fitness funkce"));
    QCOMPARE(table.colName(1), QString("1.jedinec"));
    QCOMPARE(table.colName(8), QString("8.jedinec"));
    // The column comes before the row, so this is the second value, shown with three decimals.
    QCOMPARE(table.cellText(2, 1), QString("14.000"));
    QCOMPARE(table.cellText(8, 1), QString("7.000"));
    QVERIFY(!table.AttribRowVisible());
    QVERIFY(!table.AttribColVisible());
    QCOMPARE(table.headerColumnWidth(), fitnessHeaderWidth);

    TMyRealVect winners(0, 0.0, "Vítězové", labelsOf({"1.jedinec"}));
    winners.setHeaderColumnWidth(rule);
    winners.AddListItem(2);
    // Reuses the table that held eight columns, so the view must also shrink it and replace its
    // headers and width.
    winners.TNTabEdView(table);
    QCOMPARE(table.NrOfColumns(), 1);
    QCOMPARE(table.colName(1), QString("1.jedinec"));
    QCOMPARE(table.headerColumnWidth(), winnersHeaderWidth);

    // A copy and a sorted copy keep the rule of the vector they were made from.
    fitness.SortA()->TNTabEdView(table);
    QCOMPARE(table.headerColumnWidth(), fitnessHeaderWidth);
    winners.Copy()->TNTabEdView(table);
    QCOMPARE(table.headerColumnWidth(), winnersHeaderWidth);
}

void TestRealVect::tableViewKeepsDefaultHeadersWhenLabelsDoNotFit()
{
    // Four labels for three values: a count that differs from the length leaves the default column
    // headers in place, with no partial labelling.
    TMyRealVect vector = vectorOf({1, 2, 3}, labelsOf({"a", "b", "c", "d"}));
    TNTabEdModel table;
    vector.TNTabEdView(table);
    QCOMPARE(table.NrOfColumns(), 3);
    QCOMPARE(table.colName(1), QString("C-1"));
    QCOMPARE(table.colName(3), QString("C-3"));
}

void TestRealVect::tableViewOfEmptyVectorLeavesTheTable()
{
    TNTabEdModel table;
    // Fills the table with two columns first, so that the refused view further down has contents
    // it could wrongly clear.
    vectorOf({5, 6}).TNTabEdView(table);

    ScriptedDialogBoxes boxes;
    boxes.expectMessage(realVectRefusal("TNTabEdView"));
    ScopedDialogBoxes routed(boxes);
    vectorOf({}).TNTabEdView(table);
    QCOMPARE(table.NrOfColumns(), 2);
    QCOMPARE(table.cellText(2, 1), QString("6.000"));
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// Runs under QCoreApplication without a GUI, so no real dialog can be shown here.
QTEST_GUILESS_MAIN(TestRealVect)
#include "tst_realvect.moc"
