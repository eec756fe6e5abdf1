/*
 * Checks small, independent helpers: sets that keep their order, JSON and date conversion, query
 * parsing, random secrets, the removal of secrets from text, and phone orientation. Most tests are
 * tables of input and expected output, where a new edge case is one more row. The orientation
 * tests also depend on static state, which has to be reset before a new gyroscope is used.
 */
#include <gtest/gtest.h>

#include "support/fakes/fake_gyroscope.h"
#include "util/context.h"
#include "util/cryptography.h"
#include "util/native_device_orientation.h"
#include "util/ordered_set.h"
#include "util/redaction.h"
#include "util/string_set.h"
#include "util/time_util.h"
#include "util/web_util.h"

namespace Vantle::Util {
namespace {

using namespace std::chrono_literals;

TEST(StringSetTest, KeepsDistinctStringsInOrder) {
    StringSet set;
    EXPECT_EQ(set.AsUrlParameters("id"), "");
    EXPECT_EQ(JsonText(set.json()), "[]");
    // The number and the null are skipped; the order stays that of insertion, so "b" comes before
    // "a".
    set.setJson(Json::parse(R"(["b", 1, null, "a"])"));
    set.Add("b");
    set.Add("c");
    EXPECT_EQ(set.AsUrlParameters("id"), "id=b&id=a&id=c");
}

TEST(ContextTest, AlwaysWritesTypeAndReferenceAndReadsOnlyWhatIsThere) {
    Context context;
    EXPECT_EQ(JsonText(context.json()), R"({"type":null,"ref":null})");
    context.setJson(Json::parse(R"({"path":"/p","ref":"r","name":"N"})"));
    // A second read leaves alone what its JSON does not mention: path, ref and name survive from
    // the first.
    context.setJson(Json::parse(R"({"uri":"u","type":"spot"})"));
    EXPECT_EQ(JsonText(context.json()), R"({"type":"spot","ref":"r","name":"N","uri":"u","path":"/p"})");
}

TEST(TimeUtilTest, ReadsBothDateFormsAndHoldsWildNumbersInRange) {
    const std::pair<const char*, DateTime> cases[] = {
        {R"({"$date":0})", DateTime()},
        {R"({"$date":1700000000123})", DateTime(1700000000123ms)},
        {"1000", DateTime(1s)},
        {"null", TimeUtil::MIN_TIME},
        {R"("soon")", TimeUtil::MIN_TIME},
        {"1e300", TimeUtil::MAX_TIME},
        {"-1e300", TimeUtil::MIN_TIME},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(TimeUtil::JsonToDateTime(Json::parse(text)), time) << text;
        // Writing and reading back must return the same time, the two limits included.
        EXPECT_EQ(TimeUtil::JsonToDateTime(TimeUtil::DateTimeToJson(time)), time) << text;
    }
    EXPECT_EQ(TimeUtil::DateTimeToUnixTime(DateTime(1999ms)), 1);
    // Rounds towards zero; rounding down would give -2.
    EXPECT_EQ(TimeUtil::DateTimeToUnixTime(DateTime(-1999ms)), -1);
}

TEST(OrderedSetTest, KeepsInsertionOrderAndACopyIsIndependent) {
    OrderedSet<int> set;
    for (int item : {3, 1, 2}) EXPECT_TRUE(set.Add(item));
    EXPECT_FALSE(set.Add(3));

    OrderedSet<int> copy;
    copy = set;
    EXPECT_TRUE(copy.Remove(3));
    EXPECT_FALSE(copy.Remove(3));
    copy.Add(3);
    // The original keeps 3, 1, 2 although the copy, having removed and added 3 again, now holds 1,
    // 2, 3.
    EXPECT_EQ(std::vector(set.begin(), set.end()), (std::vector{3, 1, 2}));

    std::vector<int> target(4);
    copy.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector{0, 1, 2, 3}));
    // Three items from index 2 would need five places, and the target has four.
    EXPECT_THROW(copy.CopyTo(target, 2), std::out_of_range);
}

