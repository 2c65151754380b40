// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Model-based tests of the named containers. Thousands of random sequences of operations,
// misuse included, run against TMyStringVect, TMyRealVect and TMyRealMat and, side by side,
// against plain models built on std::vector that follow the containers' rules. After every
// operation the container must agree with its model: elements, empty flag, title, labels and
// every box shown, word for word. The model answers each integer prompt it foresees with a
// valid number of its own choice. The generator has a fixed seed, so a failure repeats
// exactly; it is reported with the operations of its sequence.

#include "containers/TMyRealMat.h"
#include "containers/TMyRealVect.h"
#include "containers/TMyStringVect.h"
#include "tests/support/ContainerMessages.h"
#include "tests/support/ScriptedDialogBoxes.h"

#include <QMap>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace {
constexpr int smallestInt = std::numeric_limits<int>::min();
constexpr int largestInt = std::numeric_limits<int>::max();
constexpr int sequencesPerContainer = 2000;

// Values are compared bit for bit: a sort must not turn -0 into 0, and NaN equals itself.
bool sameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    });
}

QString listed(const std::vector<double>& values)
{
    QStringList texts;
    for (double value : values)
        texts.append(QString::number(value, 'g', 17));
    return texts.join(QStringLiteral(", "));
}

// The comb sort by its rules, over positions 0 … n−1: before every pass the gap shrinks to
// 10/13 of itself (at least 1); a pass exchanges the pairs at that gap whose first key is
// strictly greater; the sort ends after a pass with gap 1 that exchanged nothing. Gives, for
// each final position, the position whose key ended up there.
std::vector<std::size_t> combSortOrder(std::vector<double> keys)
{
    std::vector<std::size_t> from(keys.size());
    std::iota(from.begin(), from.end(), std::size_t(0));
    if (keys.size() < 2)
        return from;
    std::size_t gap = keys.size() - 1;
    bool exchanged = true;
    while (gap > 1 || exchanged) {
        gap = std::max<std::size_t>(gap * 10 / 13, 1);
        exchanged = false;
        for (std::size_t i = 0; i + gap < keys.size(); ++i) {
            if (keys[i] > keys[i + gap]) {
                std::swap(keys[i], keys[i + gap]);
                std::swap(from[i], from[i + gap]);
                exchanged = true;
            }
        }
    }
    return from;
}

template <typename T>
std::vector<T> permuted(const std::vector<T>& items, const std::vector<std::size_t>& from)
{
    std::vector<T> result;
    for (std::size_t position : from)
        result.push_back(items[position]);
    return result;
}

// Whether the 1-based position lies among the `count` positions from `index` on.
bool withinRange(int position, int index, long long count)
{
    return position >= index && position - index < count;
}

// The elements whose 1-based positions pass `keep`, in their order.
template <typename T, typename Keep>
std::vector<T> keptWhere(const std::vector<T>& elements, Keep keep)
{
    std::vector<T> kept;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (keep(int(i) + 1))
            kept.push_back(elements[i]);
    }
    return kept;
}

// What a TMyStringVect should hold; no elements means that the empty flag is set.
struct StringVectModel
{
    std::vector<QString> elements;
    QString title;
    QString description;

    bool isEmpty() const { return elements.empty(); }
    int length() const { return int(elements.size()); }
    void clear() { elements.clear(); }
};

// A text and the part of it that a string vector keeps: its first 255 characters.
struct GeneratedText
{
    QString text;
    QString kept;
};

// How a container reports an index outside it and asks for another.
struct IndexTexts
{
    QString aboveLast;
    QString belowFirst;
    QString caption;
    QString prompt;
};

const IndexTexts elementIndexTexts{elementIndexAboveLastMessage, elementIndexBelowFirstMessage,
                                   QStringLiteral("Index prvku vektoru"),
                                   QStringLiteral("Zadejte nový index prvku vektoru")};
const IndexTexts rowIndexTexts{rowIndexAboveLastMessage, rowIndexBelowFirstMessage,
                               QStringLiteral("Index řádku matice"),
                               QStringLiteral("Zadejte nový index řádku matice")};

// The random choices, the boxes the model foresees, and the history of the running sequence.
class Session
{
public:
    explicit Session(unsigned seed)
        : random(seed)
    {
    }

    // Drawn straight from the generator rather than through the standard distributions, whose
    // results differ between standard libraries: the sequences are the same everywhere.
    int between(int low, int high)
    {
        const auto span = std::uint64_t(std::int64_t(high) - low + 1);
        return int(std::int64_t(low) + std::int64_t(random() % span));
    }
    bool percent(int chance) { return between(1, 100) <= chance; }

    // An index into n elements: mostly a valid one, else just outside, far outside or extreme.
    int anyIndex(int n)
    {
        switch (between(0, 9)) {
        case 0:
            return 0;
        case 1:
            return -between(1, 3);
        case 2:
            return n + between(1, 3);
        case 3:
            return smallestInt;
        case 4:
            return largestInt;
        default:
            return between(1, std::max(n, 1));
        }
    }

    // A count of elements to take from index on, in n elements: mostly one that fits the
    // rest, else 0, negative, too many or extreme.
    int anyCount(int index, int n)
    {
        return anyIndex(n - std::clamp(index, 1, std::max(n, 1)) + 1);
    }

    // A size to create a container with: 0, small, negative or extreme.
    int anySize()
    {
        switch (between(0, 9)) {
        case 0:
        case 1:
            return 0;
        case 2:
            return -between(1, 3);
        case 3:
            return smallestInt;
        default:
            return between(1, 4);
        }
    }

