/*
 * Pins down the text forms of numbers, URI escapes and patterns, and the hash, Base64 and GUID
 * helpers.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/crypto.h"

namespace Vantle {
namespace {

// At most 15 significant digits, with an exponent below 0.0001 and no sign on zero.
TEST(Text, NumbersTakeTheGeneralForm) {
    for (const auto& [number, text] : {std::pair{13.405073815791505, "13.4050738157915"},
                                       {0.0000449157604941917, "4.49157604941917E-05"},
                                       {0.0001, "0.0001"},
                                       {-52.0, "-52"},
                                       {-0.0, "0"}}) {
        EXPECT_EQ(NumberText(number), text);
    }
    EXPECT_EQ(ParseNumber("4.5E-05"), 4.5e-5);
    // The whole text must be a finite number; 1e999 overflows and is refused.
    for (const char* text : {"", "1x", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseNumber(text)) << text;
}

TEST(Text, EscapesGoBothWaysAndBrokenOnesStay) {
    EXPECT_EQ(EscapeUriComponent("a b?&é-._~"), "a%20b%3F%26%C3%A9-._~");
    // A plus sign stays a plus, and malformed or cut-off escapes are copied unchanged.
    EXPECT_EQ(UnescapeUri("a%20b+%zz%C3%a9%4"), "a b+%zzé%4");
    EXPECT_EQ(UnescapeUri("%41"), "A");
}

TEST(Text, PatternsSurviveHostileInput) {
    EXPECT_TRUE(PatternMatches("exam.le", "https://example.test"));
    EXPECT_FALSE(IsValidPattern("(["));
    // An invalid pattern matches nothing, not even its own text.
    EXPECT_FALSE(PatternMatches("([", "(["));
    // Nested repetition can make a backtracking matcher explode; the call must still return false.
    EXPECT_FALSE(PatternMatches("^(a+)+$", std::string(200'000, 'a') + "b"));
}

TEST(Crypto, MatchesKnownValues) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The 0xff byte checks that bytes are taken as unsigned.
    EXPECT_EQ(Base64("ab\xff?"), "YWL/Pw==");
    EXPECT_TRUE(
        PatternMatches("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$", NewGuid()));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace Vantle
