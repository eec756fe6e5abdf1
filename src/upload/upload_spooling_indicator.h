#pragma once

#include "engine/animator.h"
#include "engine/scene_object.h"
#include "engine/widgets.h"

// The badge that shows the upload queue's state and progress, and restarts a stopped queue.
class UploadSpoolingIndicator : public Vantle::Component {
public:
    static inline Vantle::Handle<UploadSpoolingIndicator> instance;

    void Show() { container->setActive(true); }
    void Hide() { container->setActive(false); }
    void OnPauseButtonClick();

    Vantle::Handle<Vantle::Animator> animator;  // gets the triggers "Idle", "Processing" and "Pause"
    Vantle::Handle<Vantle::SceneObject> container;
    Vantle::Handle<Vantle::TextWidget> percentage;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
};

// Has the label on its object start from "0%" whenever it is shown.
class UploadSpoolingPercentage : public Vantle::Component {
public:
    void Reset();

private:
    void WhenWoken() override { percentage_ = object().component<Vantle::TextWidget>(); }
    void WhenEnabled() override { Reset(); }
    void WhenDisabled() override { Reset(); }

    Vantle::Handle<Vantle::TextWidget> percentage_;
};
