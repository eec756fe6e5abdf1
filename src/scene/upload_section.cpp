#include "scene/sections.h"
#include "scene/wiring.h"
#include "upload/media_store.h"
#include "upload/upload_spooler.h"
#include "upload/upload_spooling_indicator.h"

namespace Vantle::Sections {
namespace {

using Networking::SpoolState;

void BuildIndicator(Scene& scene, Networking::UploadSpooler& spooler) {
    auto& indicator = AddChild<UploadSpoolingIndicator>(scene.root(), "UploadIndicator");
    indicator.animator = indicator.object().Add<Animator>("Idle");
    indicator.container = indicator.object().CreateChild("Container");
    AddButton(*indicator.container, "PauseButton", indicator, &UploadSpoolingIndicator::OnPauseButtonClick);

    // Switched off between uploads, which is what makes the next one begin at "0%".
    SceneObject& label = AddHidden(*indicator.container, "Percentage");
    indicator.percentage = label.Add<TextWidget>();
    label.Add<UploadSpoolingPercentage>();
    spooler.OnStateChange.Add(label,
                              [&label](SpoolState state) { label.setActive(state != SpoolState::Idle); });
}

}  // namespace

void BuildUpload(Scene& scene, SceneConfig& config) {
    auto& store = AddChild<Networking::MediaStore>(scene.root(), "MediaStore");
    config.Apply("upload.mediaDirective", store.mediaDirective);
    config.Apply("upload.uploadTimeout", store.uploadTimeout);

    auto& spooler = AddChild<Networking::UploadSpooler>(scene.root(), "UploadSpooler");
    config.Apply("upload.maxAttempts", spooler.maxAttempts);
    config.Apply("upload.purgeUploadedFiles", spooler.purgeUploadedFiles);
    store.detailedLogging = spooler.detailedLogging = spooler.logUploadProgress = config.verbose();

    BuildIndicator(scene, spooler);
}

}  // namespace Vantle::Sections
