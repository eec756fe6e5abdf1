/*
 * Pins down which texts the parser refuses and how the readers answer for values of an unexpected
 * type or size.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

namespace Vantle {
namespace {

TEST(Json, RefusesDeepNestingButNotBracketsInsideTexts) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(MAX_JSON_DEPTH)));
    EXPECT_FALSE(ParseJson(nested(MAX_JSON_DEPTH + 1)));
    EXPECT_FALSE(ParseJson(nested(200'000)));
    // The escaped quote keeps the text open, so the 1000 brackets are mere content. In the next
    // line the text is one backslash and ends, so the brackets really nest.
    EXPECT_TRUE(ParseJson(R"(["\")" + std::string(1000, '[') + R"("])"));
    EXPECT_FALSE(ParseJson(R"(["\\",)" + nested(1000) + "]"));
    EXPECT_FALSE(ParseJson("{broken"));
}

TEST(Json, ReadersTakeAnyValue) {
    const Json value = ParseJson(R"({"b":"text","a":1e300,"c":[1],"d":-2.9})").value();
    EXPECT_EQ(JsonText(value), R"({"b":"text","a":1e+300,"c":[1],"d":-2.9})");
    EXPECT_TRUE(At(At(value, "c"), "x").is_null());
    EXPECT_TRUE(Elements(At(value, "b")).empty());
    EXPECT_FALSE(AsNumber(At(value, "b")));
    // Numbers out of range are clamped and fractions are cut towards zero: 1e300 becomes INT64_MAX
    // and -2.9 becomes -2.
    EXPECT_EQ(AsInteger(At(value, "a")), INT64_MAX);
    EXPECT_EQ(AsInteger(At(value, "d")), -2);
    EXPECT_EQ(JsonText("\xff"), "\"\uFFFD\"");
}

}  // namespace
}  // namespace Vantle