    // Few distinct values, so that sorts meet equal keys; 0 and -0 are equal keys that can be
    // told apart; now and then NaN, an infinity or an arbitrary real.
    double anyValue()
    {
        switch (between(0, 19)) {
        case 0:
            return 0.0;
        case 1:
            return -0.0;
        case 2:
            return std::numeric_limits<double>::quiet_NaN();
        case 3:
            return percent(50) ? std::numeric_limits<double>::infinity()
                               : -std::numeric_limits<double>::infinity();
        case 4:
            return std::ldexp(double(random()), -32) * 2e6 - 1e6;
        default:
            return between(-3, 3);
        }
    }

    // Mostly short texts; a quarter of them around the 255 characters a list keeps, with
    // characters of two UTF-16 units that a cut by units would split.
    GeneratedText anyText()
    {
        static const QStringList characters{
            QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("7"),
            QStringLiteral(" "), QStringLiteral("%"), QStringLiteral("ř"),
            QStringLiteral("ě"), QStringLiteral("😀"), QStringLiteral("𝄞")};
        const int length = percent(25) ? between(250, 260) : between(0, 6);
        GeneratedText generated;
        for (int i = 0; i < length; ++i) {
            const QString& character = characters[between(0, int(characters.size()) - 1)];
            generated.text += character;
            if (i < TMyStringVect::maxTextLength)
                generated.kept += character;
        }
        return generated;
    }

    QString anyTitle()
    {
        static const QStringList titles{QString(), QStringLiteral("jedinec"),
                                        QStringLiteral("Hodnoty fitness funkce"),
                                        QStringLiteral("%1 a %2")};
        return titles[between(0, int(titles.size()) - 1)];
    }

    void expectMessage(const QString& text) { boxes.expectMessage(text); }

    // AskInteger as the model foresees it: one input box, answered at once with a valid number
    // of the model's choice, typed in one of the accepted forms or cancelled (which confirms
    // the default 1). An empty range shows nothing and gives Min. Large answers only where
    // allowed, so that the containers stay small enough to compare quickly.
    int expectAskInteger(const QString& caption, const QString& prompt, int min, int max,
                         bool allowLarge = true)
    {
        if (min > max)
            return min;
        const QString shownPrompt =
            prompt + QStringLiteral(" (zadejte celé číslo v rozsahu <%1,%2>): ").arg(min).arg(max);
        const auto expectTyped = [&](std::optional<QString> typed) {
            boxes.expectInput(caption, shownPrompt, QStringLiteral("1"), std::move(typed));
        };
        if (min <= 1 && 1 <= max && percent(10)) {
            expectTyped(std::nullopt);
            return 1;
        }
        const int highest = allowLarge && percent(3) ? max : std::min(max, min + 5);
        const int answer = between(min, highest);
        switch (between(0, 9)) {
        case 0:
            expectTyped(QStringLiteral("  ") + QString::number(answer));
            break;
        case 1:
            expectTyped(QStringLiteral("$") + QString::number(answer, 16));
            break;
        case 2:
            expectTyped(QStringLiteral("+") + QString::number(answer));
            break;
        default:
            expectTyped(QString::number(answer));
        }
        return answer;
    }

    // The prompt for a negative number of elements at creation.
    int expectElementCount(int count)
    {
        if (count >= 0)
            return count;
        expectMessage(negativeElementCountMessage);
        return expectAskInteger(QStringLiteral("Počet prvků vektoru"),
                                QStringLiteral("Zadejte počet prvků vektoru"), 0, 2000);
    }

    // CheckIndex of all three containers, over `count` elements or rows.
    int expectIndex(int index, int count, const IndexTexts& texts)
    {
        const auto ask = [&] {
            return expectAskInteger(texts.caption, texts.prompt, 1, count);
        };
        if (index > count) {
            expectMessage(texts.aboveLast);
            index = ask();
        }
        if (index < 1) {
            expectMessage(texts.belowFirst);
            index = ask();
        }
        return index;
    }

    // The prompt for a count beyond the rest of a vector, after the operation's own message.
    int expectTakenCount(const QString& tooMany, int rest)
    {
        expectMessage(tooMany);
        return expectAskInteger(QStringLiteral("Počet vyjmutých prvků vektoru"),
                                QStringLiteral("Zadejte počet vyjmutých prvků vektoru"), 1, rest);
    }

    // GetListLength of a string vector, which an empty one refuses with its message.
    int expectStringLength(const StringVectModel& list)
    {
        if (list.isEmpty())
            expectMessage(stringVectRefusal(QStringLiteral("GetListLength")));
        return list.length();
    }

    // SubList keeps the `count` elements from `index` on and drops the others; a count below 1
    // keeps them all. A bad index or a count beyond the end is asked for first.
    void expectSubList(StringVectModel& list, int index, int count)
    {
        if (list.isEmpty()) {
            expectMessage(stringVectRefusal(QStringLiteral("SubList")));
            return;
        }
        index = expectIndex(index, list.length(), elementIndexTexts);
        const int rest = list.length() - index + 1;
        if (count > rest)
            count = expectTakenCount(subListTooManyMessage, rest);
        if (count >= 1)
            list.elements = keptWhere(
                list.elements, [&](int position) { return withinRange(position, index, count); });
    }

