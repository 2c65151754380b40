// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the bounded integer prompt. The bytes choose the caption, the prompt and the bounds
// (empty ranges, Min > Max and a Default outside the range included) and then play the user,
// answering every box the prompt shows: texts typed, cancels, Yes and No. The user double
// knows from the rules which box must come next, with which words, and aborts at the first
// box that should not come or reads otherwise, and at a result other than the number that the
// dialogue settled on.

#include "containers/DialogBoxes.h"
#include "containers/TDialogWindowUnit.h"
#include "tests/fuzz/ReferenceConversion.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <utility>

namespace {
[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::abort();
}

// The bounds: mostly small, so that typed numbers and the range meet; else any 32-bit value
// or one at the very ends.
int anyBound(FuzzedDataProvider& bytes)
{
    switch (bytes.ConsumeIntegralInRange(0, 3)) {
    case 1:
        return bytes.ConsumeIntegral<int>();
    case 2: {
        constexpr std::array extremes{
            std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1,
            std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()};
        return extremes[bytes.ConsumeIntegralInRange<std::size_t>(0, extremes.size() - 1)];
    }
    default:
        return bytes.ConsumeIntegralInRange(-3, 12);
    }
}

// The user, played from the bytes. Every answer to an input box takes at least one byte while
// any are left. Once they have run out, the user answers No to questions and types Min, which
// lies in the range whenever a box is shown at all (Min > Max shows none): the prompt must
// then return it, so every run ends. Cancelling instead would be no sound ending: with Default
// outside the range it asks again for ever, like a real user who keeps cancelling. A prompt
// that goes on asking after the answer settled fails at its next box; one that loops without
// showing boxes is caught by the fuzzer's timeout.
class FuzzedUser : public DialogBoxes
{
public:
    FuzzedUser(FuzzedDataProvider& bytes, QString caption, QString prompt, int defaultValue,
               int min, int max)
        : bytes(bytes)
        , caption(std::move(caption))
        , prompt(std::move(prompt))
        , defaultValue(defaultValue)
        , min(min)
        , max(max)
        , range(QStringLiteral("<") + QString::number(min) + QStringLiteral(",") +
                QString::number(max) + QStringLiteral(">"))
    {
        if (min > max) {
            next = Next::Result;
            number = min;
        }
    }

    QString askText(const QString& title, const QString& shownPrompt,
                    const QString& initialText) override
    {
        expect(Next::InputBox, QStringLiteral("an input box"));
        const QString wantedPrompt = prompt + QStringLiteral(" (zadejte celé číslo v rozsahu ") +
                                     range + QStringLiteral("): ");
        if (title != caption || shownPrompt != wantedPrompt ||
            initialText != QString::number(defaultValue))
            fail(QStringLiteral(
                     "input box \"%1\" / \"%2\" / \"%3\"; expected \"%4\" / \"%5\" / \"%6\"")
                     .arg(title, shownPrompt, initialText, caption, wantedPrompt,
                          QString::number(defaultValue)));

        const QString typed = answer(initialText);
        typedNormalized =
            QString::fromStdU16String(ReferenceConversion::normalized(typed.toStdU16String()));
        const ReferenceConversion::Result conversion =
            ReferenceConversion::convert(typedNormalized.toStdU16String());
        number = conversion.value;
        if (conversion.ok)
            settle(true);
        else
            next = Next::FormatQuestion;
        return typed;
    }

    bool askYesNo(const QString& text) override
    {
        const bool yes = bytes.remaining_bytes() > 0 && bytes.ConsumeBool();
        if (next == Next::FormatQuestion) {
            expectText(text, QStringLiteral("Definoval jste špatně číselný formát :") +
                                 typedNormalized +
                                 QStringLiteral(", chcete provést automatickou opravu?"));
            // Yes offers the correction; No keeps the value the failed conversion yielded,
            // which is the same number, but accepts nothing.
            if (yes)
                next = Next::CorrectionQuestion;
            else
                settle(false);
        } else {
            expect(Next::CorrectionQuestion, QStringLiteral("a question"));
            expectText(text, QStringLiteral("Konvertované číslo je: ") + QString::number(number) +
                                 QStringLiteral(". Vyhovuje Vám tato oprava?"));
            settle(yes);
        }
        return yes;
    }

    void showMessage(const QString& text) override
    {
        expect(Next::RangeMessage, QStringLiteral("a message"));
        expectText(text, QStringLiteral("Zadané číslo: ") + QString::number(number) +
                             QStringLiteral(" není v rozsahu ") + range);
        next = Next::InputBox;
    }

    void checkResult(int result) const
    {
        if (next != Next::Result)
            fail(QStringLiteral("AskInteger returned %1 while the dialogue was not over")
                     .arg(result));
        if (result != number)
            fail(QStringLiteral("AskInteger returned %1 instead of %2").arg(result).arg(number));
        if (min <= max && (result < min || result > max))
            fail(QStringLiteral("AskInteger returned %1 outside %2").arg(result).arg(range));
    }

private:
    enum class Next
    {
        InputBox,
        FormatQuestion,
        CorrectionQuestion,
        RangeMessage,
        Result
    };

