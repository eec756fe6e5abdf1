/*
 * Builds every adapter and simulated device around one Host and gathers them into the ports that
 * the scene is built on. The wiring lies in the default initializers, which run from top to
 * bottom, so a member may use only what stands above it, and destruction goes the other way.
 * Several members are references into objects owned by a neighbour, such as the location inside
 * the motion, so moving a line can break the setup without a compile error.
 */
#pragma once

#include "adapters/curl_http.h"
#include "adapters/desktop_device.h"
#include "adapters/media/desktop_gallery.h"
#include "adapters/media/desktop_microphone.h"
#include "adapters/media/libav_recorders.h"
#include "adapters/media/libav_video_player.h"
#include "adapters/protected_store.h"
#include "adapters/qt_image_codec.h"
#include "adapters/qt_texts.h"
#include "adapters/qt_web_sockets.h"
#include "adapters/speaker.h"
#include "adapters/thread_pool.h"
#include "adapters/web_engine_browser.h"
#include "adapters/window_frame_reader.h"
#include "device/simulated_android_activity.h"
#include "device/simulated_gyroscope.h"
#include "device/simulated_motion.h"
#include "device/simulated_permissions.h"
#include "device/simulated_push_client.h"
#include "device/simulated_share_sheet.h"
#include "device/simulated_sign_in.h"
#include "host.h"
#include "platform/ports.h"
#include "view/world/world_view.h"

namespace Vantle::Desktop {

// Every port, as the desktop serves it.
struct DesktopPlatform {
    explicit DesktopPlatform(Host& host) : host(host) {}

    Host& host;
    MainQueue& mainQueue = host.mainQueue;

    // The device
    DesktopDevice device{host};
    DesktopScreen screen{host};
    // The preferences below are a file found through these files, and the permissions and accounts
    // further down store into the preferences, which fixes the order of the three.
    DiskFiles files{host.options.dataDir};
    FileStore preferences{files, files.DataPath("preferences.json")};
    std::unique_ptr<KeyValueStore> secrets = OpenProtectedStore(host.options, files);
    // Bound once to the store that the pointer above owns, so replacing that pointer later would
    // leave this reference dangling.
    KeyValueStore& protectedStore = *secrets;
    QtTexts texts{*host.window.engine()};
    SimulatedPermissions permissions{host, preferences};
    SimulatedPushClient push{host};
    ThreadPool workerTasks{mainQueue};

    // The network
    CurlHttp http{mainQueue};
    QtWebSockets webSockets{mainQueue};
    WebEngineBrowser browser{host};

    // Accounts
    SimulatedAccounts accounts{mainQueue, preferences, host.options.development};
    SimulatedAppleSignIn appleSignIn{accounts, device};
    SimulatedFacebookSdk facebook{accounts};
    SimulatedGoogleSignIn googleSignIn{accounts};
    SimulatedShareSheet shareSheet{host};

    // The user's surroundings
    SimulatedMotion motion{host, permissions};
    // The motion's constructor fills its pointer for each kind of source, so there is an object to
    // bind here. It has to stay the same one for as long as this struct lives.
    LocationService& location = *motion.location;
    ArSession& arSession = motion.arSession;
    SimulatedAndroidActivity androidActivity{device};
    SimulatedGyroscope gyroscope{arSession};

    // Pictures and sound
    WorldView world{host};
    WindowFrameReader frameReader{host.window, world};
    QtImageCodec imageCodec;
    Speaker sound;

    // Recording
    DesktopGallery gallery{mainQueue, host.window};
    LibavRecorders recorders{mainQueue};
    DesktopMicrophone microphone{host.options.microphoneSource};
    LibavVideoPlayer videoPlayer{mainQueue};

    // Has to stay last: it is made from the whole struct, and a member declared below it would not
    // be constructed yet.
    Ports ports = PortsOf(*this);
};

}  // namespace Vantle::Desktop