    void startSequence(const QString& container, int number)
    {
        history = QStringList{QStringLiteral("%1, sequence %2:").arg(container).arg(number)};
        ++sequences;
    }

    void note(const QString& operation)
    {
        history.append(QStringLiteral("  ") + operation);
        ++operations;
    }

    void tally(const char* operation) { ++chosen[QLatin1String(operation)]; }

    // The boxes shown since the last check must be those foreseen, every answer taken; when
    // they are not, the test fails and the answer is false.
    bool boxesAsForeseen()
    {
        const bool agree = boxes.allAsScripted();
        if (!agree)
            QTest::qFail(qPrintable(boxes.report()), __FILE__, __LINE__);
        boxes.restart();
        return agree;
    }

    QString historyText() const { return history.join(QLatin1Char('\n')); }

    // How many sequences and operations ran, and how often each operation was chosen.
    QString summary() const
    {
        QStringList counts;
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            counts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
        return QStringLiteral("%1 sequences of %2 operations; chosen: %3")
            .arg(sequences)
            .arg(operations)
            .arg(counts.join(QStringLiteral(", ")));
    }

private:
    std::mt19937 random;
    ScriptedDialogBoxes boxes;
    ScopedDialogBoxes routed{boxes};
    QStringList history;
    QMap<QString, int> chosen;
    int sequences = 0;
    int operations = 0;
};

// Reads the list, showing nothing, and compares it with the model.
void compareStringVect(const TMyStringVect& list, const StringVectModel& model)
{
    QCOMPARE(list.IsEmpty(), model.isEmpty());
    QCOMPARE(list.GetTitle(), model.title);
    QCOMPARE(list.getDescription(), model.description);
    if (list.IsEmpty())
        return;
    QCOMPARE(list.GetListLength(), model.length());
    for (int i = 1; i <= model.length(); ++i) {
        QString text;
        list.GetListItem(i, text);
        QCOMPARE(text, model.elements[std::size_t(i - 1)]);
    }
}

// What a TMyRealVect should hold; no elements means that the empty flag is set.
struct RealVectModel
{
    std::vector<double> elements;
    QString title;
    StringVectPtr labels; // the very label vector, held and shared

    bool isEmpty() const { return elements.empty(); }
    int length() const { return int(elements.size()); }
    void clear() { elements.clear(); }
};

void compareRealVect(const TMyRealVect& vector, const RealVectModel& model)
{
    QCOMPARE(vector.IsEmpty(), model.isEmpty());
    QCOMPARE(vector.GetTitle(), model.title);
    QVERIFY(vector.GetNames() == model.labels);
    if (vector.IsEmpty())
        return;
    QCOMPARE(vector.GetListLength(), model.length());
    std::vector<double> elements;
    for (int i = 1; i <= model.length(); ++i)
        elements.push_back(vector.GetListItem(i));
    if (!sameValues(elements, model.elements))
        QFAIL(qPrintable(QStringLiteral("elements %1\n   model %2")
                             .arg(listed(elements), listed(model.elements))));
}

TMyRealVect vectorOf(const std::vector<double>& values)
{
    TMyRealVect vector(0, 0.0, QStringLiteral("v"), nullptr);
    for (double value : values)
        vector.AddListItem(value);
    return vector;
}

// What a TMyRealMat should hold. An empty matrix keeps a storage of one column by one row,
// which counts where labels are fitted to the storage.
struct MatrixModel
{
    bool empty = true;
    int columns = 0;
    std::vector<std::vector<double>> rows;
    QString title;
    StringVectModel labels; // the matrix's own copy

    bool isEmpty() const { return empty; }
    int length() const { return int(rows.size()); }
    int storageColumns() const { return empty ? 1 : columns; }
    void clear()
    {
        empty = true;
        columns = 0;
        rows.clear();
    }
};

void compareMatrix(const TMyRealMat& matrix, const MatrixModel& model)
{
    QCOMPARE(matrix.IsEmpty(), model.empty);
    QCOMPARE(matrix.GetTitle(), model.title);
    QVERIFY(matrix.GetNames());
    compareStringVect(*matrix.GetNames(), model.labels);
    if (QTest::currentTestFailed() || model.empty)
        return;
    QCOMPARE(matrix.GetNrOfColumns(), model.columns);
    QCOMPARE(matrix.GetListLength(), model.length());
    for (int row = 1; row <= model.length(); ++row) {
        std::vector<double> values;
        for (int column = 1; column <= model.columns; ++column)
            values.push_back(matrix.GetMatrix().element(column, row));
        const std::vector<double>& expected = model.rows[std::size_t(row - 1)];
        if (!sameValues(values, expected))
            QFAIL(qPrintable(QStringLiteral("row %1: %2\n model %3")
                                 .arg(row)
                                 .arg(listed(values), listed(expected))));
    }
}

// One entry of a container's table of operations: chosen with a chance of `weight` in the
// sum of the table's weights.
template <typename Run> struct Operation
{
    const char* name;
    int weight;
    void (Run::*action)();
};

