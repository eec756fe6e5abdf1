/*
 * Takes MediaStore through single uploads against a fake server and storage. An upload asks for a
 * signature, posts the file to the signed address and then registers the media object, and the
 * tests inspect or break these steps. The fixture's callback leaves the outcome in error or
 * uploaded, which the tests read after letting the app run on.
 */
#include "upload/media_store.h"

#include "upload_fixture.h"

namespace Vantle::Networking {
namespace {

class MediaStoreTest : public UploadTest {
protected:
    MediaStoreTest() {
        config.Set("verbose", true);
        LaunchSignedIn();
        MakeJob("a");
        MakeJob("b");
    }

    RequestHandle Upload(const std::string& name, bool retry = false) {
        // Clears what the last upload left, so that a stale result cannot pass for the answer to
        // this one.
        error.reset();
        uploaded.reset();
        const auto note = [this](const auto& failure, const auto& mediaObject) {
            error = failure;
            uploaded = mediaObject;
        };
        return MediaStore::instance->UploadFile(note, nullptr, "/data/" + name, "image", "image/png",
                                                std::nullopt, 100, retry);
    }

    std::optional<UploadError> error;
    std::optional<MediaObject> uploaded;
};

TEST_F(MediaStoreTest, SignsPostsAndRegistersAFile) {
    Upload("a");
    const HttpRequest request = AwaitPost()->request;
    EXPECT_EQ(JsonText(server.Calls(SIGN).at(0).params), R"(["media",{"type":"image/png","size":100}])");
    EXPECT_EQ(request.kind, HttpRequest::Kind::MultipartPost);
    EXPECT_EQ(request.headers, (HttpFields{{"X-B", "b"}, {"X-A", "a"}}));
    EXPECT_EQ(request.fields, (HttpFields{{"policy", "signedSecret"}, {"key", "k"}}));
    EXPECT_EQ(request.file->name, "file");
    EXPECT_EQ(request.timeoutSeconds, 300);

    EXPECT_EQ(AnswerPost(204), "/data/a");
    ASSERT_TRUE(uploaded && !error);
    // The server answers the registration with a text of 19 characters, so a length of 36 shows
    // that this reply does not replace the app's own id.
    EXPECT_EQ(uploaded->id.size(), 36u);
    EXPECT_EQ(JsonText(server.Calls(REGISTER).at(0).first()),
              R"({"_id":")" + uploaded->id +
                  R"(","objectType":"image","fileType":"image/png",)"
                  R"("uri":"https://files.test/1","creator":{"_id":"user1"}})");
    EXPECT_EQ(Logged("signedSecret") + Logged(STORAGE), 0);
}

TEST_F(MediaStoreTest, AFailedPostIsNotFatalAndOnlyA4xxNeedsANewSignature) {
    // The number is the signature in use when that row's post goes out, so it shows the effect of
    // the row before. The 302 leaves signature 1 in place for the 403 row, and the 403 makes the
    // 400 row post under signature 2.
    const std::vector<std::tuple<HttpResponse, std::string, int>> cases{
        {{.state = RequestState::Error, .failure = "No route"}, "No route", 1},
        {{.state = RequestState::Aborted}, "File upload: Aborted", 1},
        {{.state = RequestState::ConnectionTimedOut}, "File upload: Connection timed out", 1},
        {{.state = RequestState::TimedOut}, "File upload: Upload timed out", 1},
        {{.status = 500}, "File upload: The server answered with status 500", 1},
        {{.status = 302}, "File upload: The server answered with status 302", 1},
        {{.status = 403}, "File upload: The server answered with status 403", 1},
        {{.status = 400}, "File upload: The server answered with status 400", 2},
    };
    for (const auto& [response, message, signature] : cases) {
        Upload("a", /*retry=*/true);
        EXPECT_EQ(AwaitPost()->request.url, STORAGE + std::to_string(signature)) << message;
        AwaitPost()->End(response);
        Run(0.2);
        ASSERT_TRUE(error && !uploaded) << message;
        EXPECT_EQ(error->errorMessage, message);
        EXPECT_FALSE(error->fatal);
    }
    EXPECT_TRUE(server.Calls(REGISTER).empty());
}

TEST_F(MediaStoreTest, ARetryNeverUsesTheSignatureOfAnotherFile) {
    Upload("a");
    AnswerPost(500);
    // The signature left from the failed upload belongs to a, so b has to fetch number 2 although
    // it is a retry.
    Upload("b", /*retry=*/true);
    EXPECT_EQ(AwaitPost()->request.url, STORAGE + std::string("2"));
}

TEST_F(MediaStoreTest, OnlyAMissingFileAndA400RefusalAreFatal) {
    const auto outcome = [&] {
        Run(0.2);
        return error ? error->errorMessage + (error->fatal ? ", fatal" : "") : "none";
    };
    Upload("gone");
    EXPECT_EQ(outcome(), "File not found /data/gone, fatal");
    EXPECT_EQ(signatures, 0);

    // A 400 is fatal when it refuses the signature, but not here, where the storage already has
    // the file.
    server.Refuse(REGISTER, 400, "Not stored");
    Upload("a");
    AnswerPost(200);
    EXPECT_EQ(outcome(), "Not stored");

    server.Refuse(SIGN, 400, "Too large");
    // This is no retry, so a signature is asked for again and the refusal is reached.
    Upload("a");
    EXPECT_EQ(outcome(), "Too large, fatal");
    server.Refuse(SIGN, 500, "Busy");
    Upload("a");
    EXPECT_EQ(outcome(), "Busy");
    server.Answer(SIGN, {{"upload", STORAGE}, {"postData", 7}});
    Upload("a");
    EXPECT_EQ(outcome(), "File upload: The server gave no address");
}

}  // namespace
}  // namespace Vantle::Networking
