#pragma once

namespace Vantle::inline Engine {
class MainQueue;
}

namespace Vantle::inline Platform {

// All that a host lends to the core. Include the header of each port that you use.
struct Ports {
    MainQueue& mainQueue;

    // The device
    class Device& device;
    class Screen& screen;
    class Files& files;
    class KeyValueStore& preferences;
    class KeyValueStore& protectedStore;
    class Texts& texts;
    class Permissions& permissions;
    class Gyroscope& gyroscope;
    class PushClient& push;
    class WorkerTasks& workerTasks;

    // The network
    class Http& http;
    class WebSockets& webSockets;
    class Browser& browser;

    // Accounts
    class AppleSignIn& appleSignIn;
    class FacebookSdk& facebook;
    class GoogleSignIn& googleSignIn;
    class ShareSheet& shareSheet;

    // The user's surroundings
    class LocationService& location;
    class ArSession& arSession;
    class AndroidActivity& androidActivity;

    // Pictures and sound
    class FrameReader& frameReader;
    class ImageCodec& imageCodec;
    class Sound& sound;

    // Recording
    class Gallery& gallery;
    class Recorders& recorders;
    class Microphone& microphone;
    class VideoPlayer& videoPlayer;
};

// For a host that keeps its adapters in members of the same names.
template <class Host>
Ports PortsOf(Host& host) {
    return {
        .mainQueue = host.mainQueue,

        .device = host.device,
        .screen = host.screen,
        .files = host.files,
        .preferences = host.preferences,
        .protectedStore = host.protectedStore,
        .texts = host.texts,
        .permissions = host.permissions,
        .gyroscope = host.gyroscope,
        .push = host.push,
        .workerTasks = host.workerTasks,

        .http = host.http,
        .webSockets = host.webSockets,
        .browser = host.browser,

        .appleSignIn = host.appleSignIn,
        .facebook = host.facebook,
        .googleSignIn = host.googleSignIn,
        .shareSheet = host.shareSheet,

        .location = host.location,
        .arSession = host.arSession,
        .androidActivity = host.androidActivity,

        .frameReader = host.frameReader,
        .imageCodec = host.imageCodec,
        .sound = host.sound,

        .gallery = host.gallery,
        .recorders = host.recorders,
        .microphone = host.microphone,
        .videoPlayer = host.videoPlayer,
    };
}

}  // namespace Vantle::inline Platform