    // The attempt's number is set: a number outside the range is reported, an accepted one in
    // the range is the result, anything else leads to the next attempt.
    void settle(bool accepted)
    {
        if (number < min || number > max)
            next = Next::RangeMessage;
        else
            next = accepted ? Next::Result : Next::InputBox;
    }

    void expect(Next expected, const QString& box) const
    {
        static const std::array<QString, 5> wanted{
            QStringLiteral("an input box"), QStringLiteral("the question about the format"),
            QStringLiteral("the question about the correction"),
            QStringLiteral("the range message"), QStringLiteral("no box but the result")};
        if (next != expected)
            fail(QStringLiteral("%1 came where the rules want %2 (Min %3, Max %4)")
                     .arg(box, wanted[std::size_t(next)])
                     .arg(min)
                     .arg(max));
    }

    static void expectText(const QString& text, const QString& expected)
    {
        if (text != expected)
            fail(QStringLiteral("box reads \"%1\"\n  expected \"%2\"").arg(text, expected));
    }

    // What the user types, or initialText for a cancelled box.
    QString answer(const QString& initialText)
    {
        if (bytes.remaining_bytes() == 0)
            return QString::number(min);
        switch (bytes.ConsumeIntegralInRange(0, 11)) {
        case 0:
            return initialText;
        case 1:
            return QString::number(min);
        case 2:
            return QString::number(max);
        case 3:
            return QString::number(qint64(min) - 1);
        case 4:
            return QString::number(qint64(max) + 1);
        case 5:
            return QString::number(bytes.ConsumeIntegral<int>());
        case 6: {
            static constexpr std::array prefixes{u"$", u"x", u"X", u"0x", u"0X"};
            const QString sign = bytes.ConsumeBool() ? QStringLiteral("-") : QString();
            const auto prefix = prefixes[bytes.ConsumeIntegralInRange<std::size_t>(0, 4)];
            const QString digits = QString::number(bytes.ConsumeIntegral<quint32>(), 16);
            return sign + QString::fromUtf16(prefix) +
                   (bytes.ConsumeBool() ? digits.toUpper() : digits);
        }
        case 7:
            return QString::number(bytes.ConsumeIntegralInRange(min, max)) +
                   (bytes.ConsumeBool() ? QStringLiteral(",") : QStringLiteral(".")) +
                   QString::number(bytes.ConsumeIntegralInRange(0, 99));
        case 8:
            return QString(bytes.ConsumeIntegralInRange(0, 3), u' ') +
                   (bytes.ConsumeBool() ? QStringLiteral("+") : QString()) +
                   QString::number(bytes.ConsumeIntegralInRange(min, max));
        default: {
            const std::string text = bytes.ConsumeRandomLengthString(24);
            return QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
        }
    }

    FuzzedDataProvider& bytes;
    const QString caption;
    const QString prompt;
    const int defaultValue;
    const int min;
    const int max;
    const QString range;
    Next next = Next::InputBox;
    QString typedNormalized; // the text of the current attempt, as the prompt normalises it
    int number = 0;          // the number of the current attempt
};

// The prompts the containers ask with, and the fuzzer's own texts.
std::pair<QString, QString> anyCaptionAndPrompt(FuzzedDataProvider& bytes)
{
    static const std::array<std::pair<QString, QString>, 6> containerPrompts{{
        {QStringLiteral("Počet prvků vektoru"), QStringLiteral("Zadejte počet prvků vektoru")},
        {QStringLiteral("Počet vyjmutých prvků vektoru"),
         QStringLiteral("Zadejte počet vyjmutých prvků vektoru")},
        {QStringLiteral("Index prvku vektoru"), QStringLiteral("Zadejte nový index prvku vektoru")},
        {QStringLiteral("Počet sloupců matice"), QStringLiteral("Zadejte počet sloupců matice")},
        {QStringLiteral("Počet řádků matice"), QStringLiteral("Zadejte počet řádků matice")},
        {QStringLiteral("Index řádku matice"), QStringLiteral("Zadejte nový index řádku matice")},
    }};
    if (bytes.ConsumeBool())
        return containerPrompts[bytes.ConsumeIntegralInRange<std::size_t>(0, 5)];
    const std::string caption = bytes.ConsumeRandomLengthString(40);
    const std::string prompt = bytes.ConsumeRandomLengthString(40);
    return {QString::fromUtf8(caption.data(), qsizetype(caption.size())),
            QString::fromUtf8(prompt.data(), qsizetype(prompt.size()))};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    const auto [caption, prompt] = anyCaptionAndPrompt(bytes);
    const int min = anyBound(bytes);
    const int max = anyBound(bytes);
    const int defaultValue = anyBound(bytes);

    FuzzedUser user(bytes, caption, prompt, defaultValue, min, max);
    ScopedDialogBoxes routed(user);
    user.checkResult(AskInteger(caption, prompt, defaultValue, min, max));
    return 0;
}
