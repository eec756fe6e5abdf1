#pragma once

#include <map>
#include <string>

#include "web/web_dialog.h"

namespace Vantle::UI {

class VantleWebView;

// Opens the page of a placed item, through the editors that sit under this object when it wakes.
class WebViewManager : public Component {
public:
    static inline Handle<WebViewManager> instance;

    void ShowDialog(const PlaceableObject& placeable, const std::string& usecase);

    std::map<std::string, Handle<WebDialog>> dialogs;
    Handle<VantleWebView> webview;

private:
    void WhenWoken() override;
    void WhenStarted() override;
};

}  // namespace Vantle::UI
