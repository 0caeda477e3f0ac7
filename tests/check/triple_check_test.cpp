// The verify command against an in-memory window: verdicts, call order, refusals.
#include "check/triple_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_surface.h"

namespace {

using enum TextBox;

// One row: the three entries typed into Text1 to Text3, the separator the squares are written
// with, and the nine texts expected in Text4 to Text12.
struct Verdict {
    std::string a, b, c;
    std::string separator;
    // Text4 .. Text12 afterwards.
    std::vector<std::string> screen;
};

// Cuts the first entry to 30 characters so a long one does not flood the failure report. The other
// two are printed whole.
void PrintTo(const Verdict& v, std::ostream* out) {
    *out << v.a.substr(0, 30) << " / " << v.b << " / " << v.c << " (separator " << v.separator
         << ")";
}

// The nine result boxes in order: entries a and b, the sign, entry c, then the three squares laid
// out the same way, then the verdict. Equal and Unequal differ only in the two signs and the
// verdict text.
std::vector<std::string> Equal(std::string a, std::string b, std::string c, std::string a2,
                               std::string b2, std::string c2) {
    return {a, b, "=", c, a2, b2, "=", c2, "è"};
}
std::vector<std::string> Unequal(std::string a, std::string b, std::string c, std::string a2,
                                 std::string b2, std::string c2) {
    return {a, b, "=/", c, a2, b2, "=/", c2, "non è"};
}

class Verdicts : public testing::TestWithParam<Verdict> {};

TEST_P(Verdicts, WritesBothEquationsAndTheVerdict) {
    const Verdict& v = GetParam();
    RecordingSurface surface;
    surface.TypeEntries(v.a, v.b, v.c);
    // The separator shapes only the squares. The entries are copied as typed, so "1.5" stays "1.5"
    // under a comma.
    TripleCheck(surface, v.separator);
    EXPECT_EQ(surface.ResultTexts(), v.screen);
    // A verdict, equal or not, never comes with a warning.
    EXPECT_TRUE(surface.messages().empty());
}

// Squares are written with at most fifteen significant digits and switch to exponent form past
// that: 9E+14 still fits as 900000000000000, but 1.6E+15 does not. Order matters, since c is the
// box set against the other two, so 5, 4, 3 is unequal.
INSTANTIATE_TEST_SUITE_P(
    Triples, Verdicts,
    testing::Values(Verdict{"3", "4", "5", ".", Equal("3", "4", "5", "9", "16", "25")},
                    Verdict{"5", "4", "3", ".", Unequal("5", "4", "3", "25", "16", "9")},
                    Verdict{"2", "3", "4", ".", Unequal("2", "3", "4", "4", "9", "16")},
                    Verdict{"6", "8", "10", ".", Equal("6", "8", "10", "36", "64", "100")},
                    Verdict{"20", "21", "29", ".", Equal("20", "21", "29", "400", "441", "841")},
                    Verdict{"1.5", "2", "2.5", ".", Equal("1.5", "2", "2.5", "2.25", "4", "6.25")},
                    Verdict{"1.1", "1.1", "1.5", ".",
                            Unequal("1.1", "1.1", "1.5", "1.21", "1.21", "2.25")},
                    Verdict{"0.03", "0.04", "0.05", ".",
                            Equal("0.03", "0.04", "0.05", "0.0009", "0.0016", "0.0025")},
                    Verdict{"3e7", "4E+7", "5e7", ".",
                            Equal("3e7", "4E+7", "5e7", "900000000000000", "1.6E+15", "2.5E+15")},
                    // The square is 574283995975840.5 exactly: glibc's pow, called unoptimised,
                    // gives one more.
                    Verdict{"23964223.25", "1", "1", ".",
                            Unequal("23964223.25", "1", "1", "574283995975840", "1", "1")}));

// Scaled triples whose squares, as shown, add up in binary64 and not in the x87's extended
// precision, which GCC uses for an i686 unless told otherwise: the 32-bit Windows program.
INSTANTIATE_TEST_SUITE_P(
    Binary64Sums, Verdicts,
    testing::Values(Verdict{"0.05", "0.12", "0.13", ".",
                            Equal("0.05", "0.12", "0.13", "0.0025", "0.0144", "0.0169")},
                    Verdict{"0.07", "0.24", "0.25", ".",
                            Equal("0.07", "0.24", "0.25", "0.0049", "0.0576", "0.0625")},
                    Verdict{"0.08", "0.15", "0.17", ".",
                            Equal("0.08", "0.15", "0.17", "0.0064", "0.0225", "0.0289")},
                    Verdict{"0.12", "0.35", "0.37", ".",
                            Equal("0.12", "0.35", "0.37", "0.0144", "0.1225", "0.1369")}));

// Squares are read back with the separator they were written with, so the verdict is the same
// in every locale.
INSTANTIATE_TEST_SUITE_P(
    CommaLocale, Verdicts,
    testing::Values(Verdict{"1.5", "2", "2.5", ",", Equal("1.5", "2", "2.5", "2,25", "4", "6,25")},
                    Verdict{"1.1", "1.1", "1.5", ",",
                            Unequal("1.1", "1.1", "1.5", "1,21", "1,21", "2,25")},
                    Verdict{"0.03", "0.04", "0.05", ",",
                            Equal("0.03", "0.04", "0.05", "0,0009", "0,0016", "0,0025")},
                    Verdict{"3", "4", "5", "\xD9\xAB", Equal("3", "4", "5", "9", "16", "25")},
                    Verdict{"0.3", "0.4", "0.6", "\xD9\xAB",
                            Unequal("0.3", "0.4", "0.6",
                                    "0\xD9\xAB"
                                    "09",
                                    "0\xD9\xAB"
                                    "16",
                                    "0\xD9\xAB"
                                    "36")}));

// Entries are copied as typed; only their leading number counts.
INSTANTIATE_TEST_SUITE_P(
    EntriesAsTyped, Verdicts,
    testing::Values(Verdict{"3abc", "4", "5", ".", Equal("3abc", "4", "5", "9", "16", "25")},
                    Verdict{"3,5", "4", "5", ".", Equal("3,5", "4", "5", "9", "16", "25")},
                    Verdict{" 3", "4 ", "\t5", ".", Equal(" 3", "4 ", "\t5", "9", "16", "25")},
                    Verdict{"+3", "4e0", "5.", ".", Equal("+3", "4e0", "5.", "9", "16", "25")},
                    Verdict{"1e", "1e+", "2", ".", Unequal("1e", "1e+", "2", "1", "1", "4")}));

// A sum of squares beyond binary64 equals no finite square.
INSTANTIATE_TEST_SUITE_P(
    HugeSquares, Verdicts,
    testing::Values(Verdict{"1E154", "1E154", "1", ".",
                            Unequal("1E154", "1E154", "1", "1E+308", "1E+308", "1")},
                    Verdict{"1E-150", "1E-150", "1E-150", ".",
                            Unequal("1E-150", "1E-150", "1E-150", "1E-300", "1E-300", "1E-300")}));

// The warnings, which every window and test reads from triple_check.h, as they stand.
TEST(TripleCheck, WarningsStandAsWritten) {
    // The warnings are compared byte for byte, so any change to their wording shows up here.
    EXPECT_EQ(kInvalidEntries, "Impossibile: valori errati.");
    EXPECT_EQ(kTooLarge, "Impossibile: valori troppo grandi.");
    EXPECT_EQ(kTooSmall, "Impossibile: valori troppo piccoli.");
}

// A second run reads the same three entries and must not be swayed by what the first run left in
// the result boxes.
TEST(TripleCheck, SameEntriesTwiceGiveTheSameScreen) {
    RecordingSurface surface;
    surface.TypeEntries("2", "3", "4");
    TripleCheck(surface);
    const auto first = surface.ResultTexts();
    TripleCheck(surface);
    EXPECT_EQ(surface.ResultTexts(), first);
}

// Every box the first, unequal run wrote, signs and verdict included, must be rewritten by the
// second run.
TEST(TripleCheck, NewTripleOverwritesEveryResultBox) {
    RecordingSurface surface;
    surface.TypeEntries("5", "4", "3");
    TripleCheck(surface);
    surface.TypeEntries("3", "4", "5");
    TripleCheck(surface);
    EXPECT_EQ(surface.ResultTexts(), Equal("3", "4", "5", "9", "16", "25"));
}

// Entries the command refuses: it reads the three boxes, writes none, and warns exactly once.
struct Refusal {
    // The single warning the refusal must raise. It is copied into a string for the comparison.
    std::string a, b, c;
    std::string_view message;
};

// The outer entries are cut to 30 characters so rows hundreds of digits long stay readable.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.a.substr(0, 30) << " / " << r.b << " / " << r.c.substr(0, 30);
}

class Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Refusals, WriteNothingAndWarnOnce) {
    const Refusal& r = GetParam();
    RecordingSurface surface;
    // A previous, unequal triple and a square typed by hand must survive untouched.
    surface.TypeEntries("5", "4", "3");
    // Leaves a full, known screen, so any write by the refused run would show.
    TripleCheck(surface);
    // Text8 now differs from anything a computation would write, so even rewriting the old square
    // would be caught.
    surface.Type(Text8, "typed");
    const auto before = surface.ResultTexts();
    // Messages from the first run, if any, are dropped so that only the refused run's warnings are
    // counted.
    surface.ForgetMessages();

    surface.TypeEntries(r.a, r.b, r.c);
    // A throw would end the test before the warning and the screen are compared.
    ASSERT_NO_THROW(TripleCheck(surface, ","));
    EXPECT_EQ(surface.messages(), std::vector<std::string>{std::string(r.message)});
    EXPECT_EQ(surface.ResultTexts(), before);
}

// Zero and negative values, including -0, 0E-400 and -1E-400, are invalid rather than too small;
// only a positive value is ever too small. Spelled-out infinities, NaN, hexadecimal and non-ASCII
// digits are invalid as well.
INSTANTIATE_TEST_SUITE_P(
    InvalidEntries, Refusals,
    testing::Values(
        Refusal{"0", "4", "5", kInvalidEntries}, Refusal{"", "4", "5", kInvalidEntries},
        Refusal{"3", "", "5", kInvalidEntries}, Refusal{"3", "4", "", kInvalidEntries},
        Refusal{"abc", "4", "5", kInvalidEntries}, Refusal{"-3", "4", "5", kInvalidEntries},
        Refusal{"3", "4", "-0", kInvalidEntries}, Refusal{"abc", "def", "", kInvalidEntries},
        Refusal{"inf", "nan", "0x10", kInvalidEntries},
        Refusal{"-1E-400", "4", "5", kInvalidEntries}, Refusal{"0E-400", "4", "5", kInvalidEntries},
        Refusal{"-1E400", "4", "5", kInvalidEntries},
        Refusal{"\xEF\xBC\x93", "4", "5", kInvalidEntries},
        // Wrong entries take precedence over numbers that are out of range.
        Refusal{"1E400", "abc", "5", kInvalidEntries},
        Refusal{"1E-200", "-1", "1E200", kInvalidEntries}));

