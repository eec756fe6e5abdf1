/*
 * Plays the user's part in picking, saving and sharing files. Requests are noted at once, while
 * their answers go through the loop and so arrive in a later frame, never inside the call. Tests
 * set the outcome in public fields and read the notes back from others.
 */
#pragma once

#include <vector>

#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/share_sheet.h"
#include "support/fakes/fake_loop.h"

namespace Vantle::Testing {

class FakeGallery : public Gallery {
public:
    struct Saved {
        std::optional<std::string> album;
        std::string path;
    };

    FakeGallery(FakeLoop& loop, Files& files) : loop_(loop), files_(files) {}

    void PickImage(const std::string&, const std::string& mimeFilter, Picked picked) override {
        Pick(mimeFilter, std::move(picked));
    }
    void PickVideo(const std::string&, const std::string& mimeFilter, Picked picked) override {
        Pick(mimeFilter, std::move(picked));
    }
    void RequestWritePermission(std::function<void(bool)> answered) override {
        ++permissionRequests;
        // Reads `grantsWriting` when the answer is delivered, so a test can still change it after
        // the request.
        loop_.Post([this, answered] { answered(grantsWriting); });
    }
    void SaveToAlbum(const std::optional<std::string>& album, const std::string& path,
                     std::function<void(bool)> done) override {
        // With a delay of 0.1 and steps of 0.02 s the save comes due on the fifth step. The file
        // must exist at that moment: one deleted in the meantime gives false and no entry in
        // `saved`.
        loop_.After(saveSeconds, [this, album, path, done] {
            const bool found = files_.Exists(path);
            if (found) saved.push_back({album, path});
            done(found);
        });
    }

    std::optional<std::string> choice;  // what the user picks
    bool grantsWriting = true;
    double saveSeconds = 0;
    int permissionRequests = 0;
    std::vector<std::string> pickFilters;
    std::vector<Saved> saved;

private:
    void Pick(const std::string& mimeFilter, Picked picked) {
        pickFilters.push_back(mimeFilter);
        // An empty `choice` is handed on as it is, and it too is read at delivery.
        loop_.Post([this, picked = std::move(picked)] { picked(choice); });
    }

    FakeLoop& loop_;
    Files& files_;
};

class FakeShareSheet : public ShareSheet {
public:
    explicit FakeShareSheet(FakeLoop& loop) : loop_(loop) {}

    void ShareText(const SharedText& text) override { texts.push_back(text); }
    void ShareFile(const std::string& address, std::function<void(bool)> closed) override {
        files.push_back(address);
        // Sharing a file reports success every time; sharing text has no answer.
        loop_.Post([closed] { closed(true); });
    }

    std::vector<SharedText> texts;
    std::vector<std::string> files;

private:
    FakeLoop& loop_;
};

}  // namespace Vantle::Testing
