/*
 * Sets up the app with a fake server that signs, registers and attaches uploads, while the test
 * itself plays the storage. Jobs made here have their file in the fake file system, and a post
 * stays open until the test answers it. Numbered signatures tie each storage address to the
 * download address given out with it.
 */
#pragma once

#include "support/app_test.h"
#include "upload/upload_spooler.h"

namespace Vantle::Networking {

// The app against a server that accepts every upload. The test answers for the storage.
class UploadHarness : public Testing::AppHarness {
public:
    using Request = Testing::FakeServer::Request;
    using Post = std::shared_ptr<Testing::FakeHttp::Exchange>;

    static constexpr auto SIGN = "slingshot/uploadRequest";
    static constexpr auto REGISTER = "mediaStore:addMediaObject";
    static constexpr auto ATTACH = "spots:updateContent";
    static constexpr auto STORAGE = "https://storage.test/";
    static constexpr auto QUEUE_PATH = "/data/upload-jobs.json";

    UploadHarness() { AcceptUploads(); }

    // Can be called again later to undo a Refuse or Ignore on these three methods.
    void AcceptUploads() {
        server.On(SIGN, [this](const Request& call) { Sign(call); });
        server.Answer(REGISTER, "the server's own id");
        server.Answer(ATTACH, nullptr);
    }

    void Sign(const Request& call) {
        // The number goes into both addresses, so the first signature gives storage.test/1 and
        // files.test/1, and a test can tell from either which signature was used.
        const std::string number = std::to_string(++signatures);
        server.Reply(
            call, {{"upload", STORAGE + number},
                   {"download", "https://files.test/" + number},
                   {"headers", {{"X-B", "b"}, {"X-A", "a"}}},
                   {"postData",
                    {{{"name", "policy"}, {"value", "signedSecret"}}, {{"name", "key"}, {"value", "k"}}}}});
    }

    UploadSpooler& spooler() const { return *UploadSpooler::instance; }
    bool FileExists(const std::string& name) const { return platform.files.Exists("/data/" + name); }

    // The name serves as file name, job id and content id.
    std::shared_ptr<UploadJob> MakeJob(const std::string& name, std::size_t bytes = 100) {
        // A size of 0 writes nothing and so makes a job whose file is missing.
        if (bytes > 0) platform.files.contents["/data/" + name] = std::string(bytes, 'x');
        const auto job = std::make_shared<UploadJob>();
        job->setId(name);
        job->fileName = job->contentId = name;
        job->contentType = "image";
        job->mimeType = "image/png";
        job->entityId = "spot1";
        return job;
    }

    Testing::FakeHttp::Exchanges OpenPosts() const { return platform.http.Open(STORAGE); }
    Post AwaitPost() {
        // Throws instead of returning null, because the callers use the post at once.
        if (!RunUntil([&] { return !OpenPosts().empty(); })) throw std::runtime_error("No file was posted");
        return OpenPosts().front();
    }
    // Gives the path of the file that was posted.
    std::string AnswerPost(int status) {
        const Post post = AwaitPost();
        post->Answer(status);
        // Leaves time for the registration and the attaching that follow a good post, and for the
        // next job to start.
        Run(0.2);
        return post->request.file->path;
    }

    std::vector<std::string> StoredIds() const {
        std::vector<std::string> ids;
        // A missing queue file counts as an empty queue, but a damaged one makes the parser throw.
        if (!platform.files.Exists(QUEUE_PATH)) return ids;
        for (const Json& entry : Json::parse(platform.files.contents.at(QUEUE_PATH)))
            ids.push_back(entry.at("id"));
        return ids;
    }

    int signatures = 0;
};

using UploadTest = Testing::HarnessTest<UploadHarness>;

}  // namespace Vantle::Networking
