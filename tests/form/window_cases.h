// What every window must show, read by the tests of each: the Tab cycle, VERIFICA end to end, and
// hostile pastes.
#pragma once

#include <array>
#include <string_view>

#include "check/triple_check.h"

inline constexpr std::array<std::string_view, 14> kTabCycle = {
    "Text1", "Text2",  "Text3",    "Command2", "Text4", "Text5",  "Text7",
    "Text6", "Text12", "Command1", "Text8",    "Text9", "Text10", "Text11"};

struct VerifyCase {
    std::string_view name;
    std::string_view a, b, c;                 // typed into Text1, Text2, Text3
    std::array<std::string_view, 9> results;  // Text4 .. Text12 afterwards
    std::string_view message;                 // the warning shown, if any
};

inline constexpr std::array<VerifyCase, 5> kVerifyCases = {{
    {"triple", "3", "4", "5", {"3", "4", kEqual, "5", "9", "16", kEqual, "25", kIs}, ""},
    {"not a triple",
     "2",
     "3",
     "4",
     {"2", "3", kNotEqual, "4", "4", "9", kNotEqual, "16", kIsNot},
     ""},
    {"invalid entry", "abc", "4", "5", {}, kInvalidEntries},
    {"lone surrogate",
     "3\xED\xA0\x80",
     "4",
     "5",
     {"3\xED\xA0\x80", "4", kEqual, "5", "9", "16", kEqual, "25", kIs},
     ""},
    // Longer than their boxes: each must show its beginning, not its tail.
    {"long squares",
     "123456789",
     "0.000123",
     "123456789",
     {"123456789", "0.000123", kEqual, "123456789", "1.52415787501905E+16", "1.5129E-08", kEqual,
      "1.52415787501905E+16", kIs},
     ""},
}};

// Entries a pupil may paste into Text1 (4 and 5 typed into the others): each arrives unit for
// unit, lone surrogates included, and is judged by its leading number. The verdict VERIFICA
// writes, or the warning it shows.
struct PastedEntry {
    std::string_view name;
    std::string_view entry;
    std::string_view verdict;
    std::string_view warning;
    bool whole = true;  // false: Windows' clipboard text ends at a NUL, and the paste with it
};

inline constexpr std::array<PastedEntry, 9> kPastedEntries = {{
    {"a lone surrogate after a number", "3\xED\xA0\x80", kIs, ""},
    {"a lone surrogate alone", "\xED\xB0\x80", "", kInvalidEntries},
    {"a surrogate pair after a number", "3\xF0\x9F\x98\x80", kIs, ""},
    {"a right-to-left mark before a number",
     "\xE2\x80\x8F"
     "3",
     "", kInvalidEntries},
    {"a full-width digit", "\xEF\xBC\x93", "", kInvalidEntries},
    {"a combining accent after a number", "3\xCC\x81", kIs, ""},
    {"a NUL after a number", std::string_view("3\0abc", 5), kIs, "", false},
    {"a number beyond binary64", "1E400", "", kTooLarge},
    {"a square below binary64's smallest", "1E-200", "", kTooSmall},
}};
