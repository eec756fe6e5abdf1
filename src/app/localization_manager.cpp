/*
 * Keeps the language of the texts in step with the user's own setting, falling back to the
 * device's language. At most one SetLocale routine is current, held in localeRoutine_.
 */
#include "app/localization_manager.h"

#include <algorithm>

#include "app/language_util.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "platform/texts.h"
#include "users/user_manager.h"

namespace Vantle::Localization {

void LocalizationManager::WhenStarted() {
    Users::UserManager::instance->OnOwnUserChanged.Add(*this, &LocalizationManager::OnOwnUserChanged);
    SetDefaultLanguage();
}

std::string LocalizationManager::GetSystemLanguageCode() const {
    return Util::LanguageUtil::interfaceLanguageCode(ports().device.info());
}

void LocalizationManager::SetDefaultLanguage() {
    // A routine already there stems from the user's own change, which the default must not
    // override.
    if (!localeRoutine_)
        localeRoutine_ = StartRoutine(SetLocale(Users::UserManager::instance->user()->language));
}

void LocalizationManager::OnOwnUserChanged(const Json& changedFields, const Json& /*clearedFields*/) {
    if (!Has(changedFields, "language")) return;
    // Otherwise an older routine still waiting for the texts could select its language after the
    // newer one.
    if (localeRoutine_) localeRoutine_->Stop();
    localeRoutine_ = StartRoutine(SetLocale(AsString(At(changedFields, "language"))));
}

Routine LocalizationManager::SetLocale(std::optional<std::string> language) {
    Texts& texts = ports().texts;
    // A later choice within the same frame replaces this one before it has any effect.
    co_await NextFrame();
    co_await WaitUntil([&texts] { return texts.initialized(); });
    // "pt-BR" is cut to "pt", while a missing or one-letter language gives way to the device's.
    const std::string code =
        language && Utf16Length(*language) >= 2 ? language->substr(0, 2) : GetSystemLanguageCode();
    // A code without a string table leaves the current locale in place.
    if (std::ranges::count(texts.availableLocales(), code) > 0) texts.SelectLocale(code);
}

}  // namespace Vantle::Localization
