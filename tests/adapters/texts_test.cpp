/*
 * Gathers text ids by searching the project's translation, QML and C++ sources, then asks for each
 * id in each available language. Get hands back the id itself when there is no wording, which is
 * how a gap is found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <set>

#include "adapters/qt_texts.h"

namespace Vantle::Desktop {
namespace {

// The first group of every match in the files below a folder of the project.
void Collect(const char* folder, const char* filePattern, const char* pattern, std::set<std::string>& found) {
    QDirIterator files(QString(VANTLE_SOURCE_DIR "/") + folder, {filePattern}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        // Only ids written as literals in the searched form are found; one put together at run
        // time goes unnoticed.
        for (const auto& match : QRegularExpression(pattern).globalMatch(QString(file.readAll()))) {
            found.insert(match.captured(1).toStdString());
        }
    }
}

TEST(Texts, EveryIdHasAWordingInEveryLanguage) {
    std::set<std::string> ids;
    Collect("hosts/desktop/i18n", "*.ts", R"re(<message id="([^"]+)")re", ids);
    Collect("hosts/desktop/qml", "*.qml", R"re(qsTrId\("([^"]+)"\))re", ids);
    Collect("src", "*.cpp", R"re(LocalizedText[{(]"([^"]+)"[})])re", ids);
    // Had the search found nothing, the loops below would pass without checking anything.
    ASSERT_THAT(ids, testing::Contains("common.close"));

    QQmlEngine engine;
    QtTexts texts(engine);
    for (const std::string& locale : texts.availableLocales()) {
        texts.SelectLocale(locale);
        for (const std::string& id : ids) EXPECT_NE(texts.Get({id}), id) << locale;
    }
    // The locale selected last in the loop still applies, and its wording is German.
    EXPECT_EQ(texts.Get({"common.close"}), "Schließen");
}

}  // namespace
}  // namespace Vantle::Desktop
