// Model-based tests of the named containers. Thousands of random sequences of operations,
// misuse included, run against TMyStringVect, TMyRealVect and TMyRealMat and, side by side,
// against plain models built on std::vector that follow the containers' rules. After every
// operation the container must agree with its model: elements, empty flag, title, labels and
// every box shown, word for word. The model answers each integer prompt it foresees with a
// valid number of its own choice. The generator has a fixed seed, so a failure repeats
// exactly; it is reported with the operations of its sequence.

#include "DialogBoxes.h"
#include "TMyRealMat.h"
#include "TMyRealVect.h"
#include "TMyStringVect.h"

#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace {
constexpr int smallestInt = std::numeric_limits<int>::min();
constexpr int largestInt = std::numeric_limits<int>::max();
constexpr int sequencesPerContainer = 2000;

QString messageLine(const QString& text)
{
    return QStringLiteral("message: ") + text;
}

QString inputLine(const QString& title, const QString& prompt, const QString& initialText)
{
    return QStringLiteral("input: %1 | %2 | %3").arg(title, prompt, initialText);
}

QString stringVectRefusal(const QString& operation)
{
    return QStringLiteral("Metodu \"%1\" nelze uplatnit na prázdný textový seznam! Naplňte prosím "
                          "nejprve tento seznam.")
        .arg(operation);
}

QString realVectRefusal(const QString& operation)
{
    return QStringLiteral("Metodu \"%1\" nelze uplatnit na prázdný seznam celých čísel! Naplňte "
                          "prosím nejprve tento seznam.")
        .arg(operation);
}

QString matrixRefusal(const QString& operation)
{
    return QStringLiteral("Metodu \"%1\" nelze uplatnit na prázdnou matici! Naplňte prosím nejprve "
                          "tuto matici.")
        .arg(operation);
}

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

// Stands in for the modal boxes: records every box as one line and answers the input boxes
// with the model's answers, in order. The model never expects a question, so those get No.
class RecordingDialogBoxes : public DialogBoxes
{
public:
    void showMessage(const QString& text) override { record(messageLine(text)); }
    bool askYesNo(const QString& text) override
    {
        record(QStringLiteral("question: ") + text);
        return false;
    }
    QString askText(const QString& title, const QString& prompt,
                    const QString& initialText) override
    {
        record(inputLine(title, prompt, initialText));
        if (answers.empty())
            return initialText; // a prompt the model did not foresee is cancelled
        const std::optional<QString> typed = std::move(answers.front());
        answers.pop_front();
        return typed.value_or(initialText);
    }

    QStringList shown;
    std::deque<std::optional<QString>> answers; // std::nullopt cancels the box

private:
    void record(const QString& line)
    {
        shown.append(line);
        // A prompt nobody answers keeps asking when its default lies outside its range.
        if (shown.size() > 10000)
            qFatal("The containers keep showing boxes that the model did not foresee");
    }
};

// What a TMyStringVect should hold; no elements means that the empty flag is set.
struct StringVectModel
{
    std::vector<QString> elements;
    QString title;
    QString description;
};

