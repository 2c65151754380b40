// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/TDialogWindowUnit.h"
#include "tests/support/ScriptedDialogBoxes.h"

#include <QList>
#include <QTest>
#include <limits>
#include <optional>

namespace {
// One box of a dialogue, with the user's answer to it.
struct Step
{
    // Decides which other fields askInteger() reads: typed for an input box, text and yes for a
    // question, text alone for a message.
    ScriptedDialogBoxes::Kind kind;
    QString text;                 // the question or message; unused for input boxes
    std::optional<QString> typed; // input boxes: what the user confirms; nullopt cancels
    bool yes = false;             // questions
};
using Dialogue = QList<Step>;

// Leaves text empty because the caption, prompt and initial text of an input box come from the
// row's columns.
Step type(const QString& typed)
{
    return {ScriptedDialogBoxes::Kind::Input, {}, typed};
}
Step cancel()
{
    // nullopt stands for Cancel, which differs from type("") confirming an empty line.
    return {ScriptedDialogBoxes::Kind::Input, {}, std::nullopt};
}
Step question(const QString& text, bool yes)
{
    return {ScriptedDialogBoxes::Kind::Question, text, std::nullopt, yes};
}
Step message(const QString& text)
{
    return {ScriptedDialogBoxes::Kind::Message, text, std::nullopt};
}

const QString caption = QStringLiteral("Index prvku vektoru");
const QString indexPrompt = QStringLiteral("Zadejte nový index prvku vektoru");
// The prompt as the box must show it: indexPrompt followed by the allowed range and a colon.
// AskInteger() is handed only indexPrompt, so rows that compare against this text also check the
// part it appends.
const QString promptOneToEight =
    QStringLiteral("Zadejte nový index prvku vektoru (zadejte celé číslo v rozsahu <1,8>): ");
} // namespace

// Lets a whole dialogue be a column of test data, for addColumn and QFETCH. The macro has to stand
// at global scope, hence after the unnamed namespace closes.
Q_DECLARE_METATYPE(Dialogue)

class TestAskInteger : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once per row. Renaming one without the other leaves the partner without its rows.
    void convertToInteger_data();
    void convertToInteger();
    void autoCorrectInteger_data();
    void autoCorrectInteger();
    void normalizeDecimalSeparators_data();
    void normalizeDecimalSeparators();
    void askInteger_data();
    void askInteger();
};