// One sequence of operations on a container and its model. `Run` gives the container's table
// of operations, whose first entry makes the container, and what only that container does;
// the operations all three share are here.
template <typename Run, typename Container, typename Model> class ContainerRun
{
public:
    explicit ContainerRun(Session& session)
        : session(session)
    {
    }

    // One operation chosen by weight (the first, until there is a container), foreseen by the
    // model, then run on the container.
    void operate()
    {
        const std::span<const Operation<Run>> table = Run::operations();
        int choice = session.between(0, totalWeight(table) - 1);
        const Operation<Run>* chosen = &table.front();
        if (container) {
            for (const Operation<Run>& operation : table) {
                chosen = &operation;
                if (choice < operation.weight)
                    break;
                choice -= operation.weight;
            }
        }
        session.tally(chosen->name);
        (static_cast<Run&>(*this).*chosen->action)();
    }

    // Reads the container, which must show nothing, and compares it with the model.
    void compare() { Run::check(*container, model); }

protected:
    static int totalWeight(std::span<const Operation<Run>> table)
    {
        int total = 0;
        for (const Operation<Run>& operation : table)
            total += operation.weight;
        return total;
    }

    // EmptyGuard as the model foresees it: on an empty container, the refusal naming the
    // operation, and true.
    bool expectRefusal(const QString& operation)
    {
        if (model.isEmpty())
            session.expectMessage(Run::refusal(operation));
        return model.isEmpty();
    }

    void emptyGuard()
    {
        const QString name = session.anyTitle();
        session.note(QStringLiteral("EmptyGuard(\"%1\")").arg(name));
        const bool refused = expectRefusal(name);
        QCOMPARE(container->EmptyGuard(name), refused);
        session.boxesAsForeseen();
    }

    void getListLength()
    {
        session.note(QStringLiteral("GetListLength"));
        expectRefusal(QStringLiteral("GetListLength"));
        QCOMPARE(container->GetListLength(), model.length());
        session.boxesAsForeseen();
    }

    // CheckIndex serves operations that have passed the empty check, so only a filled
    // container; an empty one is filled instead.
    void checkIndex()
    {
        if (model.isEmpty())
            return static_cast<Run&>(*this).addListItem();
        int index = session.anyIndex(model.length());
        session.note(QStringLiteral("CheckIndex(%1)").arg(index));
        const int expected = session.expectIndex(index, model.length(), Run::indexTexts());
        container->CheckIndex(index);
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(index, expected);
    }

    void clear()
    {
        session.note(QStringLiteral("Clear"));
        model.clear();
        container->Clear();
        session.boxesAsForeseen();
    }

    void setTitle()
    {
        model.title = session.anyTitle();
        session.note(QStringLiteral("SetTitle(\"%1\")").arg(model.title));
        container->SetTitle(model.title);
        session.boxesAsForeseen();
    }

    // The copy agrees with the model and shares nothing: either it carries on as the
    // container, or it is changed and the container must stay as it was.
    void copy()
    {
        session.note(QStringLiteral("Copy"));
        Run& run = static_cast<Run&>(*this);
        const Model expected = run.expectedCopy();
        std::unique_ptr<Container> copied = container->Copy();
        if (!session.boxesAsForeseen())
            return;
        QVERIFY(copied);
        run.checkCopy(*copied, expected);
        if (QTest::currentTestFailed())
            return;
        if (session.percent(50)) {
            container = std::move(copied);
            model = expected;
            return;
        }
        run.change(*copied);
    }

    // What a copy should hold: most containers copy their model as it stands.
    Model expectedCopy() const { return model; }
    void checkCopy(const Container& copied, const Model& expected) const
    {
        Run::check(copied, expected);
    }

    // A container that an operation made (or refused to make) agrees with the model's
    // expectation; true when the test may carry on with it.
    bool checkMade(const std::unique_ptr<Container>& made, const std::optional<Model>& expected)
    {
        if (!session.boxesAsForeseen())
            return false;
        if (!QTest::qCompare(bool(made), expected.has_value(), "made", "expected", __FILE__,
                             __LINE__) ||
            !made)
            return false;
        Run::check(*made, *expected);
        return !QTest::currentTestFailed();
    }

    Session& session;
    std::unique_ptr<Container> container;
    Model model;
};

class StringVectRun : public ContainerRun<StringVectRun, TMyStringVect, StringVectModel>
{
public:
    using ContainerRun::ContainerRun;

    static std::span<const Operation<StringVectRun>> operations()
    {
        static const Operation<StringVectRun> table[] = {
            {"Create", 5, &StringVectRun::create},
            {"AddListItem", 25, &StringVectRun::addListItem},
            {"SubList", 15, &StringVectRun::subList},
            {"Clear", 5, &StringVectRun::clear},
            {"Copy", 10, &StringVectRun::copy},
            {"GetListLength", 5, &StringVectRun::getListLength},
            {"GetListItem", 15, &StringVectRun::getListItem},
            {"SetTitle or SetDescription", 8, &StringVectRun::setTitleOrDescription},
            {"EmptyGuard", 6, &StringVectRun::emptyGuard},
            {"CheckIndex", 6, &StringVectRun::checkIndex},
        };
        return table;
    }
    static void check(const TMyStringVect& list, const StringVectModel& model)
    {
        compareStringVect(list, model);
    }
    static QString refusal(const QString& operation) { return stringVectRefusal(operation); }
    static const IndexTexts& indexTexts() { return elementIndexTexts; }

    void addListItem()
    {
        const GeneratedText text = session.anyText();
        session.note(QStringLiteral("AddListItem(text of %1 units)").arg(text.text.size()));
        model.elements.push_back(text.kept);
        container->AddListItem(text.text);
        session.boxesAsForeseen();
    }

