// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The conversion of a typed text to a 32-bit integer, read plainly from its rules and written
// apart from the program's own, so that the fuzz targets can hold one against the other. Digit
// runs are compared as texts against the limits, never accumulated, so that no length of input
// can overflow here.

#include <cstdint>
#include <string>
#include <string_view>

namespace ReferenceConversion {

struct Result
{
    bool ok = false;
    std::int32_t value = 0;
};

inline bool isDigit(char16_t character, bool hexadecimal)
{
    if (character >= u'0' && character <= u'9')
        return true;
    return hexadecimal &&
           ((character >= u'a' && character <= u'f') || (character >= u'A' && character <= u'F'));
}

// Only called on texts with at most as many significant digits as the limits have.
inline std::uint64_t valueOf(std::string_view digits, unsigned base)
{
    std::uint64_t value = 0;
    for (char digit : digits)
        value = value * base + unsigned(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    return value;
}

inline std::size_t leadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.size() : first;
}

// Whether the digits (lower case) stand for a value of at most `limit` (no leading zeros).
inline bool atMost(std::string_view digits, std::string_view limit)
{
    const std::string_view significant = digits.substr(leadingZeros(digits));
    return significant.size() < limit.size() ||
           (significant.size() == limit.size() && significant <= limit);
}

// Blanks, one sign, then decimal digits or hexadecimal ones after '$', 'x', 'X', "0x" or "0X",
// up to the end of the text; decimal within −2147483648 … 2147483647, hexadecimal at most
// FFFFFFFF taken as a 32-bit pattern and negated after '-'. A failed conversion yields, without
// the sign, the longest leading run of its digits whose value is at most 2147483647 (decimal)
// or FFFFFFFF (hexadecimal, as a pattern).
inline Result convert(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    bool minus = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        minus = text[at] == u'-';
        ++at;
    }
    bool hexadecimal = false;
    if (at < text.size() && (text[at] == u'$' || text[at] == u'x' || text[at] == u'X')) {
        hexadecimal = true;
        at += 1;
    } else if (at + 1 < text.size() && text[at] == u'0' &&
               (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        hexadecimal = true;
        at += 2;
    }
    std::string digits;
    for (; at < text.size() && isDigit(text[at], hexadecimal); ++at) {
        const char digit = char(text[at]);
        digits += digit >= 'A' && digit <= 'F' ? char(digit - 'A' + 'a') : digit;
    }
    const unsigned base = hexadecimal ? 16 : 10;

    const std::string_view limit = hexadecimal ? "ffffffff" : minus ? "2147483648" : "2147483647";
    if (!digits.empty() && at == text.size() && atMost(digits, limit)) {
        const std::uint64_t value = valueOf(digits.substr(leadingZeros(digits)), base);
        if (hexadecimal) {
            const std::uint32_t pattern = minus ? 0u - std::uint32_t(value) : std::uint32_t(value);
            return {true, std::int32_t(pattern)};
        }
        return {true, std::int32_t(minus ? -std::int64_t(value) : std::int64_t(value))};
    }

    const std::string_view yieldLimit = hexadecimal ? "ffffffff" : "2147483647";
    const std::size_t zeros = leadingZeros(digits);
    std::size_t kept = digits.size();
    if (kept - zeros >= yieldLimit.size()) {
        kept = zeros + yieldLimit.size();
        if (!atMost(std::string_view(digits).substr(0, kept), yieldLimit))
            --kept;
    }
    const std::string_view yielded = std::string_view(digits).substr(zeros, kept - zeros);
    return {false, std::int32_t(std::uint32_t(valueOf(yielded, base)))};
}

// The text as NormalizeDecimalSeparators must leave it: every ',' a '.', nothing else changed.
inline std::u16string normalized(std::u16string_view text)
{
    std::u16string result(text);
    for (char16_t& character : result) {
        if (character == u',')
            character = u'.';
    }
    return result;
}

} // namespace ReferenceConversion
