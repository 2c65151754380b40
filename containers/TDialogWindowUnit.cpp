// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/TDialogWindowUnit.h"

#include <QCoreApplication>

#include "containers/DialogBoxes.h"

#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace {
// The value of an ASCII digit in base 10 or 16, or -1. Other scripts' digits are not numbers
// here: the user is offered a correction instead.
int digitValue(QChar character, bool hexadecimal)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (!hexadecimal)
        return -1;
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    return -1;
}

// Consumes a hexadecimal prefix at the start of `rest`; false when there is none.
bool skipHexadecimalPrefix(QStringView& rest)
{
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        rest = rest.sliced(1);
        return true;
    }
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
        rest = rest.sliced(2);
        return true;
    }
    return false;
}

QString rangeText(int Min, int Max)
{
    return QStringLiteral("<%1,%2>").arg(Min).arg(Max);
}

bool userWantsCorrection(const QString& text)
{
    return dialogBoxes().askYesNo(
        QCoreApplication::translate(
            "Containers", "Definoval jste špatně číselný formát :%1, chcete provést automatickou "
                          "opravu?")
            .arg(text));
}

bool userConfirmsCorrection(int number)
{
    return dialogBoxes().askYesNo(
        QCoreApplication::translate("Containers",
                                    "Konvertované číslo je: %1. Vyhovuje Vám tato oprava?")
            .arg(number));
}
} // namespace

int AskInteger(const QString& Caption, const QString& Prompt, int Default, int Min, int Max)
{
    // An empty range would keep the user in the loop forever.
    if (Min > Max)
        return Min;

    const QString range = rangeText(Min, Max);
    const QString prompt =
        QCoreApplication::translate("Containers", "%1 (zadejte celé číslo v rozsahu %2): ")
            .arg(Prompt, range);
    const auto inRange = [&](int number) {
        return number >= Min && number <= Max;
    };

    for (;;) {
        // The mark belongs to this attempt alone: a correction confirmed in an earlier attempt
        // must not let a declined one through now.
        bool accepted = false;
        QString text = dialogBoxes().askText(Caption, prompt, QString::number(Default));
        NormalizeDecimalSeparators(text);
        const IntegerConversion conversion = convertToInteger(text);
        int number = conversion.value;
        if (conversion.ok) {
            accepted = inRange(number);
        } else if (userWantsCorrection(text)) {
            number = AutoCorrectInteger(text);
            accepted = userConfirmsCorrection(number);
        }

        if (!inRange(number))
            dialogBoxes().showMessage(
                QCoreApplication::translate("Containers", "Zadané číslo: %1 není v rozsahu %2")
                    .arg(QString::number(number), range));
        else if (accepted)
            return number;
    }
}

void NormalizeDecimalSeparators(QString& text)
{
    text.replace(u',', u'.');
}

int AutoCorrectInteger(const QString& text)
{
    QString normalized = text;
    NormalizeDecimalSeparators(normalized);
    return convertToInteger(normalized).value;
}

IntegerConversion convertToInteger(const QString& text)
{
    QStringView rest(text);
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+'))
        rest = rest.sliced(1);
    const bool hexadecimal = skipHexadecimalPrefix(rest);

    // A decimal number may reach one beyond INT_MAX only to be negated; a failed conversion
    // yields no more than INT_MAX. A hexadecimal one is a 32-bit pattern either way.
    constexpr quint64 largestInt = std::numeric_limits<int>::max();
    constexpr quint64 largestPattern = std::numeric_limits<quint32>::max();
    const quint64 largestAccepted = hexadecimal ? largestPattern : largestInt + (negative ? 1 : 0);
    const quint64 largestYielded = hexadecimal ? largestPattern : largestInt;
    // The value stops growing above every limit, so that no run of digits can overflow it.
    constexpr quint64 beyondEveryLimit = largestPattern + 1;
    const quint64 base = hexadecimal ? 16 : 10;

    quint64 value = 0;
    quint64 yielded = 0; // the longest prefix of the digits whose value still fits
    qsizetype digitCount = 0;
    for (; digitCount < rest.size(); ++digitCount) {
        const int digit = digitValue(rest[digitCount], hexadecimal);
        if (digit < 0)
            break;
        value = std::min(value * base + quint64(digit), beyondEveryLimit);
        if (value <= largestYielded)
            yielded = value;
    }

    const bool ok = digitCount > 0 && digitCount == rest.size() && value <= largestAccepted;
    if (!ok)
        return {false, int(quint32(yielded))};
    // Negating the 32-bit pattern rather than the int keeps -2147483648 free of overflow.
    quint32 pattern = quint32(value);
    if (negative)
        pattern = 0u - pattern;
    return {true, int(pattern)};
}