TEST(WebUtilTest, ParsesQueries) {
    const std::pair<const char*, std::vector<QueryValues::Entry>> cases[] = {
        {"", {}},
        {"?token=a%2Bb=c", {{"token", "a+b=c"}}},
        {"a=1&&b", {{"a", "1"}, {{}, ""}, {{}, "b"}}},
        {"a=1&?b=2&", {{"a", "1"}, {"?b", "2"}, {{}, ""}}},
        {"n%C3%A4me=100%", {{"näme", "100%"}}},
    };
    for (const auto& [query, entries] : cases)
        EXPECT_EQ(WebUtil::ParseQueryString(query).entries, entries) << query;

    const auto values = WebUtil::ParseQueryString("a=%E4&b=2&a=ü%", WebUtil::Encoding::Latin1);
    // In Latin-1 the single byte E4 is "ä". Values of a repeated key are joined by a comma, and a
    // lone percent sign stays as it is.
    EXPECT_EQ(values.Get("a"), "ä,ü%");
    EXPECT_EQ(values.Get("c"), std::nullopt);
}

TEST(CryptographyTest, SecretsAreThirtyTwoFreshBytes) {
    const std::string secret = Cryptography::RandomSecret();
    EXPECT_EQ(secret.size(), 44u);
    // Base64 turns 32 bytes into eleven groups of four characters, the last with one padding sign,
    // at index 43.
    EXPECT_EQ(secret.find('='), 43u);
    EXPECT_NE(secret, Cryptography::RandomSecret());
}

TEST(RedactionTest, LeavesOutTokensAndKeepsTheRest) {
    // The first row must stay whole, since "token" occurs only in a value. A secret in a path runs
    // up to the question mark, slashes included, and one in a query up to &, # or a space. In JSON
    // an escaped quote does not end the value, and a value cut off before its closing quote is
    // removed too.
    const std::pair<const char*, const char*> cases[] = {
        {"/spots/42?layer=%23tokens", "/spots/42?layer=%23tokens"},
        {"http://h/auto-login/Ab+c/d=?os=ios", "http://h/auto-login/?os=ios"},
        {"path: /layers/join?token=abc&x=1", "path: /layers/join?token=&x=1"},
        {"/i?id_token=a.b#top and /j?Access_Token=c", "/i?id_token=#top and /j?Access_Token="},
        {"b://route?to=%2Fusers%2Fbefriend%3Ftoken%3Dabc&y=2",
         "b://route?to=%2Fusers%2Fbefriend%3Ftoken%3D&y=2"},
        {"b://route?to=%2Fauto-login%2Fabc", "b://route?to=%2Fauto-login%2F"},
        {R"({"password":"a \" b&c","httpAuthToken": "x","n":1})",
         R"({"password":"","httpAuthToken": "","n":1})"},
        {R"({"digest":"cut short\)", R"({"digest":")"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(WithoutSecrets(text), expected);
}

TEST(NativeDeviceOrientationTest, AnglesFallIntoFourSectors) {
    // The lower bound belongs to its sector: 45 is already 3, and from 315 on the angle is back in
    // sector 1.
    const std::pair<float, int> cases[] = {{0, 1},       {44.9f, 1}, {45, 3},     {134.9f, 3}, {135, 2},
                                           {224.99f, 2}, {225, 4},   {314.9f, 4}, {315, 1}};
    for (const auto& [angle, code] : cases) {
        EXPECT_EQ(static_cast<int>(NativeDeviceOrientation::AngleToOrientation(angle)), code) << angle;
    }
}

TEST(NativeDeviceOrientationTest, RollIsTheTwistOfAnUprightPhone) {
    // The flag is static and may be left over from earlier use; cleared, it makes Raw set up this
    // gyroscope, as the interval below shows.
    NativeDeviceOrientation::gyroInitialized = false;
    Testing::FakeGyroscope gyroscope;
    // The sensor reads no rotation while the phone lies on its back, its camera facing the ground.
    EXPECT_NEAR((NativeDeviceOrientation::Raw(gyroscope) * FORWARD).y, -1, 1e-5);
    EXPECT_EQ(gyroscope.updateInterval, 0.0167f);

    const Quat upright = glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0));
    for (float twist : {10.f, 90.f, 180.f, 300.f}) {
        // Multiplied on the right, the twist turns the phone about its own axis after it has been
        // raised upright.
        gyroscope.reading = upright * glm::angleAxis(glm::radians(twist), Vec3(0, 0, 1));
        EXPECT_NEAR(NativeDeviceOrientation::Roll(gyroscope), twist, 0.01);
    }
    // The reading is still the last of the loop, 300 degrees, which lies between 225 and 315.
    EXPECT_EQ(NativeDeviceOrientation::Orientation(gyroscope), DeviceOrientation::LandscapeRight);

    gyroscope.present = false;
    EXPECT_EQ(NativeDeviceOrientation::Raw(gyroscope), NO_ROTATION);
}

}  // namespace
}  // namespace Vantle::Util