// Too large whether the entry itself is beyond binary64 (1E400, a one followed by 400 zeros) or
// only its square is (1E200, 1E155), in the first or last box. The last row shows that a huge
// entry is reported even beside a tiny one.
INSTANTIATE_TEST_SUITE_P(TooLarge, Refusals,
                         testing::Values(Refusal{"1E400", "4", "5", kTooLarge},
                                         Refusal{"3", "4", "1E400", kTooLarge},
                                         Refusal{"1E200", "1", "1", kTooLarge},
                                         Refusal{"1", "1", "1E155", kTooLarge},
                                         Refusal{"1" + std::string(400, '0'), "1", "1", kTooLarge},
                                         Refusal{"1.3407807929942596E154", "1", "1", kTooLarge},
                                         Refusal{"1E200", "1E-200", "1", kTooLarge}));

// Too small covers entries whose squares underflow, 4.9e-324 itself, and positive texts below the
// smallest subnormal such as +0.0001e-330. When one entry is too large and another too small, the
// warning is the too-large one.
INSTANTIATE_TEST_SUITE_P(TooSmall, Refusals,
                         testing::Values(Refusal{"1E-200", "1E-200", "1E-200", kTooSmall},
                                         Refusal{"1e-160", "1", "1", kTooSmall},
                                         Refusal{"3", "4", "1E-155", kTooSmall},
                                         Refusal{"4.9e-324", "1", "1", kTooSmall},
                                         // positive, but below the smallest subnormal
                                         Refusal{"1E-400", "4", "5", kTooSmall},
                                         Refusal{"3", "4", "+0.0001e-330", kTooSmall},
                                         Refusal{"1E-400", "1E200", "1", kTooLarge}));

