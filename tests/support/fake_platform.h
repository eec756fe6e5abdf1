/*
 * Gathers the fakes of the platform in one object and offers them to the app as Ports. Fakes that
 * report back later share the loop or its main queue, so a test controls when their callbacks run.
 */
#pragma once

#include "platform/ports.h"
#include "support/fakes/fake_ar_session.h"
#include "support/fakes/fake_browser.h"
#include "support/fakes/fake_device.h"
#include "support/fakes/fake_gyroscope.h"
#include "support/fakes/fake_http.h"
#include "support/fakes/fake_location_service.h"
#include "support/fakes/fake_loop.h"
#include "support/fakes/fake_microphone.h"
#include "support/fakes/fake_pictures.h"
#include "support/fakes/fake_push_client.h"
#include "support/fakes/fake_recorders.h"
#include "support/fakes/fake_sharing.h"
#include "support/fakes/fake_sign_in_clients.h"
#include "support/fakes/fake_storage.h"
#include "support/fakes/fake_video_player.h"
#include "support/fakes/fake_web_sockets.h"
#include "support/fakes/fake_worker_tasks.h"

namespace Vantle::Testing {

// Not meant to be copied: FakeBrowser and FakeHttp, for example, hold references to the loop of
// the object they were built in.
struct FakePlatform {
    MainQueue mainQueue;
    // Members are initialized in the order of their declaration, so the queue and the loop must
    // stay above the fakes that take them, and files above the gallery and recorders.
    FakeLoop loop{mainQueue};

    // The device
    FakeDevice device;
    FakeScreen screen;
    FakeFiles files;
    FakeKeyValueStore preferences;
    FakeKeyValueStore protectedStore;
    FakeTexts texts;
    FakePermissions permissions;
    FakeGyroscope gyroscope;
    FakePushClient push;
    FakeWorkerTasks workerTasks;

    // The network
    FakeHttp http{loop};
    FakeWebSockets webSockets{loop};
    FakeBrowser browser{loop};

    // Accounts
    FakeAppleSignIn appleSignIn;
    FakeFacebookSdk facebook;
    FakeGoogleSignIn googleSignIn;
    FakeShareSheet shareSheet{loop};

    // The user's surroundings
    FakeLocationService location{loop};
    FakeArSession arSession;
    FakeAndroidActivity androidActivity;

    // Pictures and sound
    FakeFrameReader frameReader;
    FakeImageCodec imageCodec;
    FakeSound sound;

    // Recording
    FakeGallery gallery{loop, files};
    FakeRecorders recorders{mainQueue, files};
    FakeMicrophone microphone;
    FakeVideoPlayer videoPlayer{mainQueue};

    // Stays last, so that the fakes exist by the time they are bundled.
    Ports ports = PortsOf(*this);
};

}  // namespace Vantle::Testing