// Rows of text with the expected success flag and number. The number counts for failing rows too:
// it is what the digits read before the failure amount to, without the sign, and the correction
// offered by AskInteger() builds on it.
void TestAskInteger::convertToInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    constexpr int largest = std::numeric_limits<int>::max();
    constexpr int smallest = std::numeric_limits<int>::min();

    QTest::newRow("decimal") << "42" << true << 42;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plus sign") << "+17" << true << 17;
    QTest::newRow("minus sign") << "-17" << true << -17;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("leading blanks") << "   8" << true << 8;
    QTest::newRow("leading zeros") << "00000000000012" << true << 12;
    QTest::newRow("blank after sign") << "- 8" << false << 0;
    // Leading blanks are accepted but a trailing one is an error, although the 7 before it is
    // still delivered.
    QTest::newRow("trailing blank yields digits") << "7 " << false << 7;
    QTest::newRow("tab is no blank") << "\t8" << false << 0;
    QTest::newRow("two signs") << "--5" << false << 0;

    QTest::newRow("largest") << "2147483647" << true << largest;
    QTest::newRow("negated largest") << "-2147483647" << true << -largest;
    QTest::newRow("smallest") << "-2147483648" << true << smallest;
    // The value stops at the last digit that fits: 214748364 times ten plus 8 would be 2147483648,
    // one more than the largest int, so the tenth digit is left out.
    QTest::newRow("one above largest") << "2147483648" << false << 214748364;
    QTest::newRow("one below smallest") << "-2147483649" << false << 214748364;
    // The number before the junk would be valid with its minus sign. As the text fails, the sign
    // is not applied, and the unsigned 2147483648 does not fit, so nine digits remain.
    QTest::newRow("smallest then junk") << "-2147483648x" << false << 214748364;
    QTest::newRow("far too large") << "99999999999" << false << 999999999;
    // Ten digits survive here against nine in the row above, because 1234567890 is still below
    // 2147483647 while 9999999999 is not.
    QTest::newRow("thirty digits") << "123456789012345678901234567890" << false << 1234567890;

    QTest::newRow("dollar prefix") << "$1F" << true << 31;
    QTest::newRow("x prefix") << "x1f" << true << 31;
    QTest::newRow("X prefix") << "X1F" << true << 31;
    QTest::newRow("0x prefix") << "0x1f" << true << 31;
    QTest::newRow("0X prefix") << "0XaB" << true << 171;
    QTest::newRow("mixed-case hex digits") << "$aBcDeF" << true << 0xABCDEF;
    QTest::newRow("blank and sign before hex") << "  -$10" << true << -16;
    QTest::newRow("plus before hex") << "+x10" << true << 16;
    QTest::newRow("hex largest int") << "$7FFFFFFF" << true << largest;
    // Hexadecimal digits give the 32 bits of the int, not a magnitude, so patterns above $7FFFFFFF
    // are accepted and come out negative.
    QTest::newRow("hex pattern of smallest") << "$80000000" << true << smallest;
    // Negating the smallest int in 32 bits wraps round to the same number, so the minus sign
    // changes nothing.
    QTest::newRow("negated hex smallest") << "-$80000000" << true << smallest;
    QTest::newRow("hex all bits") << "$FFFFFFFF" << true << -1;
    // $FFFFFFFF is -1 as an int, and the minus sign turns it into 1.
    QTest::newRow("negated hex all bits") << "-$FFFFFFFF" << true << 1;
    // Eight hexadecimal digits fill 32 bits; the ninth makes the text fail and the first eight
    // remain as the value.
    QTest::newRow("hex too large") << "$123456789" << false << 0x12345678;
    QTest::newRow("hex all bits then junk") << "$FFFFFFFFq" << false << -1;
    QTest::newRow("bad hex digit") << "$1G" << false << 1;
    QTest::newRow("hex digits without prefix") << "1F" << false << 1;
    QTest::newRow("sign after prefix") << "$-5" << false << 0;
    QTest::newRow("0x without digits") << "0x" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;

    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("lone minus") << "-" << false << 0;
    QTest::newRow("lone plus") << "+" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("decimal point") << "12.5" << false << 12;
    QTest::newRow("negative with point drops the sign") << "-3.5" << false << 3;
    QTest::newRow("exponent") << "1e3" << false << 1;
    // Only ASCII digits count. Digits of other scripts end the number as a letter would, so the
    // next row keeps just its leading 1.
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("٥") << false << 0;
    QTest::newRow("Arabic-Indic after ASCII") << QStringLiteral("1٢") << false << 1;
    QTest::newRow("fullwidth digit") << QStringLiteral("５") << false << 0;
}

void TestAskInteger::convertToInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);

    // The leading :: is needed: inside the class the plain name finds the test slot, which takes
    // no arguments.
    const IntegerConversion conversion = ::convertToInteger(text);
    QCOMPARE(conversion.ok, ok);
    QCOMPARE(conversion.value, value);
}

// A text that converts as it stands keeps its value and sign; otherwise the digits before the
// failure are the result, so "-3,5" gives 3 while "-5" stays -5.
void TestAskInteger::autoCorrectInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("decimal comma") << "3,7" << 3;
    QTest::newRow("decimal point") << "3.7" << 3;
    QTest::newRow("negative comma drops the sign") << "-3,5" << 3;
    QTest::newRow("outside a small range") << "12,5" << 12;
    // A comma is read as a decimal separator, not as grouping: "1,000" gives 1, not 1000.
    QTest::newRow("thousands comma") << "1,000" << 1;
    QTest::newRow("valid text keeps its sign") << "-5" << -5;
    QTest::newRow("hexadecimal") << "$ff,8" << 255;
    QTest::newRow("trailing blank") << "7 " << 7;
    QTest::newRow("too large") << "99999999999,5" << 999999999;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestAskInteger::autoCorrectInteger()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    // The correction must leave the caller's string as typed, so a comma in it may not come back
    // as a point.
    const QString original = text;
    QCOMPARE(AutoCorrectInteger(text), value);
    QCOMPARE(text, original);
}

