#pragma once

// Text for the number reading's tests and the differential runs: tokens
// around every rule of the extraction. Ctrl-Z (1A) is left out: Windows reads
// it as the end of text input, which the text-mode test covers.

#include <string_view>

// Numbers: signs, leading zeros, the edges of the range and beyond.
inline constexpr std::string_view number_tokens[] = {
    "0",
    "7",
    "-0",
    "+0",
    "007",
    "-007",
    "+42",
    "-42",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "+2147483647",
    "99999999999",
    "-99999999999",
    "4294967296",
    "00000000002147483647",
    "214748364",
    "-214748364",
    "2147483650",
};

// Text that is no number, or ends one: among it a full-width 1, a full-width
// space and a GBK character.
inline constexpr std::string_view junk_tokens[] = {
    "x",
    "12abc",
    "3.7",
    "0x1A",
    "+",
    "-",
    "+-5",
    "--1",
    "- 5",
    ",",
    "1,000",
    "\xA3\xB1",
    "\xA1\xA1",
    "\xC7\xEB",
    "\xFF\x80",
    "\x7F",
    std::string_view("\0", 1),
};