    void change(TMyStringVect& copied)
    {
        copied.AddListItem(QStringLiteral("changed"));
        copied.SetTitle(QStringLiteral("changed"));
    }

private:
    void create()
    {
        const int count = session.anySize();
        const GeneratedText initial = session.anyText();
        const QString title = session.anyTitle();
        const QString description = session.anyTitle();
        session.note(
            QStringLiteral("Create(%1, text of %2 units)").arg(count).arg(initial.text.size()));
        const int elements = session.expectElementCount(count);
        model = {std::vector<QString>(std::size_t(elements), initial.kept), title, description};
        container = std::make_unique<TMyStringVect>(count, initial.text, title, description);
        session.boxesAsForeseen();
    }

    void subList()
    {
        const int index = session.anyIndex(model.length());
        const int count = session.anyCount(index, model.length());
        session.note(QStringLiteral("SubList(%1, %2)").arg(index).arg(count));
        session.expectSubList(model, index, count);
        container->SubList(index, count);
        session.boxesAsForeseen();
    }

    void getListItem()
    {
        const int index = session.anyIndex(model.length());
        session.note(QStringLiteral("GetListItem(%1)").arg(index));
        QString expected = QStringLiteral("left as it was");
        if (!expectRefusal(QStringLiteral("GetListItem")))
            expected = model.elements[std::size_t(
                session.expectIndex(index, model.length(), elementIndexTexts) - 1)];
        QString text = QStringLiteral("left as it was");
        container->GetListItem(index, text);
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(text, expected);
    }

    void setTitleOrDescription()
    {
        const QString text = session.anyText().text;
        if (session.percent(50)) {
            session.note(QStringLiteral("SetTitle"));
            model.title = text;
            container->SetTitle(text);
        } else {
            session.note(QStringLiteral("SetDescription"));
            model.description = text;
            container->SetDescription(text);
        }
        session.boxesAsForeseen();
    }
};

// A real vector, with a few label vectors that it may be given; without one it makes its own.
class RealVectRun : public ContainerRun<RealVectRun, TMyRealVect, RealVectModel>
{
public:
    explicit RealVectRun(Session& session)
        : ContainerRun(session)
    {
        for (int i = 0; i < 3; ++i) {
            labelPool.push_back(std::make_shared<TMyStringVect>(i, QStringLiteral("popis"),
                                                                QStringLiteral("FitnessFcePopis"),
                                                                QStringLiteral("Fitness funkce")));
        }
    }

    static std::span<const Operation<RealVectRun>> operations()
    {
        static const Operation<RealVectRun> table[] = {
            {"Create", 5, &RealVectRun::create},
            {"AddListItem", 25, &RealVectRun::addListItem},
            {"DeleteListRange", 12, &RealVectRun::deleteListRange},
            {"SortA", 10, &RealVectRun::sortA},
            {"Clear", 4, &RealVectRun::clear},
            {"Copy", 8, &RealVectRun::copy},
            {"SetTitle", 3, &RealVectRun::setTitle},
            {"SetNames", 5, &RealVectRun::setNames},
            {"GetListLength", 4, &RealVectRun::getListLength},
            {"GetListItem", 12, &RealVectRun::getListItem},
            {"EmptyGuard", 6, &RealVectRun::emptyGuard},
            {"CheckIndex", 6, &RealVectRun::checkIndex},
        };
        return table;
    }
    static void check(const TMyRealVect& vector, const RealVectModel& model)
    {
        compareRealVect(vector, model);
    }
    static QString refusal(const QString& operation) { return realVectRefusal(operation); }
    static const IndexTexts& indexTexts() { return elementIndexTexts; }

    void addListItem()
    {
        const double value = session.anyValue();
        session.note(QStringLiteral("AddListItem(%1)").arg(value));
        model.elements.push_back(value);
        container->AddListItem(value);
        session.boxesAsForeseen();
    }

    void change(TMyRealVect& copied)
    {
        copied.AddListItem(99.0);
        copied.SetTitle(QStringLiteral("changed"));
    }

private:
    // One of the shared label vectors, or none.
    StringVectPtr anyLabels()
    {
        const int choice = session.between(0, int(labelPool.size()));
        return choice == int(labelPool.size()) ? nullptr : labelPool[std::size_t(choice)];
    }

    // Without labels the vector must have made a label vector of its own: empty and new.
    void takeLabels(const StringVectPtr& given)
    {
        model.labels = given;
        if (given)
            return;
        const StringVectPtr& own = container->GetNames();
        QVERIFY(own);
        QVERIFY(own->IsEmpty());
        QVERIFY(std::find(labelPool.begin(), labelPool.end(), own) == labelPool.end());
        model.labels = own;
    }

    void create()
    {
        const int count = session.anySize();
        const double initial = session.anyValue();
        const QString title = session.anyTitle();
        const StringVectPtr labels = anyLabels();
        session.note(QStringLiteral("Create(%1, %2)").arg(count).arg(initial));
        model.elements.assign(std::size_t(session.expectElementCount(count)), initial);
        model.title = title;
        container = std::make_unique<TMyRealVect>(count, initial, title, labels);
        if (!session.boxesAsForeseen())
            return;
        takeLabels(labels);
    }

    void deleteListRange()
    {
        const int index = session.anyIndex(model.length());
        int count = session.anyCount(index, model.length());
        if (session.percent(20))
            count = count == smallestInt ? largestInt : -count; // a negative count counts the same
        session.note(QStringLiteral("DeleteListRange(%1, %2)").arg(index).arg(count));
        expectDeleteListRange(index, count);
        container->DeleteListRange(index, count);
        session.boxesAsForeseen();
    }

