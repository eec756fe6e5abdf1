#include "ui/developer/debug_overlay.h"

#include "engine/scene.h"

void VantleDebugInfoOverlay::WhenStarted() {
    canvas_ = object().Find("Canvas");
    objectInfoCanvas_ = object().Find("ObjectInfoCanvas");
    UpdateInfo();
}

void VantleDebugInfoOverlay::UpdateInfo() {
    if (canvas_) canvas_->setActive(show);
    if (objectInfoCanvas_) objectInfoCanvas_->setActive(showObjectInfo);
}

void VantleDebugInfoOverlay::Toggle() {
    show = !show;
    UpdateInfo();
}

void VantleDebugInfoOverlay::ToggleObjectInfo() {
    showObjectInfo = !showObjectInfo;
    UpdateInfo();
}

void DebugToggleButton::WhenWoken() {
    overlay_ = scene().root().FindInChildren<VantleDebugInfoOverlay>();
    spotList_ = scene().root().FindInChildren<Vantle::UI::SpotsDisplay>();
}

void DebugToggleButton::Toggle() {
    if (overlay_) {
        overlay_->Toggle();
        overlay_->ToggleObjectInfo();
    }
    if (spotList_) spotList_->Toggle();
}
