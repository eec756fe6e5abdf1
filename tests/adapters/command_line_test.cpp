/*
 * Checks the command line at two levels: ParseOptions is called directly to see how flags and
 * config file combine, and the built program is started as a process to see its messages and exit
 * codes. Each test gets a temporary folder of its own, which is the working directory of the
 * program and holds its data folder, so relative file names in the flags resolve there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "options.h"

namespace Vantle::Desktop {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
public:
    struct Outcome {
        int exitCode;
        std::string output, errors;
    };

    std::string File(const std::string& name, const std::string& content) {
        const std::string path = folder.path().toStdString() + "/" + name;
        // The unnamed stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(path) << content;
        return path;
    }

    Outcome RunProgram(const QStringList& flags, const QStringList& unsetVariables = {}) {
        auto environment = QProcessEnvironment::systemEnvironment();
        // Removed from a copy of the environment; the test process keeps its own.
        for (const QString& name : unsetVariables) environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(VANTLE_BINARY_DIR "/bin/vantle", QStringList{"--data-dir=data"} + flags);
        EXPECT_TRUE(program.waitForFinished(60'000));
        // Tells a crash apart from a run that ended by itself with a failure code.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(), program.readAllStandardOutput().toStdString(),
                program.readAllStandardError().toStdString()};
    }

    QTemporaryDir folder;
};

TEST_F(CommandLine, FlagsLieOverTheConfigFile) {
    const std::string file =
        File("config.json", R"({"network": {"environment": "staging", "client": "vantle"}})");
    Options options =
        ParseOptions({"--edition", "tarrowmere", "--server=LocalHost:3000", "--config", file, "--size",
                      "1080x2340", "--platform", "macos", "--location", "-33.9,151.2,90"});
    EXPECT_TRUE(options.development);
    // The file's "vantle" gives way to the --edition flag, and the host name in the next check
    // comes out in lower case.
    EXPECT_EQ(options.config.Value("network.client", std::string()), "tarrowmere");
    EXPECT_EQ(options.config.Value("network.officeServer", std::string()), "localhost:3000");
    EXPECT_EQ(options.size, PixelSize(1080, 2340));
    EXPECT_EQ(options.platform, RuntimePlatform::MacEditor);
    EXPECT_EQ(options.location.latitude, -33.9);
    // The third number of --location is the heading.
    EXPECT_EQ(options.location.heading, 90);
}

TEST_F(CommandLine, WhatIsWrongGivesOneLineAndAFailure) {
    // Each file breaks a different rule: the syntax, the object at the top, the name of a setting,
    // the type of a value, and the choice of allowed values.
    File("broken.json", "{");
    File("list.json", "[]");
    File("misspelt.json", R"({"network": {"enviroment": "staging"}})");
    File("mistyped.json", R"({"verbose": "yes"})");
    File("unknown.json", R"({"network": {"environment": "moon"}})");
    // The text beside each set of flags must occur in the error output. secrets.json is never
    // written, yet the message has to name the environment and not the absent file. list.json
    // serves twice, as a config file that holds an array and as a data folder that is not a
    // folder.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--frobnicate"}, "unknown flag"},
        {{"--server"}, "--server takes HOST:PORT"},
        {{"--server", "host"}, "--server takes"},
        {{"--server", "user@host:80"}, "--server takes"},
        {{"--server", "host:80/path"}, "--server takes"},
        {{"--platform", "amiga"}, "android|ios|macos|windows"},
        {{"--size", "10x10"}, "--size takes"},
        {{"--location", "91,0"}, "--location takes"},
        {{"--location", "missing.nmea"}, "cannot read"},
        {{"--camera", "missing.mp4"}, "cannot read"},
        {{"--open", "joinlayer"}, "absolute URL"},
        {{"--data-dir", "list.json"}, "--data-dir takes"},
        {{"--credentials-file", "secrets.json"}, "Development environment only"},
        {{"--config", "broken.json"}, "is not JSON"},
        {{"--config", "list.json"}, "one JSON object"},
        {{"--config", "misspelt.json"}, "no setting \"network.enviroment\""},
        {{"--config", "mistyped.json"}, "true or false"},
        {{"--config", "unknown.json"}, "one of production"},
    };
    for (const auto& [flags, expected] : cases) {
        const Outcome outcome = RunProgram(flags);
        EXPECT_NE(outcome.exitCode, 0) << expected;
        EXPECT_THAT(outcome.errors, HasSubstr(expected));
        // Exactly one newline means a single line of complaint, with neither a usage text nor a
        // second message after it.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST_F(CommandLine, OnlyHelpAndVersionDoWithoutADisplay) {
    // With both variables gone, a plain run has to report the lack of a display, while help and
    // version still print.
    const QStringList display{"DISPLAY", "QT_QPA_PLATFORM"};
    const std::string help = RunProgram({"--help"}, display).output;
    EXPECT_THAT(help, HasSubstr("--credentials-file FILE"));
    EXPECT_THAT(help, HasSubstr("handed to the app that runs on the data folder"));
    EXPECT_EQ(RunProgram({"--version"}, display).output, "vantle " VANTLE_VERSION "\n");
    EXPECT_THAT(RunProgram({}, display).errors, HasSubstr("no display"));
}

}  // namespace
}  // namespace Vantle::Desktop