    // DeleteListRange drops the |count| elements from `index` on and keeps the others. A bad
    // index or a count beyond the end is asked for first.
    void expectDeleteListRange(int index, int count)
    {
        if (expectRefusal(QStringLiteral("DeleteListRange")))
            return;
        index = session.expectIndex(index, model.length(), elementIndexTexts);
        long long taken = std::abs(static_cast<long long>(count));
        const int rest = model.length() - index + 1;
        if (taken > rest)
            taken = session.expectTakenCount(deleteListRangeTooManyMessage, rest);
        model.elements = keptWhere(
            model.elements, [&](int position) { return !withinRange(position, index, taken); });
    }

    // The sorted copy agrees with the reference sort and the vector stays as it was.
    void sortA()
    {
        session.note(QStringLiteral("SortA"));
        std::optional<RealVectModel> expected;
        if (!expectRefusal(QStringLiteral("SortA")))
            expected = RealVectModel{permuted(model.elements, combSortOrder(model.elements)),
                                     model.title, model.labels};
        std::unique_ptr<TMyRealVect> sorted = container->SortA();
        if (checkMade(sorted, expected) && session.percent(40)) {
            container = std::move(sorted);
            model = *expected;
        }
    }

    void setNames()
    {
        const StringVectPtr labels = anyLabels();
        session.note(QStringLiteral("SetNames"));
        container->SetNames(labels);
        if (!session.boxesAsForeseen())
            return;
        takeLabels(labels);
    }

    void getListItem()
    {
        const int index = session.anyIndex(model.length());
        session.note(QStringLiteral("GetListItem(%1)").arg(index));
        double expected = 0.0;
        if (!expectRefusal(QStringLiteral("GetListItem")))
            expected = model.elements[std::size_t(
                session.expectIndex(index, model.length(), elementIndexTexts) - 1)];
        const double value = container->GetListItem(index);
        if (!session.boxesAsForeseen())
            return;
        QVERIFY2(sameValues({value}, {expected}),
                 qPrintable(QStringLiteral("%1 instead of %2").arg(value).arg(expected)));
    }

    std::vector<StringVectPtr> labelPool; // with no labels, one and two labels
};

// A matrix, with label vectors of zero to four labels to give it, so that labels often do not
// fit the columns.
class RealMatRun : public ContainerRun<RealMatRun, TMyRealMat, MatrixModel>
{
public:
    explicit RealMatRun(Session& session)
        : ContainerRun(session)
    {
        for (int i = 0; i < 4; ++i) {
            StringVectModel labels{{}, session.anyTitle(), session.anyTitle()};
            auto list =
                std::make_shared<TMyStringVect>(0, QString(), labels.title, labels.description);
            for (int count = session.between(0, 4); count > 0; --count) {
                const GeneratedText label = session.anyText();
                list->AddListItem(label.text);
                labels.elements.push_back(label.kept);
            }
            labelPool.push_back({std::move(list), std::move(labels)});
        }
    }

    static std::span<const Operation<RealMatRun>> operations()
    {
        static const Operation<RealMatRun> table[] = {
            {"Create", 6, &RealMatRun::create},
            {"AddListItem", 20, &RealMatRun::addListItem},
            {"DeleteListItem", 10, &RealMatRun::deleteListItem},
            {"SortA", 10, &RealMatRun::sortA},
            {"Copy", 8, &RealMatRun::copy},
            {"Clear", 4, &RealMatRun::clear},
            {"SetTitle", 3, &RealMatRun::setTitle},
            {"SetNames", 6, &RealMatRun::setNames},
            {"GetListLength and GetNrOfColumns", 4, &RealMatRun::getSizes},
            {"GetListItem", 12, &RealMatRun::getListItem},
            {"EmptyGuard", 3, &RealMatRun::emptyGuard},
            {"CheckRowLength", 5, &RealMatRun::checkRowLength},
            {"GetMatrix().SetElement", 9, &RealMatRun::setElement},
        };
        return table;
    }
    static void check(const TMyRealMat& matrix, const MatrixModel& model)
    {
        compareMatrix(matrix, model);
    }
    static QString refusal(const QString& operation) { return matrixRefusal(operation); }
    static const IndexTexts& indexTexts() { return rowIndexTexts; }

    // Copy: a filled matrix is made anew with its sizes, title and labels, which fits its own
    // copy of the labels; an empty one is copied as it stands and shows nothing.
    MatrixModel expectedCopy()
    {
        MatrixModel copy = model;
        if (!model.empty)
            copy.labels = expectFittedLabels(model.labels, copy);
        return copy;
    }

    // A copy of the matrix has labels of its own.
    void checkCopy(const TMyRealMat& copied, const MatrixModel& expected)
    {
        check(copied, expected);
        if (!QTest::currentTestFailed())
            QVERIFY(copied.GetNames() != container->GetNames());
    }

    void change(TMyRealMat& copied)
    {
        copied.GetMatrix().SetElement(1, 1, 12345.0);
        copied.GetNames()->AddListItem(QStringLiteral("changed"));
        copied.SetTitle(QStringLiteral("changed"));
    }

