import QtQuick
import QtQuick3D

// All that the camera sees: the backdrop and the things in front of it.
Item {
    id: world

    Rectangle {
        anchors.fill: parent
        visible: worldView.backdrop === "solid"
        color: worldView.background
    }

    Loader {
        anchors.fill: parent
        visible: worldView.backdrop === "video"
        source: worldView.feed ? "CameraPicture.qml" : ""
    }

    Loader {
        anchors.fill: parent
        visible: worldView.backdrop === "room"
        source: "SelfieRoom.qml"
        active: false
        onVisibleChanged: if (visible) active = true
    }

    View3D {
        width: Math.max(1, Math.round(world.width * appWindow.renderScale))
        height: Math.max(1, Math.round(world.height * appWindow.renderScale))
        transform: Scale {
            xScale: 1 / appWindow.renderScale
            yScale: 1 / appWindow.renderScale
        }
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            tonemapMode: SceneEnvironment.TonemapModeNone
            depthTestEnabled: false
        }

        // It never moves: the sprites arrive in its space, already culled and sorted.
        PerspectiveCamera {
            fieldOfView: worldView.fieldOfView
            clipNear: 0.005
            clipFar: 20000
        }

        Model {
            visible: worldView.backdrop === "outdoors"
            source: "#Rectangle"
            z: -10000
            materials: CustomMaterial {
                property matrix4x4 cameraPose: worldView.cameraPose

                shadingMode: CustomMaterial.Unshaded
                cullMode: Material.NoCulling
                vertexShader: "shaders/outdoors.vert"
                fragmentShader: "shaders/outdoors.frag"
            }
        }

        Model {
            geometry: worldView.sprites
            materials: CustomMaterial {
                property TextureInput atlas: TextureInput {
                    texture: Texture { textureData: worldView.atlas }
                }

                shadingMode: CustomMaterial.Unshaded
                cullMode: Material.NoCulling
                sourceBlend: CustomMaterial.One
                destinationBlend: CustomMaterial.OneMinusSrcAlpha
                vertexShader: "shaders/sprite.vert"
                fragmentShader: "shaders/sprite.frag"
            }
        }
    }
}
