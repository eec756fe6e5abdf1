/*
 * Declares one small component for each button, with a click handler and, apart from the feedback
 * address, no data of its own.
 */
#pragma once

#include <string>

#include "engine/component.h"

namespace Vantle::UI {

class FeedButton : public Component {
public:
    void OnClick();
};

class NotificationsButton : public Component {
public:
    void OnClick();
};

class ChatsButton : public Component {
public:
    void OnClick();
};

class UserProfileButton : public Component {
public:
    void OnClick();
};

class FeedbackButton : public Component {
public:
    void OnClick();

    // Read at the click, so a change counts from the next one.
    std::string url = "https://feedback.vantle.invalid/";
};

}  // namespace Vantle::UI
