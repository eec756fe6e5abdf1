/*
 * Serves texts by id from one translator that is installed for the whole application and reloaded
 * from the resources when the locale changes.
 */
#include "adapters/qt_texts.h"

#include <QCoreApplication>
#include <stdexcept>

namespace Vantle::Desktop {

QtTexts::QtTexts(QQmlEngine& engine) : engine_(engine) {
    QtTexts::SelectLocale("en");
    QCoreApplication::installTranslator(&translator_);
}

void QtTexts::SelectLocale(const std::string& code) {
    if (code == selected_) return;
    if (!translator_.load(QString::fromStdString(":/i18n/" + code + ".qm"))) {
        throw std::runtime_error("There are no texts for the language " + code);
    }
    selected_ = code;
    // QML bindings that show translated texts keep the former language until they are evaluated
    // again.
    engine_.retranslate();
}

std::string QtTexts::Get(const LocalizedText& text) const {
    return qtTrId(text.id.c_str()).toStdString();
}

}  // namespace Vantle::Desktop