    void addListItem()
    {
        int count = 0;
        if (session.percent(90))
            count = model.empty || model.columns == 0 || session.percent(30) ? session.between(1, 5)
                                                                             : model.columns;
        std::vector<double> values = anyRow(count);
        const TMyRealVect row = vectorOf(values);
        session.note(QStringLiteral("AddListItem(%1)").arg(listed(values)));
        if (values.empty()) {
            session.expectMessage(emptyRowMessage);
        } else if (model.empty) {
            model.empty = false;
            model.columns = count;
            model.rows = {values};
        } else {
            expectRowLengthMessage(count);
            values.resize(std::size_t(model.columns), 0.0);
            model.rows.push_back(values);
        }
        container->AddListItem(row);
        session.boxesAsForeseen();
    }

private:
    struct PooledLabels
    {
        std::shared_ptr<TMyStringVect> list;
        StringVectModel model;
    };

    // SetNames by its rules: a copy of the labels, asked for its length each time (an empty
    // list reports itself at every ask), trimmed or filled up to the storage's columns unless
    // the matrix is empty.
    StringVectModel expectFittedLabels(const StringVectModel& given, const MatrixModel& target)
    {
        StringVectModel labels = given;
        const int columns = target.storageColumns();
        if (session.expectStringLength(labels) == columns)
            return labels;
        if (session.expectStringLength(labels) > columns && !target.empty) {
            session.expectSubList(labels, 1, columns);
            session.expectMessage(labelsTrimmedMessage);
        }
        if (session.expectStringLength(labels) < columns && !target.empty) {
            labels.elements.resize(std::size_t(columns));
            session.expectMessage(labelsFilledUpMessage);
        }
        return labels;
    }

    // Row values: mostly different, so that a misplaced row shows.
    std::vector<double> anyRow(int count)
    {
        std::vector<double> values;
        for (int i = 0; i < count; ++i)
            values.push_back(session.percent(80) ? session.between(-99, 99) : session.anyValue());
        return values;
    }

    // A negative number of columns or rows at creation is reported and asked for.
    int expectDimension(int count, const QString& negativeMessage, const QString& caption,
                        const QString& prompt, bool allowLarge = true)
    {
        if (count >= 0)
            return count;
        session.expectMessage(negativeMessage);
        return session.expectAskInteger(caption, prompt, 0, 2000, allowLarge);
    }

    void create()
    {
        const int columns = session.anySize();
        const int rows = session.anySize();
        const double initial = session.anyValue();
        const QString title = session.anyTitle();
        const PooledLabels& labels = labelPool[std::size_t(session.between(0, 3))];
        session.note(QStringLiteral("Create(%1, %2, %3, %4 labels)")
                         .arg(columns)
                         .arg(rows)
                         .arg(initial)
                         .arg(labels.model.elements.size()));
        const int columnCount = expectDimension(columns, negativeColumnCountMessage,
                                                QStringLiteral("Počet sloupců matice"),
                                                QStringLiteral("Zadejte počet sloupců matice"));
        const int rowCount =
            expectDimension(rows, negativeRowCountMessage, QStringLiteral("Počet řádků matice"),
                            QStringLiteral("Zadejte počet řádků matice"), columnCount <= 10);
        model.empty = columnCount == 0 && rowCount == 0;
        model.columns = columnCount;
        model.rows.assign(std::size_t(rowCount),
                          std::vector<double>(std::size_t(columnCount), initial));
        model.title = title;
        model.labels = expectFittedLabels(labels.model, model);
        container = std::make_unique<TMyRealMat>(columns, rows, initial, title, *labels.list);
        session.boxesAsForeseen();
    }

    // CheckRowLength's message for a row of `length` values; true when it fits.
    bool expectRowLengthMessage(int length)
    {
        if (length == model.storageColumns())
            return true;
        session.expectMessage(length < model.storageColumns() ? rowShorterThanColumnsMessage
                                                              : rowLongerThanColumnsMessage);
        return false;
    }

    // The other rows stay, in their order; deleting the only row empties the matrix.
    void deleteListItem()
    {
        const int row = session.anyIndex(model.length());
        session.note(QStringLiteral("DeleteListItem(%1)").arg(row));
        if (!expectRefusal(QStringLiteral("DeleteListItem"))) {
            const int deleted = session.expectIndex(row, model.length(), rowIndexTexts);
            if (model.length() == 1)
                model.clear();
            else
                model.rows =
                    keptWhere(model.rows, [&](int position) { return position != deleted; });
        }
        container->DeleteListItem(row);
        session.boxesAsForeseen();
    }

    // The key: mostly one value per row with many equal values, else empty or of a wrong length.
    std::vector<double> anyKey()
    {
        const int choice = session.between(0, 9);
        if (choice == 0)
            return {};
        int length = std::max(model.length(), 1);
        if (choice == 1)
            length += session.between(1, 2);
        else if (choice == 2 && length > 1)
            length -= 1;
        std::vector<double> key;
        for (int i = 0; i < length; ++i)
            key.push_back(session.percent(90) ? session.between(0, 3) : session.anyValue());
        return key;
    }

    // The sorted copy has its rows where the reference sort puts their keys; the matrix itself
    // stays as it was.
    void sortA()
    {
        const std::vector<double> keys = anyKey();
        session.note(QStringLiteral("SortA(%1)").arg(listed(keys)));
        std::optional<MatrixModel> expected;
        if (!expectRefusal(QStringLiteral("SortA"))) {
            if (keys.empty()) {
                session.expectMessage(emptySortKeyMessage);
            } else if (int(keys.size()) != model.length()) {
                session.expectMessage(sortKeyLengthMessage);
            } else {
                expected = expectedCopy();
                expected->rows = permuted(expected->rows, combSortOrder(keys));
            }
        }
        std::unique_ptr<TMyRealMat> sorted = container->SortA(vectorOf(keys));
        if (checkMade(sorted, expected) && session.percent(40)) {
            container = std::move(sorted);
            model = *expected;
        }
    }

