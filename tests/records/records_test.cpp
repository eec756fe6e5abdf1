/*
 * Feeds JSON to users, layers and sets of layers and checks what they keep, derive and write back.
 * Most tests build a record through Read, which applies setJson to a fresh record, and some then
 * apply a second, partial change to the same record. Expected JSON is often compared as text, so
 * the order of keys counts as well as their values.
 */
#include <gtest/gtest.h>

#include "records/layer_set.h"
#include "records/user.h"

namespace Vantle::Layers {
namespace {

using Ids = std::vector<std::string>;
using Users::User;

template <class Record>
Record Read(const char* text) {
    Record record;
    record.setJson(Json::parse(text));
    return record;
}

// Written in the order in which a layer writes its keys, because one test expects exactly this
// text back, including the null avatar.
constexpr auto GROUP = R"({"_id":"g1","type":"group","properties":{"name":"Hikers"},)"
                       R"("admins":[{"_id":"u1","username":"ada","avatar":null}],)"
                       R"("permissions":{"admin":["spot.drop"],"member":["spot.read"]}})";

TEST(UserTest, WritesItsKeysInOrderAndLeavesOutWhatIsUnset) {
    // An unset user still writes its empty id, names and layers, but leaves out avatar, roles and
    // language.
    EXPECT_EQ(JsonText(User().json()), R"({"_id":"","username":"","profile":{"firstName":"","lastName":""},)"
                                       R"("notifications":{"since":{"$date":-62135596800000}},"layers":[]})");
    const auto whole =
        R"({"_id":"u1","username":"ada","profile":{"firstName":"A","lastName":"L","avatar":"a.png"},)"
        R"("roles":["admin"],"notifications":{"since":{"$date":5}},)"
        R"("layers":[{"_id":"#a","type":"public","usage":"favorite"}],"language":"de"})";
    EXPECT_EQ(JsonText(Read<User>(whole).json()), whole);
}

TEST(UserTest, APartialChangeTouchesOnlyItsKeys) {
    auto user = Read<User>(R"({"username":"ada","profile":{"lastName":"L"},"layers":[{"_id":"#a"}]})");
    struct : Tracked {
    } listener;
    std::vector<std::size_t> announced;
    // Collects the number of layers at each announcement, so the test sees both whether and how
    // often the event was raised.
    user.OnLayersChanged.Add(listener,
                             [&](const LayerReferenceSet& layers) { announced.push_back(layers.Count()); });
    // Without a first name the username is shown; the last name alone does not replace it.
    EXPECT_EQ(user.displayName(), "ada");

    // Roles may come as an object with items as well as a plain array, and since as a bare number
    // as well as under $date.
    user.setJson(Json::parse(
        R"({"profile":{"firstName":"Ada"},"roles":{"items":["beta"]},"notifications":{"since":7}})"));
    EXPECT_EQ(user.displayName(), "Ada");
    EXPECT_EQ(user.profile.lastName, "L");
    EXPECT_EQ(user.roles.items, Ids{"beta"});
    EXPECT_EQ(user.notificationsSince.time_since_epoch().count(), 7);
    EXPECT_TRUE(announced.empty());

    // An empty array is a change, unlike a missing key: the one layer goes and a count of 0 is
    // announced once.
    user.setJson(Json::parse(R"({"layers":[]})"));
    EXPECT_EQ(announced, std::vector<std::size_t>{0});
}

TEST(RecordsTest, ValuesOfTheWrongTypeReadAsNothing) {
    const auto user =
        Read<User>(R"({"_id":1,"username":[],"profile":7,"roles":"x","notifications":{"since":{}},
                                     "layers":{"_id":"#a"},"language":false})");
    // Equality with a fresh user shows that each bad value left its default in place.
    EXPECT_EQ(user.json(), User().json());

    const auto layer =
        Read<Layer>(R"({"_id":"g","type":"group","properties":[],"admins":[5],"permissions":[1]})");
    EXPECT_EQ(layer.displayName(), "g");
    // Asks with an empty id, which would match if the admin entry 5 had been read as a user
    // without an id.
    EXPECT_FALSE(layer.AllowsSpotDrops(""));
}

TEST(LayerTest, AGroupsDetailsCountOnlyBesideItsProperties) {
    EXPECT_EQ(JsonText(Read<Layer>(GROUP).json()), GROUP);

    // Without properties the admins are neither applied nor written back, and the name falls back
    // to the id.
    const auto bare = Read<Layer>(R"({"_id":"g1","type":"group","admins":[{"_id":"u1"}]})");
    EXPECT_FALSE(bare.isAdmin("u1"));
    EXPECT_EQ(bare.canonicalName(), "g1");
    EXPECT_EQ(JsonText(bare.json()), R"({"_id":"g1","type":"group"})");
}

TEST(LayerTest, SpotsMayBeDroppedInPublicByAdminsOrWhenMembersMay) {
    EXPECT_TRUE(Layer("#general").AllowsSpotDrops("u2"));
    auto group = Read<Layer>(GROUP);
    EXPECT_TRUE(group.AllowsSpotDrops("u1"));
    EXPECT_FALSE(group.AllowsSpotDrops("u2"));

    // Permissions merge by role: member is replaced while admin keeps its list. The empty
    // properties let the permissions count and leave the name alone.
    group.setJson(Json::parse(R"({"properties":{},"permissions":{"member":["spot.drop"]}})"));
    EXPECT_TRUE(group.AllowsSpotDrops("u2"));
    EXPECT_EQ(group.permissions.at("admin"), Ids{"spot.drop"});
    EXPECT_EQ(group.displayName(), "Hikers");
}

TEST(LayerTest, SortsByNameInTheLanguagesOrder) {
    std::vector layers{Layer("#cherry"), Read<Layer>(GROUP), Layer("#Banana"), Layer("#äpfel"), Layer("")};
    // Sorts the shared vector in place, so the second call starts from the order the first one
    // left.
    const auto sorted = [&](const std::string& locale) {
        std::ranges::sort(layers, [&](const Layer& a, const Layer& b) { return a.CompareTo(b, locale) < 0; });
        Ids names;
        for (const Layer& layer : layers) names.push_back(layer.canonicalName());
        return names;
    };
    EXPECT_EQ(sorted("en"), (Ids{"", "äpfel", "Banana", "cherry", "Hikers"}));
    // Swedish places ä after z, so äpfel moves from near the front to behind Hikers.
    EXPECT_EQ(sorted("sv").back(), "äpfel");
}

TEST(LayerSetTest, AnIdKeepsItsPlaceAndAnElementItsIdentity) {
    // The entries without a string id are dropped, which leaves #a, g1 and #b.
    LayerSet set(Json::parse(R"([{"_id":"#a"},{"type":"group"},{"_id":5},{"_id":"g1"},{"_id":"#b"}])"));
    const LayerSet copy = set;
    const auto group = set.Find("g1");

    set.Add("g1").Add("g1", Json::parse(GROUP)).Update("#absent", Json::parse(GROUP));
    EXPECT_EQ(set.Find("g1"), group);
    // The copy shares its elements with the set, so it shows the new name although only the set
    // was changed.
    EXPECT_EQ(copy.ToString(), "#a, Hikers, #b");

    // Another element with a known id takes over the place of the old one, and an empty pointer is
    // ignored.
    set.Add(std::make_shared<Layer>("g1")).Add(LayerSet::Element());
    EXPECT_EQ(set.ToString(), "#a, g1, #b");

    EXPECT_TRUE(set.Remove("#a"));
    EXPECT_FALSE(set.Remove("#a"));
    // The copy still holds the first g1 element, which returns to its place in the set, while the
    // removed #a goes to the end.
    set.Add(copy);
    EXPECT_EQ(set.ids(), (Ids{"g1", "#b", "#a"}));
    EXPECT_EQ(set.Find("#b")->_id, "#b");
    EXPECT_EQ(set.Find("g1"), group);
}

TEST(LayerSetTest, AnIdCannotAddToAQuery) {
    EXPECT_EQ(LayerSet(Ids{"#general", "g1", "poi:zillow"}).AsUrlParameters("active"),
              "active=%23general&active=g1&active=poi:zillow");
    // The whole string is one id, so its separators are escaped and it stays a single parameter.
    EXPECT_EQ(LayerSet("#a&user=b c+100%").AsUrlParameters("active"), "active=%23a%26user%3Db%20c%2B100%25");
}

TEST(LayerReferenceSetTest, SubsetsAndConversions) {
    const LayerReferenceSet references(Json::parse(R"([{"_id":"#a","usage":"favorite"},{"_id":"#b"},
        {"_id":"g1","type":"group","usage":"group"},{"_id":"poi:zillow","usage":"disabledPoi"}])"));
    EXPECT_EQ(references.favorites().ids(), Ids{"#a"});
    EXPECT_EQ(references.groups().ids(), Ids{"g1"});
    EXPECT_EQ(references.disabledPois().ids(), Ids{"poi:zillow"});
    // Converting references to plain layers drops the usage; the next line shows that converting a
    // group layer sets it to group.
    EXPECT_EQ(JsonText(LayerSet(references.groups()).json()), R"([{"_id":"g1","type":"group"}])");
    EXPECT_EQ(LayerReferenceSet(Read<Layer>(GROUP)).json(), references.groups().json());
}

}  // namespace
}  // namespace Vantle::Layers
