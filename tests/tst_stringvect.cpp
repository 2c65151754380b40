// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/TMyStringVect.h"
#include "tests/support/ContainerMessages.h"
#include "tests/support/ScriptedDialogBoxes.h"

#include <QTest>

namespace {
// The list's length goes in for %1: arg(4) turns the range into <1,4>.
const QString indexPrompt =
    QStringLiteral("Zadejte nový index prvku vektoru (zadejte celé číslo v rozsahu <1,%1>): ");

// Reads the list from position 1 up. It is meant for lists that hold something: on an empty one
// GetListLength shows its refusal, which the calling test would have to script.
QStringList elementsOf(const TMyStringVect& vector)
{
    QStringList texts;
    for (int i = 1; i <= vector.GetListLength(); ++i) {
        // A new string for each pass, because a refused GetListItem leaves its argument as it was
        // and a shared one would repeat the previous text.
        QString text;
        vector.GetListItem(i, text);
        texts.append(text);
    }
    return texts;
}

// Starting from a count of 0 lets the first text take position 1, with no initial text ahead of
// it.
TMyStringVect listOf(const QStringList& texts)
{
    TMyStringVect vector(0, QString(), "t", "d");
    for (const QString& text : texts)
        vector.AddListItem(text);
    return vector;
}
} // namespace

class TestStringVect : public QObject
{
    Q_OBJECT

private slots:
    void createdEmptyRefusesWithItsMessage();
    void createFillsWithTheInitialText();
    void negativeCountAsksForOne();
    void addListItemFillsThenGrows();
    void textsAreCutAt255Characters();
    void subList_data();
    void subList();
    void subListAsksWhenCountExceedsTheRest();
    void outOfRangeIndexIsAskedFor_data();
    void outOfRangeIndexIsAskedFor();
    void copyIsIndependent();
    void clearEmptiesAndRefills();
};

void TestStringVect::createdEmptyRefusesWithItsMessage()
{
    ScriptedDialogBoxes boxes;
    // One refusal for each of the three calls below that need an element. IsEmpty has none, so it
    // can be asked of an empty list without a box.
    boxes.expectMessage(stringVectRefusal("GetListLength"))
        .expectMessage(stringVectRefusal("GetListItem"))
        .expectMessage(stringVectRefusal("SubList"));
    ScopedDialogBoxes routed(boxes);

    // With a count of 0 the initial text "x" is put nowhere.
    TMyStringVect vector(0, "x", "Rozhod. prom.", "Rozhod. prom.");
    QVERIFY(vector.IsEmpty());
    QCOMPARE(vector.GetListLength(), 0);
    QString untouched = "kept";
    vector.GetListItem(1, untouched);
    QCOMPARE(untouched, QString("kept"));
    vector.SubList(1, 1);
    QVERIFY(vector.IsEmpty());
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestStringVect::createFillsWithTheInitialText()
{
    TMyStringVect vector(3, "abc", "t", "d");
    QVERIFY(!vector.IsEmpty());
    QCOMPARE(elementsOf(vector), QStringList({"abc", "abc", "abc"}));
}

void TestStringVect::negativeCountAsksForOne()
{
    ScriptedDialogBoxes boxes;
    // Two rounds, one for each constructor call below: the message, then the question, whose last
    // argument is the answer given. The answer 2 makes a list of two, and 0, which the range
    // allows, makes an empty one.
    boxes.expectMessage(negativeElementCountMessage)
        .expectInput("Počet prvků vektoru",
                     "Zadejte počet prvků vektoru (zadejte celé číslo v rozsahu <0,2000>): ", "1",
                     "2")
        .expectMessage(negativeElementCountMessage)
        .expectInput("Počet prvků vektoru",
                     "Zadejte počet prvků vektoru (zadejte celé číslo v rozsahu <0,2000>): ", "1",
                     "0");
    // The boxes have to be routed before the vectors are built, because the constructor itself
    // asks when its count is negative.
    ScopedDialogBoxes routed(boxes);

    TMyStringVect two(-1, "a", "t", "d");
    QCOMPARE(two.GetListLength(), 2);
    TMyStringVect none(-7, "a", "t", "d");
    QVERIFY(none.IsEmpty());
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// The first text goes into an empty list, the second extends one that already has an element; both
// must keep the order of adding.
void TestStringVect::addListItemFillsThenGrows()
{
    TMyStringVect vector(0, QString(), "t", "d");
    vector.AddListItem("X1");
    QCOMPARE(vector.GetListLength(), 1);
    QVERIFY(!vector.IsEmpty());
    vector.AddListItem("X2");
    QCOMPARE(elementsOf(vector), QStringList({"X1", "X2"}));
}

void TestStringVect::textsAreCutAt255Characters()
{
    // 300 characters, each two bytes in UTF-8 and a few outside the BMP (two UTF-16 units).
    QString text = QString(250, QChar(u'ř')) + QString::fromUtf8("😀😀😀😀😀😀") + "abc";
    TMyStringVect vector(0, QString(), "t", "d");
    vector.AddListItem(text);
    TMyStringVect filled(1, text, "t", "d");

    // The limit counts whole characters, not UTF-16 units: 250 + 5 = 255 characters take 260
    // units. A cut at 255 units would keep two emoji and half of a third. AddListItem and the
    // constructor must cut alike.
    const QString expected = QString(250, QChar(u'ř')) + QString::fromUtf8("😀😀😀😀😀");
    QCOMPARE(elementsOf(vector), QStringList{expected});
    QCOMPARE(elementsOf(filled), QStringList{expected});
}

void TestStringVect::subList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("result");

    QTest::newRow("middle two") << 2 << 2 << QStringList({"b", "c"});
    QTest::newRow("from the start") << 1 << 1 << QStringList({"a"});
    QTest::newRow("to the end") << 3 << 2 << QStringList({"c", "d"});
    // A count of 0 or less is no error: the list stays whole and no box appears, unlike a count
    // that is too large.
    QTest::newRow("count 0 keeps all") << 2 << 0 << QStringList({"a", "b", "c", "d"});
    QTest::newRow("negative count keeps all") << 2 << -3 << QStringList({"a", "b", "c", "d"});
}

void TestStringVect::subList()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QStringList, result);

    // The empty script makes this a check for silence too. The row "to the end" is the limit case:
    // from position 3 of 4, a count of 2 just fits.
    ScriptedDialogBoxes boxes; // none expected
    ScopedDialogBoxes routed(boxes);
    TMyStringVect vector = listOf({"a", "b", "c", "d"});
    vector.SubList(index, count);
    QCOMPARE(elementsOf(vector), result);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestStringVect::subListAsksWhenCountExceedsTheRest()
{
    ScriptedDialogBoxes boxes;
    // From position 3 of 4, 4 − 3 + 1 = 2 elements are left, so a count of 5 is too many and the
    // question offers <1,2>. The answer 2 then takes "c" and "d".
    boxes.expectMessage(subListTooManyMessage)
        .expectInput("Počet vyjmutých prvků vektoru",
                     "Zadejte počet vyjmutých prvků vektoru (zadejte celé číslo v rozsahu <1,2>): ",
                     "1", "2");
    ScopedDialogBoxes routed(boxes);

    TMyStringVect vector = listOf({"a", "b", "c", "d"});
    vector.SubList(3, 5);
    QCOMPARE(elementsOf(vector), QStringList({"c", "d"}));
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestStringVect::outOfRangeIndexIsAskedFor_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");

    QTest::newRow("past the end") << 5 << elementIndexAboveLastMessage;
    QTest::newRow("zero") << 0 << elementIndexBelowFirstMessage;
    // The smallest int catches index arithmetic that would overflow before the range is checked.
    QTest::newRow("most negative")
        << std::numeric_limits<int>::min() << elementIndexBelowFirstMessage;
}

