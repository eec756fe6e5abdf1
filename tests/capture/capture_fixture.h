/*
 * Gives the capture tests their vocabulary: choose a mode, press the shutter, wait for the editor
 * and answer as its page would. A capture runs from Capture or PickFromGallery through AwaitEditor
 * to AnswerPreview, after which its upload jobs can be read from the queue file. The waiting
 * helpers advance simulated time and throw when nothing comes of it, so a test stops at the step
 * that failed.
 */
#pragma once

#include "capture/combined_record_button.h"
#include "capture/recording_controller.h"
#include "capture/recording_manager.h"
#include "content/spots/spot.h"
#include "support/app_test.h"
#include "ui/user_interface_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {

using UI::RecordingMode;
using UI::RecordingStatus;

// Plays the user and the editor page. The server never answers an upload, so jobs stay in the queue file.
class CaptureTest : public AppTest {
public:
    static constexpr auto COMBINED = "Capture/Controls/RecordButton/Shutter";

    UI::RecordingController& controller() { return *UI::RecordingController::instance; }
    UI::RecordingManager& recorder() { return *UI::RecordingManager::instance; }
    UI::CombinedRecordButton& button() { return *UI::CombinedRecordButton::instance; }
    UI::VantleWebView& webView() { return *UI::VantleWebView::instance; }
    // The button can look usable while a spot is still being made, so both conditions count.
    bool ButtonFree() { return button().interactable() && !button().spawningSpot(); }
    std::size_t SpotsCreated() { return server.Calls("spots:createSpot").size(); }

    // Throws instead of using a fatal assertion, because those work only in functions that return
    // nothing, and some helpers built on this one give a value. The test framework reports the
    // exception as a failure.
    void Require(const std::string& what, const std::function<bool()>& condition) {
        if (!RunUntil(condition, 30)) throw std::runtime_error("Waited in vain for " + what);
    }
    void AwaitStatus(RecordingStatus status) {
        Require(std::string(NameOf(status)), [&] { return controller().recordingStatus == status; });
    }

    // The pause lets the controls change over, since PressShutter insists on a single visible
    // button.
    void Select(RecordingMode mode) {
        Click("Capture/Controls/Modes/" + std::string(NameOf(mode)));
        Run(0.3);
    }
    // Whichever record button is on show; there has to be exactly one.
    void PressShutter() {
        std::vector<std::string> shown;
        for (const std::string name : {"Record", "Audio", "Photo", "Video"}) {
            const std::string path = "Capture/Controls/" + name + "Button/Shutter";
            if (Shown(path)) shown.push_back(path);
        }
        if (shown.size() != 1)
            throw std::logic_error(std::to_string(shown.size()) + " record buttons are shown");
        Click(shown[0]);
    }
    // Returns with the recording still running and some content in it. The caller ends it with
    // another press.
    void StartRecording(RecordingMode mode) {
        Select(mode);
        PressShutter();
        AwaitStatus(RecordingStatus::Recording);
        Run(1);
    }
    // Ends with the press that completes it.
    void Capture(RecordingMode mode) {
        // A photo takes one press. The other modes take two, the first of which is made in
        // StartRecording.
        mode == RecordingMode::Photo ? Select(mode) : StartRecording(mode);
        PressShutter();
    }
    // The file and the gallery's choice have to be set before the click, which is what asks for
    // them. Video has a gallery button of its own.
    void PickFromGallery(RecordingMode mode, const std::string& path, const std::string& content) {
        platform.files.contents[path] = content;
        platform.gallery.choice = path;
        Select(mode);
        Click(mode == RecordingMode::Video ? "Capture/Controls/VideoButton/Gallery"
                                           : "Capture/Controls/Gallery");
    }

    // Gives the id of the spot.
    std::string AwaitEditor() {
        // The spot and the open page are both needed, since a page can be open without a spot to
        // edit.
        Require("the editor", [&] { return controller().spotToOpen && webView().open; });
        return controller().spotToOpen->id;
    }
    std::vector<std::string> Previews() { return platform.browser.ScriptsWith("mediaPreviewAvailable"); }
    // Plays the page's reply that ties the content to an entity. The wait is for one more preview
    // than were answered so far, so the preview of an earlier capture is not mistaken for the new
    // one.
    void AnswerPreview(const std::string& spotId) {
        Require("the preview", [&] { return Previews().size() > previewsAnswered_; });
        ++previewsAnswered_;
        platform.browser.SendMessage("setUploadEntityReference?type=spot&contentId=c1&entityId=" + spotId);
        Run(0.2);
    }
    // The order is fixed: the page reports that it is ready, the preview arrives, and the reply to
    // it names the spot.
    std::string FinishInEditor() {
        const std::string spotId = AwaitEditor();
        platform.browser.SendMessage("contentEditorReady?spotId=" + spotId);
        AnswerPreview(spotId);
        return spotId;
    }
    void CloseEditor() {
        platform.browser.SendMessage("close");
        Run(2);
    }

    // The queue file appears with the first job, so a missing file counts as an empty queue.
    Json Jobs() {
        return platform.files.Exists("/data/upload-jobs.json") ? StoredJson("upload-jobs.json")
                                                               : Json::array();
    }
    // Each as "Main image image/png".
    std::vector<std::string> JobKinds() {
        std::vector<std::string> kinds;
        for (const Json& job : Jobs()) {
            kinds.push_back(fmt::format("{} {} {}", *AsString(job["contentPart"]),
                                        *AsString(job["contentType"]), *AsString(job["mimeType"])));
        }
        return kinds;
    }
    // Lets the application's own UploadJob work out the path, so the tests see the file where the
    // upload would look for it.
    std::string PathOf(const Json& job) {
        return Networking::UploadJob::FromJson(job)->filePath(platform.ports);
    }
    Bitmap PictureOf(const Json& job) {
        return platform.imageCodec.Decode(platform.files.Read(PathOf(job))).value();
    }

private:
    // Counts replies sent through AnswerPreview. Replies that a test sends by hand are not
    // included.
    std::size_t previewsAnswered_ = 0;
};

}  // namespace Vantle::Testing
