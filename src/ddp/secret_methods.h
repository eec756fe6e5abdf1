#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Ostrel::DDP {

// Their parameters or answers hold a digest, a token or a signature, so the log only names them.
inline constexpr std::array<std::string_view, 8> SECRET_METHODS{
    "login",
    "createUser",
    "users:requestTokens",
    "users:nativeSignInWithApple",
    "users:nativeSignInWithFacebook",
    "users:nativeSignInWithGoogle",
    "notifications:addPushToken",
    "slingshot/uploadRequest",
};

inline bool IsSecretMethod(std::string_view methodName) {
    return std::ranges::find(SECRET_METHODS, methodName) != SECRET_METHODS.end();
}

inline bool MentionsSecretMethod(std::string_view text) {
    return std::ranges::any_of(SECRET_METHODS, [&](auto name) { return text.find(name) != text.npos; });
}

}  // namespace Ostrel::DDP
