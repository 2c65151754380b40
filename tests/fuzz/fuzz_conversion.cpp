// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the conversion of typed text to an integer and the two helpers around it with
// arbitrary bytes, read once as UTF-8 and once as raw UTF-16 code units (so that unpaired
// surrogates occur), and holds every answer against the plain reading of the rules in
// ReferenceConversion.h. Any disagreement aborts with the text that caused it.

#include "containers/TDialogWindowUnit.h"
#include "tests/fuzz/ReferenceConversion.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
[[noreturn]] void fail(const char* what, const QString& text, long long actual, long long expected)
{
    std::fprintf(stderr,
                 "%s disagrees with the rules: got %lld, expected %lld\ntext as UTF-16:", what,
                 actual, expected);
    for (QChar unit : text)
        std::fprintf(stderr, " %04x", unsigned(unit.unicode()));
    std::fprintf(stderr, "\n");
    std::abort();
}

void checkText(const QString& text)
{
    const std::u16string units = text.toStdU16String();

    const IntegerConversion conversion = convertToInteger(text);
    const ReferenceConversion::Result expected = ReferenceConversion::convert(units);
    if (conversion.ok != expected.ok)
        fail("ConvertToInteger (success)", text, conversion.ok, expected.ok);
    if (conversion.value != expected.value)
        fail(expected.ok ? "ConvertToInteger (value)" : "ConvertToInteger (failed yield)", text,
             conversion.value, expected.value);

    const int corrected =
        ReferenceConversion::convert(ReferenceConversion::normalized(units)).value;
    if (AutoCorrectInteger(text) != corrected)
        fail("AutoCorrectInteger", text, AutoCorrectInteger(text), corrected);

    QString normalized = text;
    NormalizeDecimalSeparators(normalized);
    if (normalized.contains(u','))
        fail("NormalizeDecimalSeparators (a ',' left)", text, normalized.indexOf(u','), -1);
    if (normalized.toStdU16String() != ReferenceConversion::normalized(units))
        fail("NormalizeDecimalSeparators (other characters changed)", text, normalized.size(),
             text.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));

    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    checkText(QString::fromStdU16String(units));
    return 0;
}