// A text and the part of it that a string vector keeps: its first 255 characters.
struct GeneratedText
{
    QString text;
    QString kept;
};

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
            if (i < TMyStringVect::MaxTextLength)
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

    void expectMessage(const QString& text) { expected.append(messageLine(text)); }

    // AskInteger as the model foresees it: one input box, answered at once with a valid number
    // of the model's choice, typed in one of the accepted forms or cancelled (which confirms
    // the default 1). An empty range shows nothing and gives Min. Large answers only where
    // allowed, so that the containers stay small enough to compare quickly.
    int expectAskInteger(const QString& caption, const QString& prompt, int min, int max,
                         bool allowLarge = true)
    {
        if (min > max)
            return min;
        expected.append(inputLine(
            caption,
            prompt + QStringLiteral(" (zadejte celé číslo v rozsahu <%1,%2>): ").arg(min).arg(max),
            QStringLiteral("1")));
        if (min <= 1 && 1 <= max && percent(10)) {
            boxes.answers.push_back(std::nullopt);
            return 1;
        }
        const int highest = allowLarge && percent(3) ? max : std::min(max, min + 5);
        const int answer = between(min, highest);
        switch (between(0, 9)) {
        case 0:
            boxes.answers.push_back(QStringLiteral("  ") + QString::number(answer));
            break;
        case 1:
            boxes.answers.push_back(QStringLiteral("$") + QString::number(answer, 16));
            break;
        case 2:
            boxes.answers.push_back(QStringLiteral("+") + QString::number(answer));
            break;
        default:
            boxes.answers.push_back(QString::number(answer));
        }
        return answer;
    }

    // The prompt for a negative number of elements at creation.
    int expectElementCount(int count)
    {
        if (count >= 0)
            return count;
        expectMessage(QStringLiteral(
            "Počet prvků ve vektoru který chcete vytvořit, musí být nezáporné číslo!"));
        return expectAskInteger(QStringLiteral("Počet prvků vektoru"),
                                QStringLiteral("Zadejte počet prvků vektoru"), 0, 2000);
    }

    // CheckIndex of both vectors.
    int expectElementIndex(int index, int count)
    {
        const auto ask = [&] {
            return expectAskInteger(QStringLiteral("Index prvku vektoru"),
                                    QStringLiteral("Zadejte nový index prvku vektoru"), 1, count);
        };
        if (index > count) {
            expectMessage(QStringLiteral("Index je vetší než index posledního prvku vektoru."));
            index = ask();
        }
        if (index < 1) {
            expectMessage(QStringLiteral("Index je menší než index prvního prvku vektoru."));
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
        if (list.elements.empty()) {
            expectMessage(stringVectRefusal(QStringLiteral("GetListLength")));
            return 0;
        }
        return int(list.elements.size());
    }

    void expectSubList(StringVectModel& list, int index, int count)
    {
        if (list.elements.empty()) {
            expectMessage(stringVectRefusal(QStringLiteral("SubList")));
            return;
        }
        const int n = int(list.elements.size());
        index = expectElementIndex(index, n);
        const int rest = n - index + 1;
        if (count > rest)
            count = expectTakenCount(QStringLiteral("Chcete vytvořit seznam z více prvků, než "
                                                    "vektor obsahuje (tj. od indexu do konce)!"),
                                     rest);
        if (count < 1)
            return;
        const auto first = list.elements.begin() + (index - 1);
        list.elements = std::vector<QString>(first, first + count);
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

    // The boxes shown since the last check must be those foreseen, every answer taken; when
    // they are not, the test fails and the answer is false.
    bool boxesAsForeseen()
    {
        const bool agree = boxes.shown == expected && boxes.answers.empty();
        if (!agree)
            QTest::qFail(qPrintable(QStringLiteral("boxes shown:\n  %1\nboxes foreseen:\n  %2")
                                        .arg(boxes.shown.join(QStringLiteral("\n  ")),
                                             expected.join(QStringLiteral("\n  ")))),
                         __FILE__, __LINE__);
        boxes.shown.clear();
        boxes.answers.clear();
        expected.clear();
        return agree;
    }

    QString historyText() const { return history.join(QLatin1Char('\n')); }

    int sequences = 0;
    int operations = 0;

private:
    std::mt19937 random;
    RecordingDialogBoxes boxes;
    ScopedDialogBoxes routed{boxes};
    QStringList expected;
    QStringList history;
};

// Reads the list, showing nothing, and compares it with the model.
void compareStringVect(const TMyStringVect& list, const StringVectModel& model)
{
    QCOMPARE(list.IsEmpty(), model.elements.empty());
    QCOMPARE(list.GetTitle(), model.title);
    QCOMPARE(list.GetDescription(), model.description);
    if (list.IsEmpty())
        return;
    QCOMPARE(list.GetListLength(), int(model.elements.size()));
    for (int i = 1; i <= int(model.elements.size()); ++i) {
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
};

void compareRealVect(const TMyRealVect& vector, const RealVectModel& model)
{
    QCOMPARE(vector.IsEmpty(), model.elements.empty());
    QCOMPARE(vector.GetTitle(), model.title);
    QVERIFY(vector.GetNames() == model.labels);
    if (vector.IsEmpty())
        return;
    QCOMPARE(vector.GetListLength(), int(model.elements.size()));
    std::vector<double> elements;
    for (int i = 1; i <= int(model.elements.size()); ++i)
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

    int storageColumns() const { return empty ? 1 : columns; }
    int rowCount() const { return int(rows.size()); }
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
    QCOMPARE(matrix.GetListLength(), model.rowCount());
    for (int row = 1; row <= model.rowCount(); ++row) {
        std::vector<double> values;
        for (int column = 1; column <= model.columns; ++column)
            values.push_back(matrix.GetMatrix().GetElement(column, row));
        const std::vector<double>& expected = model.rows[std::size_t(row - 1)];
        if (!sameValues(values, expected))
            QFAIL(qPrintable(QStringLiteral("row %1: %2\n model %3")
                                 .arg(row)
                                 .arg(listed(values), listed(expected))));
    }
}

// One sequence of operations on a string vector and its model.
class StringVectRun
{
public:
    explicit StringVectRun(Session& session)
        : session(session)
    {
    }

    // One operation chosen at random, foreseen by the model, then run on the container.
    void operate()
    {
        const int choice = session.between(0, 99);
        if (!list || choice < 5)
            create();
        else if (choice < 30)
            addListItem();
        else if (choice < 45)
            subList();
        else if (choice < 50)
            clear();
        else if (choice < 60)
            copy();
        else if (choice < 65)
            getListLength();
        else if (choice < 80)
            getListItem();
        else if (choice < 88)
            setTitleOrDescription();
        else if (choice < 94)
            emptyGuard();
        else
            checkIndex();
    }

    // Reads the container, which must show nothing, and compares it with the model.
    void compare() { compareStringVect(*list, model); }

private:
    int length() const { return int(model.elements.size()); }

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
        list = std::make_unique<TMyStringVect>(count, initial.text, title, description);
        session.boxesAsForeseen();
    }

    void addListItem()
    {
        const GeneratedText text = session.anyText();
        session.note(QStringLiteral("AddListItem(text of %1 units)").arg(text.text.size()));
        model.elements.push_back(text.kept);
        list->AddListItem(text.text);
        session.boxesAsForeseen();
    }

    void subList()
    {
        const int index = session.anyIndex(length());
        const int count = session.anyCount(index, length());
        session.note(QStringLiteral("SubList(%1, %2)").arg(index).arg(count));
        session.expectSubList(model, index, count);
        list->SubList(index, count);
        session.boxesAsForeseen();
    }

    void clear()
    {
        session.note(QStringLiteral("Clear"));
        model.elements.clear();
        list->Clear();
        session.boxesAsForeseen();
    }

    // The copy agrees with the model and shares nothing: either it carries on as the list, or
    // it is changed and the list must stay as it was.
    void copy()
    {
        session.note(QStringLiteral("Copy"));
        auto copied = list->Copy();
        if (!session.boxesAsForeseen())
            return;
        QVERIFY(copied);
        compareStringVect(*copied, model);
        if (QTest::currentTestFailed())
            return;
        if (session.percent(50)) {
            list = std::move(copied);
            return;
        }
        copied->AddListItem(QStringLiteral("changed"));
        copied->SetTitle(QStringLiteral("changed"));
    }

    void getListLength()
    {
        session.note(QStringLiteral("GetListLength"));
        const int expected = session.expectStringLength(model);
        QCOMPARE(list->GetListLength(), expected);
        session.boxesAsForeseen();
    }

    void getListItem()
    {
        const int index = session.anyIndex(length());
        session.note(QStringLiteral("GetListItem(%1)").arg(index));
        QString expected = QStringLiteral("left as it was");
        if (model.elements.empty())
            session.expectMessage(stringVectRefusal(QStringLiteral("GetListItem")));
        else
            expected = model.elements[std::size_t(session.expectElementIndex(index, length()) - 1)];
        QString text = QStringLiteral("left as it was");
        list->GetListItem(index, text);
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
            list->SetTitle(text);
        } else {
            session.note(QStringLiteral("SetDescription"));
            model.description = text;
            list->SetDescription(text);
        }
        session.boxesAsForeseen();
    }

    void emptyGuard()
    {
        const QString name = session.anyTitle();
        session.note(QStringLiteral("EmptyGuard(\"%1\")").arg(name));
        if (model.elements.empty())
            session.expectMessage(stringVectRefusal(name));
        QCOMPARE(list->EmptyGuard(name), model.elements.empty());
        session.boxesAsForeseen();
    }

    // CheckIndex serves operations that have passed the empty check, so only a filled list.
    void checkIndex()
    {
        if (model.elements.empty())
            return addListItem();
        int index = session.anyIndex(length());
        session.note(QStringLiteral("CheckIndex(%1)").arg(index));
        const int expected = session.expectElementIndex(index, length());
        list->CheckIndex(index);
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(index, expected);
    }

    Session& session;
    std::unique_ptr<TMyStringVect> list;
    StringVectModel model;
};

