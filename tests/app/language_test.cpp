/*
 * Checks how a locale becomes the language of the texts. A locale maps to one code for the
 * interface and another for the server. At launch the stored user's language goes before the
 * device's, and later changes to the user document on the server are followed while the app runs.
 */
#include "app/language_util.h"
#include "support/app_test.h"

namespace Vantle::Localization {
namespace {

using LanguageTest = Testing::AppTest;
using Testing::FakeServer;

TEST(LanguageUtilTest, InterfaceAndServerNameSomeLanguagesDifferently) {
    // Region and case are ignored, so PT_br gives pt. For zh-Hans the interface falls back to en
    // while the server still gets zh, and an empty or unknown locale gives en for both.
    const struct {
        const char *locale, *interface, *service;
    } cases[] = {{"de-AT", "de", "de"},   {"PT_br", "pt", "pt"},   {"be", "by", "be"}, {"he-IL", "iw", "he"},
                 {"id", "in", "id"},      {"sr-Latn", "sh", "sr"}, {"nb", "no", "no"}, {"zh", "zh", "zh"},
                 {"zh-Hans", "en", "zh"}, {"fil", "en", "en"},     {"", "en", "en"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Util::LanguageUtil::interfaceLanguageCode({.locale = c.locale}), c.interface) << c.locale;
        EXPECT_EQ(Util::LanguageUtil::systemLanguageCode({.locale = c.locale}), c.service) << c.locale;
    }
}

TEST_F(LanguageTest, TheStoredUsersLanguageGoesBeforeTheDevicesOnceTheTextsAreReady) {
    platform.device.facts.locale = "de-DE";
    Launch();
    Step();
    EXPECT_EQ(platform.texts.selected, "de");

    platform.files.Write("/data/settings.json", R"({"user":{"language":"en-GB"}})");
    platform.texts.ready = false;
    Restart();
    Run(1);
    // The selection is still the one from the first launch: the stored en-GB has to wait until the
    // texts are ready, and then one step applies it as en.
    EXPECT_EQ(platform.texts.selected, "de");
    platform.texts.ready = true;
    Step();
    EXPECT_EQ(platform.texts.selected, "en");
}

TEST_F(LanguageTest, FollowsTheUserDocument) {
    platform.texts.locales = {"en", "de", "fr"};
    LaunchSignedIn();
    // Each step starts from the selection the previous one left: xx and FR leave de in place,
    // while ä and the number 7 lead to en. In the last step both changes arrive before the app
    // runs on, and the passing de does not stay selected.
    const std::pair<std::vector<Json>, const char*> steps[] = {
        {{"de-AT"}, "de"}, {{"xx"}, "de"}, {{"FR"}, "de"},       {{"ä"}, "en"},
        {{"fr"}, "fr"},    {{7}, "en"},    {{"de", "xx"}, "en"},
    };
    for (const auto& [languages, selected] : steps) {
        for (const Json& language : languages)
            server.Changed("users", FakeServer::USER_ID, {{"language", language}});
        Run(0.5);
        EXPECT_EQ(platform.texts.selected, selected) << languages.front();
    }
}

}  // namespace
}  // namespace Vantle::Localization
