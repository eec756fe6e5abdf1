#include "app/application_manager.h"
#include "app/audio_manager.h"
#include "app/deep_link_manager.h"
#include "app/localization_manager.h"
#include "app/notification_manager.h"
#include "app/permissions_manager.h"
#include "app/settings_manager.h"
#include "scene/sections.h"
#include "scene/wiring.h"
#include "util/coroutine_helper.h"
#include "util/remote_logger.h"

namespace Vantle::Sections {
namespace {

void AddApplicationManager(SceneObject& object, SceneConfig& config) {
    auto& application = object.Add<App::ApplicationManager>();
    application.runBenchmark = config.verbose();
    config.Apply("application.runBenchmark", application.runBenchmark);
    config.Apply("application.platform", application.platform);
    config.Apply("application.hideSplashDelay", application.hideSplashDelay);
    config.Apply("application.arActivationDelay", application.arActivationDelay);
    config.Apply("application.preferLowDefinitionMode", application.preferLowDefinitionMode);
    config.Apply("application.allowHighFPS", application.allowHighFPS);
    config.Apply("application.preferVantleRadar", application.preferVantleRadar);
}

void AddRemoteLogger(SceneObject& parent, SceneConfig& config) {
    auto& logger = AddChild<Util::RemoteLogger>(parent, "RemoteLogger");
    config.Apply("remoteLog.enable", logger.enable);
    config.Apply("remoteLog.host", logger.inputHost);
    config.Apply("remoteLog.token", logger.logglyToken);
    config.Apply("remoteLog.tag", logger.tagWord);
}

void AddPermissions(SceneObject& parent, SceneConfig& config) {
    auto& permissions = AddChild<App::PermissionsManager>(parent, "Permissions");
    permissions._debug = config.verbose();
    permissions.stringSkip = {"app.skip"};
    permissions.stringSave = {"app.save"};
    permissions.stringSaveToAlbumTitle = {"app.saveToAlbumTitle"};
    permissions.stringSaveToAlbumMessage = {"app.saveToAlbumMessage"};
}

}  // namespace

void BuildApplication(Scene& scene, SceneConfig& config) {
    SceneObject& application = scene.root().CreateChild("Application");
    AddApplicationManager(application, config);
    AddChild<App::SettingsManager>(application, "Settings").detailedLogging = config.verbose();
    AddRemoteLogger(application, config);
    AddChild<Util::CoroutineHelper>(application, "Routines");
    AddChild<Localization::LocalizationManager>(application, "Localization");
    AddChild<App::NotificationManager>(application, "Notifications")._debug = config.verbose();
    AddPermissions(application, config);

    auto& audio = AddChild<App::AudioManager>(application, "Audio");
    audio.audioSource = audio.object().Add<AudioSource>();

    auto& links = AddChild<DeepLinkManager>(application, "DeepLinks");
    links.detailedLogging = config.verbose();
    config.Apply("deepLinks.processingDelay", links.deepLinkProcessingDelay);
}

}  // namespace Vantle::Sections
