#pragma once

#include <QQmlEngine>
#include <QTranslator>

#include "platform/texts.h"

namespace Vantle::Desktop {

// The Linguist tables in i18n/, for the core and for QML alike.
class QtTexts : public Texts {
public:
    explicit QtTexts(QQmlEngine& engine);

    bool initialized() const override { return true; }
    std::vector<std::string> availableLocales() const override { return {"en", "de"}; }
    std::string selectedLocale() const override { return selected_; }
    void SelectLocale(const std::string& code) override;
    std::string Get(const LocalizedText& text) const override;

private:
    QQmlEngine& engine_;
    QTranslator translator_;
    std::string selected_;
};

}  // namespace Vantle::Desktop