// A locale separator that a number's text could contain would change what the squares read
// back as ("2025" for 2.25 with "0", 1 for 1E+16 with "E"); the point stands in for it.
class UnusableSeparators : public testing::TestWithParam<std::string> {};

// Each separator here must give the same screens as the point, both for decimal squares and for
// squares in exponent form.
TEST_P(UnusableSeparators, GiveThePointAndTheRightVerdicts) {
    RecordingSurface surface;
    surface.TypeEntries("1.5", "2", "2.5");
    ASSERT_NO_THROW(TripleCheck(surface, GetParam()));
    EXPECT_EQ(surface.ResultTexts(), Equal("1.5", "2", "2.5", "2.25", "4", "6.25"));
    surface.TypeEntries("0.03", "0.04", "0.05");
    TripleCheck(surface, GetParam());
    EXPECT_EQ(surface.text(Text12), "è");
    // Under an "E" or "+" separator, exponent-form squares would read back wrong. 1E+16 plus 1E+16
    // against 2 must stay unequal.
    surface.TypeEntries("1E8", "1E8", "1.4142135623730951");
    TripleCheck(surface, GetParam());
    EXPECT_EQ(surface.ResultTexts(),
              Unequal("1E8", "1E8", "1.4142135623730951", "1E+16", "1E+16", "2"));
    // Falling back to the point is silent: it raises no warning.
    EXPECT_TRUE(surface.messages().empty());
}

// Concatenates unit the given number of times. A count of zero or less gives an empty text.
std::string Repeated(std::string_view unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

// An empty text, digits, exponent letters, signs and white space could all occur in a number's
// text. The last two rows are refused for length: forty bytes, and eleven three-byte units.
INSTANTIATE_TEST_SUITE_P(Kinds, UnusableSeparators,
                         testing::Values("", "0", "5", "E", "e", "+", "-", " ", "\t", "1,",
                                         "\xC2\xA0", "\xE2\x80\xAF", Repeated("x", 40),
                                         Repeated("\xE2\x82\xAC", 11)));

// Ten three-byte units, one fewer than the row refused above, are still short enough to be used.
TEST(TripleCheck, ALongButUsableSeparatorIsKept) {
    RecordingSurface surface;
    surface.TypeEntries("1.5", "2", "2.5");
    TripleCheck(surface, Repeated("\xE2\x82\xAC", 10));
    // 2.25 is written with the whole separator in place of the point.
    EXPECT_EQ(surface.text(Text8), "2" + Repeated("\xE2\x82\xAC", 10) + "25");
    EXPECT_EQ(surface.text(Text12), "è");
}

// The value is exactly 3, so the square is 9, while Text4 holds all 100,002 characters.
TEST(TripleCheck, LongEntriesAreCopiedWhole) {
    RecordingSurface surface;
    const std::string three = "3." + std::string(100'000, '0');
    surface.TypeEntries(three, "4", "5");
    TripleCheck(surface);
    EXPECT_EQ(surface.text(Text4), three);
    EXPECT_EQ(surface.text(Text8), "9");
    EXPECT_EQ(surface.text(Text12), "è");
}

// The squares land beside the top and bottom of binary64's normal range without any warning and
// are shown with fifteen significant digits. a² and c² match, and b² is far too small to change
// their sum, so the triple holds.
TEST(TripleCheck, SquaresNextToTheLimitsAreJudged) {
    RecordingSurface surface;
    surface.TypeEntries("1.34078079299425E154", "1.5E-154", "1.34078079299425E154");
    TripleCheck(surface);
    EXPECT_TRUE(surface.messages().empty());
    EXPECT_EQ(surface.text(Text8), "1.79769313486229E+308");
    EXPECT_EQ(surface.text(Text9), "2.25E-308");
    EXPECT_EQ(surface.text(Text12), "è");  // 2.25E-308 vanishes beside 1.8E+308
}

}  // namespace
