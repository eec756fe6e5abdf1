/*
 * Feeds raw protocol messages to a connection and checks what LocalDB stores and what its
 * listeners hear. Each listener on "spots" writes an event together with the document as it is
 * stored at that moment, so the expected events prove the order of storing and telling as well as
 * the content. The last test calls a TypedCollection directly instead of sending messages.
 */
#include "ddp/local_db.h"

#include "connection_fixture.h"
#include "ddp/json_object_collection.h"
#include "ddp/typed_collection.h"

namespace Ostrel::DDP {
namespace {

using Vantle::JsonText;
using Text = const std::string&;

class LocalDbTest : public ConnectionFixture {
protected:
    LocalDbTest() {
        Establish();
        spots->OnAdded.Add(*this, [this](Text id, const Json&) { Note("added", id); });
        spots->OnChanged.Add(*this, [this](Text id, const Json& fields, const Json& cleared) {
            Note("changed " + JsonText(fields) + " " + JsonText(cleared), id);
        });
        spots->OnRemoved.Add(*this, [this](Text id) { Note("removed", id); });
    }

    // Reads the stored document while the listener is still being called; reading it after the
    // message would show just the final state.
    void Note(Text what, Text id) { events.push_back(what + " seeing " + Stored(id)); }
    std::string Stored(Text id) const {
        return spots->documents.contains(id) ? JsonText(spots->documents.at(id)) : "nothing";
    }
    // `members` is raw JSON text that starts with its own comma, since it is pasted in right after
    // the id.
    void Tell(Text type, Text members = "", Text collection = "spots") {
        Say(R"({"msg":")" + type + R"(","collection":")" + collection + R"(","id":"A")" + members + "}");
    }

    LocalDB db{[](LocalDB& owner, Text name) { return std::make_shared<JsonObjectCollection>(owner, name); },
               &connection};
    // Declared after `db`, which it is made from. Both exist before the constructor's body runs.
    const std::shared_ptr<JsonObjectCollection> spots = db.GetCollection<JsonObjectCollection>("spots");
};

TEST_F(LocalDbTest, ListenersSeeADocumentAsItWasBeforeAChangeOrRemoval) {
    Tell("added", R"(,"fields":{"title":"a","note":"n","n":1})");
    Tell("changed", R"(,"fields":{"title":"x"},"cleared":["note"])");
    Tell("removed");
    // An added document is already stored when its listener runs, while a changed or removed one
    // still has its old content. The texts also fix the key order: after the change, "title"
    // follows "n".
    EXPECT_THAT(events, ElementsAre(R"(added seeing {"title":"a","note":"n","n":1})",
                                    R"(changed {"title":"x"} ["note"] seeing {"title":"a","note":"n","n":1})",
                                    R"(removed seeing {"n":1,"title":"x"})"));
    EXPECT_THAT(spots->documents, IsEmpty());
}

TEST_F(LocalDbTest, DocumentsStayAcrossALossAndArriveAgainAsChanges) {
    Tell("addedBefore", R"(,"fields":{"a":1},"before":null)");
    Tell("movedBefore", R"(,"before":"B")");
    Lose(1006);
    Establish();
    Tell("added", R"(,"fields":{"b":2})");
    // The move gives no event. The document outlives the loss, so the second "added" is told as a
    // change and merged: {"a":1} and {"b":2} become {"a":1,"b":2}.
    EXPECT_THAT(events, ElementsAre(R"(added seeing {"a":1})", "disconnected",
                                    R"(changed {"b":2} null seeing {"a":1})"));
    EXPECT_EQ(Stored("A"), R"({"a":1,"b":2})");
}

TEST_F(LocalDbTest, UnknownIdsAndMistypedMembersStoreNothingOdd) {
    Tell("changed", R"(,"fields":{"a":1})");
    Tell("removed");
    Tell("added", R"(,"fields":[1])");
    Tell("changed", R"(,"fields":"text","cleared":[1,null])");
    // A change to an unknown id is told but not stored, as the removal after it shows by seeing
    // nothing. Fields that are no object count as none: "added" stores {}, and "changed" passes
    // null on.
    EXPECT_THAT(events, ElementsAre(R"(changed {"a":1} null seeing nothing)", "removed seeing nothing",
                                    "added seeing {}", "changed null [1,null] seeing {}"));
    EXPECT_EQ(Stored("A"), "{}");
}

TEST_F(LocalDbTest, CreatesCollectionsOnFirstUseForAsLongAsItListens) {
    Tell("added", "", "foo");
    db.SetConnection(nullptr);
    Tell("removed", "", "foo");
    // Without its connection the database no longer hears the removal, so the one document stays.
    EXPECT_EQ(db.GetCollection<JsonObjectCollection>("foo")->documents.size(), 1u);
    db.ClearCollections();
    EXPECT_THAT(db.GetCollection<JsonObjectCollection>("foo")->documents, IsEmpty());
}

TEST_F(LocalDbTest, ATypedCollectionTellsOfOldAndNewRecords) {
    TypedCollection<std::string> titles(
        "titles", [](const Json& fields) { return fields.value("title", "untitled"); },
        [](Text title) {
            return Json{{"title", title}};
        });
    titles.OnChanged.Add(*this, [&](Text before, Text after) { events.push_back(before + " to " + after); });
    titles.OnRemoved.Add(*this, [&](Text title) { events.push_back("removed " + title); });

    // Unlike the JSON collection above, this one tells nothing about ids that it does not know.
    titles.Change("unknown", {{"title", "x"}}, nullptr);
    titles.Remove("unknown");
    titles.Add("A", {{"title", "a"}});
    titles.Change("A", {{"title", "b"}}, nullptr);
    // Clearing the title makes the reading function fall back to its default, hence "b to
    // untitled".
    titles.Change("A", nullptr, Json::array({"title"}));
    titles.Remove("A");
    EXPECT_THAT(events, ElementsAre("a to b", "b to untitled", "removed untitled"));
    EXPECT_THAT(titles.documents, IsEmpty());
}

}  // namespace
}  // namespace Ostrel::DDP
