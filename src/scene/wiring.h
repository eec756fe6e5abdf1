#pragma once

#include <string>
#include <utility>

#include "engine/scene_object.h"
#include "engine/widgets.h"

// Shorthands for building the scene.
namespace Vantle::Sections {

// A new child that carries one component.
template <class T, class... Arguments>
T& AddChild(SceneObject& parent, std::string name, Arguments&&... arguments) {
    return parent.CreateChild(std::move(name)).Add<T>(std::forward<Arguments>(arguments)...);
}

// A new child that begins switched off.
inline SceneObject& AddHidden(SceneObject& parent, std::string name) {
    SceneObject& child = parent.CreateChild(std::move(name));
    child.setActive(false);
    return child;
}

// A new child that is a button, whose click calls a method.
template <class Owner, class Base>
ButtonWidget& AddButton(SceneObject& parent, std::string name, Owner& owner, void (Base::*method)()) {
    auto& button = AddChild<ButtonWidget>(parent, std::move(name));
    button.OnClick.Add(owner, method);
    return button;
}

// A new child that is a button with a script of its own, whose click calls that script.
template <class Script>
Script& AddScriptButton(SceneObject& parent, std::string name, void (Script::*method)()) {
    auto& script = AddChild<Script>(parent, std::move(name));
    script.object().template Add<ButtonWidget>().OnClick.Add(script, method);
    return script;
}

}  // namespace Vantle::Sections