// One sequence of operations on a real vector and its model, with a few label vectors that
// the vector may be given; without one it makes its own.
class RealVectRun
{
public:
    explicit RealVectRun(Session& session)
        : session(session)
    {
        for (int i = 0; i < 3; ++i) {
            labelPool.push_back(std::make_shared<TMyStringVect>(i, QStringLiteral("popis"),
                                                                QStringLiteral("FitnessFcePopis"),
                                                                QStringLiteral("Fitness funkce")));
        }
    }

    // One operation chosen at random, foreseen by the model, then run on the container.
    void operate()
    {
        const int choice = session.between(0, 99);
        if (!vector || choice < 5)
            create();
        else if (choice < 30)
            addListItem();
        else if (choice < 42)
            deleteListRange();
        else if (choice < 52)
            sortA();
        else if (choice < 56)
            clear();
        else if (choice < 64)
            copy();
        else if (choice < 67)
            setTitle();
        else if (choice < 72)
            setNames();
        else if (choice < 76)
            getListLength();
        else if (choice < 88)
            getListItem();
        else if (choice < 94)
            emptyGuard();
        else
            checkIndex();
    }

    // Reads the container, which must show nothing, and compares it with the model.
    void compare() { compareRealVect(*vector, model); }

private:
    int length() const { return int(model.elements.size()); }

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
        const StringVectPtr& own = vector->GetNames();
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
        vector = std::make_unique<TMyRealVect>(count, initial, title, labels);
        if (!session.boxesAsForeseen())
            return;
        takeLabels(labels);
    }

    void addListItem()
    {
        const double value = session.anyValue();
        session.note(QStringLiteral("AddListItem(%1)").arg(value));
        model.elements.push_back(value);
        vector->AddListItem(value);
        session.boxesAsForeseen();
    }

    void deleteListRange()
    {
        const int index = session.anyIndex(length());
        int count = session.anyCount(index, length());
        if (session.percent(20))
            count = count == smallestInt ? largestInt : -count; // a negative count counts the same
        session.note(QStringLiteral("DeleteListRange(%1, %2)").arg(index).arg(count));
        expectDeleteListRange(index, count);
        vector->DeleteListRange(index, count);
        session.boxesAsForeseen();
    }

    void expectDeleteListRange(int index, int count)
    {
        if (model.elements.empty()) {
            session.expectMessage(realVectRefusal(QStringLiteral("DeleteListRange")));
            return;
        }
        const int n = length();
        index = session.expectElementIndex(index, n);
        long long taken = std::abs(static_cast<long long>(count));
        const int rest = n - index + 1;
        if (taken > rest)
            taken = session.expectTakenCount(
                QStringLiteral(
                    "Chcete odstranit více prvků, než je ve vektoru (tj. od indexu do konce)!"),
                rest);
        const auto first = model.elements.begin() + (index - 1);
        model.elements.erase(first, first + taken);
    }

    // The sorted copy agrees with the reference sort and the vector stays as it was.
    void sortA()
    {
        session.note(QStringLiteral("SortA"));
        std::optional<RealVectModel> expected;
        if (model.elements.empty())
            session.expectMessage(realVectRefusal(QStringLiteral("SortA")));
        else
            expected = RealVectModel{permuted(model.elements, combSortOrder(model.elements)),
                                     model.title, model.labels};
        auto sorted = vector->SortA();
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(bool(sorted), expected.has_value());
        if (!sorted)
            return;
        compareRealVect(*sorted, *expected);
        if (!QTest::currentTestFailed() && session.percent(40)) {
            vector = std::move(sorted);
            model = *expected;
        }
    }

    void clear()
    {
        session.note(QStringLiteral("Clear"));
        model.elements.clear();
        vector->Clear();
        session.boxesAsForeseen();
    }

    void copy()
    {
        session.note(QStringLiteral("Copy"));
        auto copied = vector->Copy();
        if (!session.boxesAsForeseen())
            return;
        QVERIFY(copied);
        compareRealVect(*copied, model);
        if (QTest::currentTestFailed())
            return;
        if (session.percent(50)) {
            vector = std::move(copied);
            return;
        }
        copied->AddListItem(99.0);
        copied->SetTitle(QStringLiteral("changed"));
    }

    void setTitle()
    {
        model.title = session.anyTitle();
        session.note(QStringLiteral("SetTitle(\"%1\")").arg(model.title));
        vector->SetTitle(model.title);
        session.boxesAsForeseen();
    }

    void setNames()
    {
        const StringVectPtr labels = anyLabels();
        session.note(QStringLiteral("SetNames"));
        vector->SetNames(labels);
        if (!session.boxesAsForeseen())
            return;
        takeLabels(labels);
    }

    void getListLength()
    {
        session.note(QStringLiteral("GetListLength"));
        if (model.elements.empty())
            session.expectMessage(realVectRefusal(QStringLiteral("GetListLength")));
        QCOMPARE(vector->GetListLength(), length());
        session.boxesAsForeseen();
    }

    void getListItem()
    {
        const int index = session.anyIndex(length());
        session.note(QStringLiteral("GetListItem(%1)").arg(index));
        double expected = 0.0;
        if (model.elements.empty())
            session.expectMessage(realVectRefusal(QStringLiteral("GetListItem")));
        else
            expected = model.elements[std::size_t(session.expectElementIndex(index, length()) - 1)];
        const double value = vector->GetListItem(index);
        if (!session.boxesAsForeseen())
            return;
        QVERIFY2(sameValues({value}, {expected}),
                 qPrintable(QStringLiteral("%1 instead of %2").arg(value).arg(expected)));
    }

    void emptyGuard()
    {
        const QString name = session.anyTitle();
        session.note(QStringLiteral("EmptyGuard(\"%1\")").arg(name));
        if (model.elements.empty())
            session.expectMessage(realVectRefusal(name));
        QCOMPARE(vector->EmptyGuard(name), model.elements.empty());
        session.boxesAsForeseen();
    }

    void checkIndex()
    {
        if (model.elements.empty())
            return addListItem();
        int index = session.anyIndex(length());
        session.note(QStringLiteral("CheckIndex(%1)").arg(index));
        const int expected = session.expectElementIndex(index, length());
        vector->CheckIndex(index);
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(index, expected);
    }

    Session& session;
    std::vector<StringVectPtr> labelPool; // with no labels, one and two labels
    std::unique_ptr<TMyRealVect> vector;
    RealVectModel model;
};