void TestAskInteger::normalizeDecimalSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("comma") << "3,7"
                           << "3.7";
    QTest::newRow("point stays") << "3.7"
                                 << "3.7";
    QTest::newRow("every separator") << ",1,2.3,"
                                     << ".1.2.3.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("other letters untouched") << QStringLiteral("ě,š ž") << QStringLiteral("ě.š ž");
    QTest::newRow("other scripts' separators untouched")
        << QStringLiteral("3٫7，1") << QStringLiteral("3٫7，1");
}

void TestAskInteger::normalizeDecimalSeparators()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);

    // Works in place: the argument itself is changed.
    NormalizeDecimalSeparators(text);
    QCOMPARE(text, normalized);
}

// Each row gives the arguments, the texts the input box must show and the dialogue in the order
// its boxes open. The initial text is the default value written out.
void TestAskInteger::askInteger_data()
{
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("initialText");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<Dialogue>("dialogue");
    QTest::addColumn<int>("result");

    const QString outOfRange = QStringLiteral("Zadané číslo: %1 není v rozsahu <1,8>");
    // Joined with + rather than arg(), so that typed text holding a placeholder, such as "%2",
    // appears in the expected question unchanged.
    const auto wrongFormat = [](const QString& normalized) {
        return QStringLiteral("Definoval jste špatně číselný formát :") + normalized +
               QStringLiteral(", chcete provést automatickou opravu?");
    };
    const QString corrected =
        QStringLiteral("Konvertované číslo je: %1. Vyhovuje Vám tato oprava?");

    // Shortens the rows that share default 1 and range <1,8>. Rows with another default or range
    // are written out below.
    const auto oneToEight = [&](const char* name, const Dialogue& dialogue, int result) {
        QTest::newRow(name) << 1 << 1 << 8 << "1" << promptOneToEight << dialogue << result;
    };
    oneToEight("typed in range", {type("5")}, 5);
    oneToEight("leading blank", {type(" 5")}, 5);
    oneToEight("plus sign", {type("+5")}, 5);
    oneToEight("hexadecimal", {type("$8")}, 8);
    oneToEight("cancel gives the default", {cancel()}, 1);
    oneToEight("above range", {type("9"), message(outOfRange.arg(9)), type("2")}, 2);
    oneToEight("below range", {type("0"), message(outOfRange.arg(0)), cancel()}, 1);
    oneToEight("comma corrected and confirmed",
               {type("3,7"), question(wrongFormat("3.7"), true), question(corrected.arg(3), true)},
               3);
    // The declined 3 lies within the range, so no message follows and the input box simply opens
    // again.
    oneToEight("correction declined asks again",
               {type("3,7"), question(wrongFormat("3.7"), true), question(corrected.arg(3), false),
                type("4")},
               4);
    // Declining the correction does not skip the range check: "abc" converts to 0, which is
    // outside <1,8>, so the message reports 0 before the next attempt.
    oneToEight(
        "no correction of letters",
        {type("abc"), question(wrongFormat("abc"), false), message(outOfRange.arg(0)), type("6")},
        6);
    oneToEight("corrected number out of range",
               {type("12,5"), question(wrongFormat("12.5"), true),
                question(corrected.arg(12), true), message(outOfRange.arg(12)), type("7")},
               7);
    oneToEight(
        "negative comma offers the whole part",
        {type("-3,5"), question(wrongFormat("-3.5"), true), question(corrected.arg(3), true)}, 3);
    oneToEight("trailing blank offers the digits",
               {type("7 "), question(wrongFormat("7 "), true), question(corrected.arg(7), true)},
               7);
    // The number reported is what conversion keeps of the eleven nines, namely nine of them.
    oneToEight("too large, no correction",
               {type("99999999999"), question(wrongFormat("99999999999"), false),
                message(outOfRange.arg(999999999)), type("8")},
               8);
    oneToEight(
        "typed text is not a format",
        {type("%2"), question(wrongFormat("%2"), false), message(outOfRange.arg(0)), type("1")}, 1);
    // A correction confirmed out of range must not make a later declined one an answer.
    oneToEight("declined after confirmed out of range",
               {type("12,5"), question(wrongFormat("12.5"), true),
                question(corrected.arg(12), true), message(outOfRange.arg(12)), type("3,7"),
                question(wrongFormat("3.7"), false), type("5")},
               5);

    // With 0 inside the range, the 0 that "abc" converts to draws no message, yet it must not be
    // taken as the answer after the correction was declined.
    QTest::newRow("no correction, zero in range asks again")
        << 1 << 0 << 2000 << "1"
        << QStringLiteral(
               "Zadejte nový index prvku vektoru (zadejte celé číslo v rozsahu <0,2000>): ")
        << Dialogue{type("abc"), question(wrongFormat("abc"), false), type("2000")} << 2000;
    QTest::newRow("every attempt starts from the default")
        << 4 << 1 << 8 << "4" << promptOneToEight
        << Dialogue{type("9"), message(outOfRange.arg(9)), cancel()} << 4;
    // Cancel yields the default, which then passes through the range check like a typed number.
    // Here 1 is outside <3,3>, so the user is told and asked again.
    QTest::newRow("cancel with the default out of range")
        << 1 << 3 << 3 << "1"
        << QStringLiteral("Zadejte nový index prvku vektoru (zadejte celé číslo v rozsahu <3,3>): ")
        << Dialogue{cancel(), message(QStringLiteral("Zadané číslo: 1 není v rozsahu <3,3>")),
                    type("3")}
        << 3;
    QTest::newRow("negative range")
        << -1 << -10 << -1 << "-1"
        << QStringLiteral(
               "Zadejte nový index prvku vektoru (zadejte celé číslo v rozsahu <-10,-1>): ")
        << Dialogue{type("0"), message(QStringLiteral("Zadané číslo: 0 není v rozsahu <-10,-1>")),
                    type("-10")}
        << -10;
    // With min above max no number could ever be accepted. The expected result is min, here 5, and
    // the empty dialogue means that no box may open.
    QTest::newRow("empty range shows nothing")
        << 1 << 5 << 4 << "1" << QString() << Dialogue{} << 5;
}

