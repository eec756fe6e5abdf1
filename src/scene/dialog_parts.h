#pragma once

#include "scene/wiring.h"
#include "ui/dialogs/onboarding_buttons.h"

// What the files of the dialogs' section share.
namespace Vantle {
class SceneConfig;
}

namespace Vantle::Sections {

template <class T>
T& AddDialog(SceneObject& dialogs, std::string name) {
    return AddHidden(dialogs, std::move(name)).Add<T>();
}

// The children "Confirm", "Success" and "Error".
UI::OnboardingButtons& AddOnboardingButtons(SceneObject& dialog);

void AddSignInDialogs(SceneObject& dialogs, SceneConfig& config);
void AddSpotCreator(SceneObject& parent, SceneConfig& config);

}  // namespace Vantle::Sections