// One sequence of operations on a matrix and its model, with label vectors of zero to four
// labels to give it, so that labels often do not fit the columns.
class RealMatRun
{
public:
    explicit RealMatRun(Session& session)
        : session(session)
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

    // One operation chosen at random, foreseen by the model, then run on the container.
    void operate()
    {
        const int choice = session.between(0, 99);
        if (!matrix || choice < 6)
            create();
        else if (choice < 26)
            addListItem();
        else if (choice < 36)
            deleteListItem();
        else if (choice < 46)
            sortA();
        else if (choice < 54)
            copy();
        else if (choice < 58)
            clear();
        else if (choice < 61)
            setTitle();
        else if (choice < 67)
            setNames();
        else if (choice < 71)
            getSizes();
        else if (choice < 83)
            getListItem();
        else if (choice < 86)
            emptyGuard();
        else if (choice < 91)
            checkRowLength();
        else
            setElement();
    }

    // Reads the container, which must show nothing, and compares it with the model.
    void compare() { compareMatrix(*matrix, model); }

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
            session.expectMessage(QStringLiteral(
                "Počet prvků v seznamu nazvů sloupců je větší než počet sloupců matice! Seznam "
                "sloupců bude oříznut na rozměr matice."));
        }
        if (session.expectStringLength(labels) < columns && !target.empty) {
            labels.elements.resize(std::size_t(columns));
            session.expectMessage(QStringLiteral(
                "Počet prvků v seznamu nazvů sloupců je menší než počet sloupců matice! Seznam "
                "sloupců bude doplněn prazdnými poli na rozměr matice."));
        }
        return labels;
    }

    // Copy: a filled matrix is made anew with its sizes, title and labels, which fits its own
    // copy of the labels; an empty one is copied as it stands and shows nothing.
    MatrixModel expectCopy()
    {
        MatrixModel copy = model;
        if (!model.empty)
            copy.labels = expectFittedLabels(model.labels, copy);
        return copy;
    }

    int expectRowIndex(int row)
    {
        const auto ask = [&] {
            return session.expectAskInteger(QStringLiteral("Index řádku matice"),
                                            QStringLiteral("Zadejte nový index řádku matice"), 1,
                                            model.rowCount());
        };
        if (row > model.rowCount()) {
            session.expectMessage(
                QStringLiteral("Index je vetší než index posledního řádku matice."));
            row = ask();
        }
        if (row < 1) {
            session.expectMessage(QStringLiteral("Index je menší než index prvního řádku matice."));
            row = ask();
        }
        return row;
    }

    // Row values: mostly different, so that a misplaced row shows.
    std::vector<double> anyRow(int count)
    {
        std::vector<double> values;
        for (int i = 0; i < count; ++i)
            values.push_back(session.percent(80) ? session.between(-99, 99) : session.anyValue());
        return values;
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
        int columnCount = columns;
        if (columns < 0) {
            session.expectMessage(
                QStringLiteral("Počet sloupců matice kterou chcete vytvořit, musí být nezáporné "
                               "číslo!"));
            columnCount =
                session.expectAskInteger(QStringLiteral("Počet sloupců matice"),
                                         QStringLiteral("Zadejte počet sloupců matice"), 0, 2000);
        }
        int rowCount = rows;
        if (rows < 0) {
            session.expectMessage(QStringLiteral(
                "Počet řádků matice kterou chcete vytvořit, musí být nezáporné číslo!"));
            rowCount = session.expectAskInteger(QStringLiteral("Počet řádků matice"),
                                                QStringLiteral("Zadejte počet řádků matice"), 0,
                                                2000, columnCount <= 10);
        }
        model.empty = columnCount == 0 && rowCount == 0;
        model.columns = columnCount;
        model.rows.assign(std::size_t(rowCount),
                          std::vector<double>(std::size_t(columnCount), initial));
        model.title = title;
        model.labels = expectFittedLabels(labels.model, model);
        matrix = std::make_unique<TMyRealMat>(columns, rows, initial, title, *labels.list);
        session.boxesAsForeseen();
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
            session.expectMessage(QStringLiteral(
                "Vektor, kterým chcete naplnit matici nakonci v metodě \"AddListItem\" instance "
                "třídy \"TMyRealMat\", je prázdný!"));
        } else if (model.empty) {
            model.empty = false;
            model.columns = count;
            model.rows = {values};
        } else {
            expectRowLengthMessage(count);
            values.resize(std::size_t(model.columns), 0.0);
            model.rows.push_back(values);
        }
        matrix->AddListItem(row);
        session.boxesAsForeseen();
    }

    // CheckRowLength's message for a row of `length` values; true when it fits.
    bool expectRowLengthMessage(int length)
    {
        if (length == model.storageColumns())
            return true;
        session.expectMessage(length < model.storageColumns()
                                  ? QStringLiteral("Počet sloupců matice je větší než počet prvků "
                                                   "vektoru!")
                                  : QStringLiteral("Počet sloupců matice je menší než počet prvků "
                                                   "vektoru!"));
        return false;
    }

    void deleteListItem()
    {
        const int row = session.anyIndex(model.rowCount());
        session.note(QStringLiteral("DeleteListItem(%1)").arg(row));
        if (model.empty) {
            session.expectMessage(matrixRefusal(QStringLiteral("DeleteListItem")));
        } else {
            const int deleted = expectRowIndex(row);
            if (model.rowCount() == 1)
                model = {true, 0, {}, model.title, model.labels};
            else if (deleted <= model.rowCount())
                model.rows.erase(model.rows.begin() + (deleted - 1));
        }
        matrix->DeleteListItem(row);
        session.boxesAsForeseen();
    }

    // The key: mostly one value per row with many equal values, else empty or of a wrong length.
    std::vector<double> anyKey()
    {
        const int choice = session.between(0, 9);
        if (choice == 0)
            return {};
        int length = std::max(model.rowCount(), 1);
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
        if (model.empty) {
            session.expectMessage(matrixRefusal(QStringLiteral("SortA")));
        } else if (keys.empty()) {
            session.expectMessage(
                QStringLiteral("Vektor, podle ktereho sestupne tridite matici je prazdny."));
        } else if (int(keys.size()) != model.rowCount()) {
            session.expectMessage(QStringLiteral("Vektor, podle ktereho sestupne tridite matici, "
                                                 "ma odlisnou delku od poctu radek matice."));
        } else {
            expected = expectCopy();
            expected->rows = permuted(expected->rows, combSortOrder(keys));
        }
        auto sorted = matrix->SortA(vectorOf(keys));
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(bool(sorted), expected.has_value());
        if (!sorted)
            return;
        compareMatrix(*sorted, *expected);
        if (!QTest::currentTestFailed() && session.percent(40)) {
            matrix = std::move(sorted);
            model = *expected;
        }
    }

    // The copy agrees with the model and shares nothing, its labels included: either it
    // carries on as the matrix, or it is changed and the matrix must stay as it was.
    void copy()
    {
        session.note(QStringLiteral("Copy"));
        const MatrixModel expected = expectCopy();
        auto copied = matrix->Copy();
        if (!session.boxesAsForeseen())
            return;
        QVERIFY(copied);
        compareMatrix(*copied, expected);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(copied->GetNames() != matrix->GetNames());
        if (session.percent(50)) {
            matrix = std::move(copied);
            model = expected;
            return;
        }
        copied->GetMatrix().SetElement(1, 1, 12345.0);
        copied->GetNames()->AddListItem(QStringLiteral("changed"));
        copied->SetTitle(QStringLiteral("changed"));
    }

    void clear()
    {
        session.note(QStringLiteral("Clear"));
        model = {true, 0, {}, model.title, model.labels};
        matrix->Clear();
        session.boxesAsForeseen();
    }

    void setTitle()
    {
        model.title = session.anyTitle();
        session.note(QStringLiteral("SetTitle(\"%1\")").arg(model.title));
        matrix->SetTitle(model.title);
        session.boxesAsForeseen();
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
        matrix->SetNames(own ? *matrix->GetNames() : *labelPool[std::size_t(choice)].list);
        session.boxesAsForeseen();
    }

    void getSizes()
    {
        session.note(QStringLiteral("GetListLength, GetNrOfColumns"));
        if (model.empty) {
            session.expectMessage(matrixRefusal(QStringLiteral("GetListLength")));
            session.expectMessage(matrixRefusal(QStringLiteral("GetNrOfColumns")));
        }
        QCOMPARE(matrix->GetListLength(), model.rowCount());
        QCOMPARE(matrix->GetNrOfColumns(), model.empty ? 0 : model.columns);
        session.boxesAsForeseen();
    }

    // The row comes as a new vector titled "VectPom" that shares the matrix's labels. A matrix
    // without rows gives zeros (a read outside the storage), one without columns an empty vector.
    void getListItem()
    {
        const int row = session.anyIndex(model.rowCount());
        session.note(QStringLiteral("GetListItem(%1)").arg(row));
        std::optional<RealVectModel> expected;
        if (model.empty) {
            session.expectMessage(matrixRefusal(QStringLiteral("GetListItem")));
        } else {
            const int taken = expectRowIndex(row);
            expected = RealVectModel{taken <= model.rowCount()
                                         ? model.rows[std::size_t(taken - 1)]
                                         : std::vector<double>(std::size_t(model.columns), 0.0),
                                     QStringLiteral("VectPom"), matrix->GetNames()};
        }
        auto vector = matrix->GetListItem(row);
        if (!session.boxesAsForeseen())
            return;
        QCOMPARE(bool(vector), expected.has_value());
        if (vector)
            compareRealVect(*vector, *expected);
    }

    void emptyGuard()
    {
        const QString name = session.anyTitle();
        session.note(QStringLiteral("EmptyGuard(\"%1\")").arg(name));
        if (model.empty)
            session.expectMessage(matrixRefusal(name));
        QCOMPARE(matrix->EmptyGuard(name), model.empty);
        session.boxesAsForeseen();
    }

    // An empty vector reports itself when asked for its length, which then counts as 0.
    void checkRowLength()
    {
        const std::vector<double> values = anyRow(session.between(0, 5));
        session.note(QStringLiteral("CheckRowLength(%1)").arg(listed(values)));
        if (values.empty())
            session.expectMessage(realVectRefusal(QStringLiteral("GetListLength")));
        const bool fits = expectRowLengthMessage(int(values.size()));
        QCOMPARE(matrix->CheckRowLength(vectorOf(values)), fits);
        session.boxesAsForeseen();
    }

    // Writing through the storage, inside or just outside it, of a filled matrix.
    void setElement()
    {
        if (model.empty)
            return addListItem();
        const int column = session.between(0, model.columns + 1);
        const int row = session.between(0, model.rowCount() + 1);
        const double value = session.anyValue();
        session.note(
            QStringLiteral("GetMatrix().SetElement(%1, %2, %3)").arg(column).arg(row).arg(value));
        if (column >= 1 && column <= model.columns && row >= 1 && row <= model.rowCount())
            model.rows[std::size_t(row - 1)][std::size_t(column - 1)] = value;
        matrix->GetMatrix().SetElement(column, row, value);
        session.boxesAsForeseen();
    }

    Session& session;
    std::vector<PooledLabels> labelPool;
    std::unique_ptr<TMyRealMat> matrix;
    MatrixModel model;
};

// Runs the sequences of one container against its model; stops at the first disagreement
// and prints the sequence that led to it.
template <typename Run> void runSequences(Session& session, const QString& container)
{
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
    void cleanupTestCase();

private:
    int sequences = 0;
    int operations = 0;

    void count(const Session& session)
    {
        sequences += session.sequences;
        operations += session.operations;
    }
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
    Session session(20240611u);
    runSequences<StringVectRun>(session, QStringLiteral("string vector"));
    count(session);
}

void TestContainerModel::realVectorsAgreeWithTheModel()
{
    Session session(20240612u);
    runSequences<RealVectRun>(session, QStringLiteral("real vector"));
    count(session);
}

void TestContainerModel::matricesAgreeWithTheModel()
{
    Session session(20240613u);
    runSequences<RealMatRun>(session, QStringLiteral("matrix"));
    count(session);
}

void TestContainerModel::cleanupTestCase()
{
    qInfo("%d sequences of %d operations in all ran against the models", sequences, operations);
}

QTEST_GUILESS_MAIN(TestContainerModel)
#include "tst_containermodel.moc"