// Turns the row's dialogue into expected boxes first and calls AskInteger() afterwards, since the
// call runs through the whole dialogue before it returns.
void TestAskInteger::askInteger()
{
    QFETCH(int, defaultValue);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, initialText);
    QFETCH(QString, prompt);
    QFETCH(Dialogue, dialogue);
    QFETCH(int, result);

    ScriptedDialogBoxes boxes;
    for (const Step& step : dialogue) {
        switch (step.kind) {
        case ScriptedDialogBoxes::Kind::Input:
            // The same initial text is expected at each attempt, so a retry must start from the
            // default and not from what was typed before.
            boxes.expectInput(caption, prompt, initialText, step.typed);
            break;
        case ScriptedDialogBoxes::Kind::Question:
            boxes.expectQuestion(step.text, step.yes);
            break;
        case ScriptedDialogBoxes::Kind::Message:
            boxes.expectMessage(step.text);
            break;
        }
    }
    // Declared after boxes and therefore destroyed before it, so the routing ends while the
    // scripted boxes still exist.
    ScopedDialogBoxes routed(boxes);

    QCOMPARE(AskInteger(caption, indexPrompt, defaultValue, min, max), result);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// Runs with a QCoreApplication only, which suffices because the dialogue is answered by scripted
// boxes; a real widget could not be created here.
QTEST_GUILESS_MAIN(TestAskInteger)
#include "tst_askinteger.moc"
