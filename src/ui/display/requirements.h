#pragma once

#include <string>
#include <vector>

#include "app/vantle_client_config.h"
#include "engine/component.h"
#include "platform/device.h"

// Scripts that keep a part of the interface to one platform, role or edition.
namespace Vantle::UI {

// Switches its own object off on every other platform; with `inverse`, on that one.
class RequirePlatform : public Component {
public:
    enum class ShowInEditor { IfMatch, Always, Never };

    RuntimePlatform platform = RuntimePlatform::Android;
    bool inverse = false;
    ShowInEditor showInEditor = ShowInEditor::IfMatch;

private:
    void WhenStarted() override;
};

// Its object's children are on exactly while the user has the role.
class RequireRole : public Component {
public:
    virtual void SetVisibility(const std::vector<std::string>& roles);

    std::string role;

private:
    void WhenStarted() override;
};

// Its object's children are on only in that edition.
class RequireClient : public Component {
public:
    App::ClientName client = App::ClientName::Vantle;

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