void TestStringVect::outOfRangeIndexIsAskedFor()
{
    QFETCH(int, index);
    QFETCH(QString, message);

    ScriptedDialogBoxes boxes;
    // GetListItem goes on with the answer in place of the refused index, so answering 3 yields "c"
    // in each row.
    boxes.expectMessage(message).expectInput("Index prvku vektoru", indexPrompt.arg(4), "1", "3");
    ScopedDialogBoxes routed(boxes);

    TMyStringVect vector = listOf({"a", "b", "c", "d"});
    QString text;
    vector.GetListItem(index, text);
    QCOMPARE(text, QString("c"));
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestStringVect::copyIsIndependent()
{
    TMyStringVect original = listOf({"X1", "X2"});
    // Set after construction, so the copy has to carry the present title and description, not the
    // "t" and "d" that listOf passes in.
    original.SetTitle("Rozhod. prom.");
    original.SetDescription("popis");
    auto copy = original.Copy();
    QCOMPARE(elementsOf(*copy), elementsOf(original));
    QCOMPARE(copy->GetTitle(), QString("Rozhod. prom."));
    QCOMPARE(copy->getDescription(), QString("popis"));

    // Growing and then cutting down the copy covers both ways of changing it: it goes to three
    // texts and then to X2 and X3, while the original keeps its two.
    copy->AddListItem("X3");
    copy->SubList(2, 2);
    QCOMPARE(elementsOf(original), QStringList({"X1", "X2"}));

    TMyStringVect empty(0, QString(), "t", "d");
    QVERIFY(empty.Copy()->IsEmpty());
}

void TestStringVect::clearEmptiesAndRefills()
{
    TMyStringVect vector = listOf({"a", "b", "c"});
    vector.Clear();
    QVERIFY(vector.IsEmpty());
    // Clearing an already empty list is allowed and leaves it empty.
    vector.Clear();
    QVERIFY(vector.IsEmpty());
    // The list must start again at position 1, with nothing left of "a", "b" and "c".
    vector.AddListItem("X1");
    QCOMPARE(elementsOf(vector), QStringList({"X1"}));
}

// A core application without a GUI is enough, as the tests that expect questions send them to
// scripted boxes, not to windows.
QTEST_GUILESS_MAIN(TestStringVect)
#include "tst_stringvect.moc"