    // New labels from the pool, or the matrix's own labels given back to it.
    void setNames()
    {
        const int choice = session.between(0, int(labelPool.size()));
        const bool own = choice == int(labelPool.size());
        session.note(QStringLiteral("SetNames(%1)")
                         .arg(own ? QStringLiteral("its own labels") : QString::number(choice)));
        const StringVectModel& given = own ? model.labels : labelPool[std::size_t(choice)].model;
        model.labels = expectFittedLabels(given, model);
        container->SetNames(own ? *container->GetNames() : *labelPool[std::size_t(choice)].list);
        session.boxesAsForeseen();
    }

    void getSizes()
    {
        session.note(QStringLiteral("GetListLength, GetNrOfColumns"));
        expectRefusal(QStringLiteral("GetListLength"));
        expectRefusal(QStringLiteral("GetNrOfColumns"));
        QCOMPARE(container->GetListLength(), model.length());
        QCOMPARE(container->GetNrOfColumns(), model.empty ? 0 : model.columns);
        session.boxesAsForeseen();
    }

    // The row comes as a new vector titled "VectPom" that shares the matrix's labels. A matrix
    // without rows gives zeros (a read outside the storage), one without columns an empty vector.
    void getListItem()
    {
        const int row = session.anyIndex(model.length());
        session.note(QStringLiteral("GetListItem(%1)").arg(row));
        std::optional<RealVectModel> expected;
        if (!expectRefusal(QStringLiteral("GetListItem"))) {
            const int taken = session.expectIndex(row, model.length(), rowIndexTexts);
            expected = RealVectModel{taken <= model.length()
                                         ? model.rows[std::size_t(taken - 1)]
                                         : std::vector<double>(std::size_t(model.columns), 0.0),
                                     QStringLiteral("VectPom"), container->GetNames()};
        }
        auto vector = container->GetListItem(row);
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(bool(vector), expected.has_value());
        if (vector)
            compareRealVect(*vector, *expected);
    }

    // An empty vector reports itself when asked for its length, which then counts as 0.
    void checkRowLength()
    {
        const std::vector<double> values = anyRow(session.between(0, 5));
        session.note(QStringLiteral("CheckRowLength(%1)").arg(listed(values)));
        if (values.empty())
            session.expectMessage(realVectRefusal(QStringLiteral("GetListLength")));
        const bool fits = expectRowLengthMessage(int(values.size()));
        QCOMPARE(container->CheckRowLength(vectorOf(values)), fits);
        session.boxesAsForeseen();
    }

    // Writing through the storage, inside or just outside it, of a filled matrix.
    void setElement()
    {
        if (model.empty)
            return addListItem();
        const int column = session.between(0, model.columns + 1);
        const int row = session.between(0, model.length() + 1);
        const double value = session.anyValue();
        session.note(
            QStringLiteral("GetMatrix().SetElement(%1, %2, %3)").arg(column).arg(row).arg(value));
        if (column >= 1 && column <= model.columns && row >= 1 && row <= model.length())
            model.rows[std::size_t(row - 1)][std::size_t(column - 1)] = value;
        container->GetMatrix().SetElement(column, row, value);
        session.boxesAsForeseen();
    }

    std::vector<PooledLabels> labelPool;
};

// Runs the sequences of one container against its model; stops at the first disagreement
// and prints the sequence that led to it.
template <typename Run> void runSequences(unsigned seed, const QString& container)
{
    Session session(seed);
    for (int sequence = 1; sequence <= sequencesPerContainer; ++sequence) {
        session.startSequence(container, sequence);
        Run run(session);
        for (int step = session.between(10, 40); step > 0; --step) {
            run.operate();
            if (!QTest::currentTestFailed())
                run.compare();
            if (!QTest::currentTestFailed())
                session.boxesAsForeseen();
            if (QTest::currentTestFailed()) {
                qWarning().noquote() << session.historyText();
                return;
            }
        }
    }
    qInfo().noquote() << container << session.summary();
}
} // namespace

class TestContainerModel : public QObject
{
    Q_OBJECT

private slots:
    void referenceCombSortFollowsTheWorkedExample();
    void stringVectorsAgreeWithTheModel();
    void realVectorsAgreeWithTheModel();
    void matricesAgreeWithTheModel();
};

// The reference sort itself must place equal keys as the rules do: of the two tens, the one
// from position 3 before the one from position 1.
void TestContainerModel::referenceCombSortFollowsTheWorkedExample()
{
    const std::vector<std::size_t> from = combSortOrder({10, 14, 10, 5, 12, 4, 8, 7});
    QCOMPARE(from, (std::vector<std::size_t>{5, 3, 7, 6, 2, 0, 4, 1}));
}

void TestContainerModel::stringVectorsAgreeWithTheModel()
{
    runSequences<StringVectRun>(20240611u, QStringLiteral("string vector"));
}

void TestContainerModel::realVectorsAgreeWithTheModel()
{
    runSequences<RealVectRun>(20240612u, QStringLiteral("real vector"));
}

void TestContainerModel::matricesAgreeWithTheModel()
{
    runSequences<RealMatRun>(20240613u, QStringLiteral("matrix"));
}

QTEST_GUILESS_MAIN(TestContainerModel)
#include "tst_containermodel.moc"
