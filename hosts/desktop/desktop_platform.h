#pragma once

#include "adapters/curl_http.h"
#include "adapters/desktop_device.h"
#include "adapters/qt_image_codec.h"
#include "adapters/qt_texts.h"
#include "adapters/qt_web_sockets.h"
#include "device/simulated_android_activity.h"
#include "device/simulated_motion.h"
#include "host.h"
#include "platform/ports.h"
#include "support/fake_platform.h"

namespace Vantle::Desktop {

// Every port, as the desktop serves it.
struct DesktopPlatform {
    explicit DesktopPlatform(Host& host) : host(host) {}

    Host& host;
    MainQueue& mainQueue = host.mainQueue;
    Testing::FakeLoop loop{mainQueue};

    // The device
    DesktopDevice device{host};
    DesktopScreen screen{host};
    Testing::FakeFiles files;
    Testing::FakeKeyValueStore preferences;
    Testing::FakeKeyValueStore protectedStore;
    QtTexts texts{*host.window.engine()};
    Testing::FakePermissions permissions;
    Testing::FakeGyroscope gyroscope;
    Testing::FakePushClient push;
    Testing::FakeWorkerTasks workerTasks;

    // The network
    CurlHttp http{mainQueue};
    QtWebSockets webSockets{mainQueue};
    Testing::FakeBrowser browser{loop};

    // Accounts
    Testing::FakeAppleSignIn appleSignIn;
    Testing::FakeFacebookSdk facebook;
    Testing::FakeGoogleSignIn googleSignIn;
    Testing::FakeShareSheet shareSheet{loop};

    // The user's surroundings
    SimulatedMotion motion{host, permissions};
    LocationService& location = *motion.location;
    ArSession& arSession = motion.arSession;
    SimulatedAndroidActivity androidActivity{device};

    // Pictures and sound
    Testing::FakeFrameReader frameReader;
    QtImageCodec imageCodec;
    Testing::FakeSound sound;

    // Recording
    Testing::FakeGallery gallery{loop, files};
    Testing::FakeRecorders recorders{mainQueue, files};
    Testing::FakeMicrophone microphone;
    Testing::FakeVideoPlayer videoPlayer{mainQueue};

    Ports ports = PortsOf(*this);
};

}  // namespace Vantle::Desktop
