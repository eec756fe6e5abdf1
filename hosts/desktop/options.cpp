/*
 * Turns the command line into Options. ReadFlags checks each argument against the FLAGS table,
 * which also supplies the help text and the lists of allowed values. ParseOptions then loads the
 * config file and applies the flags over it, so a flag wins over the file wherever it stands on
 * the line. Input that does not suit a flag ends in a UsageError.
 */
#include "options.h"

#include <fmt/format.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/text.h"

namespace Vantle::Desktop {

namespace {

// An empty value marks a flag that takes none. Choice splits a value with bars into the allowed
// words.
struct Flag {
    std::string_view name, value, help;
};

// The order of the words in --platform and --permissions matters: Apply casts their position to an
// enum.
constexpr Flag FLAGS[] = {
    {"--server", "HOST:PORT", "use the Development environment, with this host over http and ws"},
    {"--data-dir", "DIR", "the folder for settings, captures and the upload queue"},
    {"--platform", "android|ios|macos|windows", "what the app is told it runs on (default android)"},
    {"--edition", "vantle|tarrowmere", "the edition (default vantle)"},
    {"--size", "WxH", "the window's size in pixels (default 390x844)"},
    {"--config", "FILE", "JSON with the values of the build and the scene's switches"},
    {"--location", "LAT,LON[,HEADING]|system|FILE.nmea", "where the user is (default 52.52,13.405)"},
    {"--permissions", "ask|grant|deny", "how permission requests are answered (default ask)"},
    {"--camera", "system|FILE", "the backdrop (default: a drawn world)"},
    {"--microphone", "system|FILE", "the sound source (default system)"},
    {"--open", "URL", "the app link to open, handed to the app that runs on the data folder if there is one"},
    {"--credentials-file", "FILE", "keep secrets in this file, not in the key service (Development only)"},
    {"--verbose", "", "switch all logging on; the log goes to standard error"},
    {"--help", "", "print this text"},
    {"--version", "", "print the version"},
};

// A flag as it was given.
struct Given {
    // Repeats the given value in the message, so it does not suit a flag whose value may be
    // secret.
    [[noreturn]] void Refuse() const {
        throw UsageError(fmt::format("{} takes {}, not \"{}\"", flag->name, flag->value, value));
    }
    // For a flag whose values are listed in its help: the position of this one.
    std::size_t Choice() const {
        // For "ask|grant|deny", the value "deny" gives 2, which is PermissionPolicy::Deny.
        const auto choices = Split(flag->value, '|');
        const auto found = std::ranges::find(choices, value);
        if (found == choices.end()) Refuse();
        return found - choices.begin();
    }
    // One piece that is not a number refuses the whole value. "52.52,13.405" split at the comma
    // gives 52.52 and 13.405.
    std::vector<double> Numbers(char separator) const {
        std::vector<double> numbers;
        for (const std::string& piece : Split(value, separator)) {
            const auto number = ParseNumber(piece);
            if (!number) Refuse();
            numbers.push_back(*number);
        }
        return numbers;
    }
    QFileInfo fileInfo() const { return QFileInfo(QString::fromStdString(value)); }
    // Relative paths count from the working directory. The path is tidied as text only, so it need
    // not exist yet.
    std::string AbsolutePath() const { return QDir::cleanPath(fileInfo().absoluteFilePath()).toStdString(); }
    std::string ReadableFile() const {
        if (!fileInfo().isFile() || !fileInfo().isReadable()) {
            throw UsageError(fmt::format("{}: cannot read the file \"{}\"", flag->name, value));
        }
        return AbsolutePath();
    }
    // The word wins over a file of that name; "./system" reaches the file.
    std::string SystemOrFile() const { return value == "system" ? value : ReadableFile(); }

    const Flag* flag;
    std::string value;
};

// The keys point into FLAGS, which lives as long as the program, not into the arguments. A flag
// given twice keeps its last value.
std::map<std::string_view, Given> ReadFlags(const std::vector<std::string>& arguments) {
    std::map<std::string_view, Given> given;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        const std::size_t equals = argument.find('=');
        // Without an equals sign this is the whole argument. Only the first sign splits, so
        // "--data-dir=a=b" means the folder "a=b".
        const std::string name = argument.substr(0, equals);
        const Flag* flag = std::ranges::find(FLAGS, name, &Flag::name);
        if (flag == std::end(FLAGS)) throw UsageError(fmt::format("unknown flag \"{}\"; see --help", name));

        std::string value;
        if (equals != argument.npos) {
            value = argument.substr(equals + 1);
        } else if (!flag->value.empty() && next != arguments.end() && !next->starts_with("--")) {
            // A following argument that starts with two dashes is the next flag, not a value; such
            // a value needs the equals form. A southern latitude such as "-33.9,18.4" has one dash
            // and is accepted.
            value = *next++;
        }
        // Refuses both mismatches: "--size" with nothing after it, and "--verbose=1".
        if (value.empty() != flag->value.empty()) {
            throw UsageError(fmt::format("{} takes {}", name, value.empty() ? flag->value : "no value"));
        }
        given[flag->name] = {flag, value};
    }
    return given;
}

SceneConfig ReadConfig(const Given& given) {
    QFile file(QString::fromStdString(given.ReadableFile()));
    file.open(QIODevice::ReadOnly);
    auto values = ParseJson(file.readAll().toStdString());
    if (!values) throw UsageError(fmt::format("--config: \"{}\" is not JSON", given.value));
    return SceneConfig(std::move(*values));
}

std::string ReadServer(const Given& given) {
    const QString authority = QString::fromStdString(given.value);
    const QUrl url("http://" + authority, QUrl::StrictMode);
    // Comparing the parsed authority with the input rules out a path or query: "localhost:8080/x"
    // parses to "localhost:8080" and is refused. User info is part of the authority, so it needs
    // its own check. Case is ignored because QUrl lowers the host's.
    const bool plain =
        url.authority().compare(authority, Qt::CaseInsensitive) == 0 && url.userInfo().isEmpty();
    // The port is required: QUrl gives -1 when there is none.
    if (!url.isValid() || url.host().isEmpty() || url.port() <= 0 || !plain) given.Refuse();
    return url.authority().toStdString();
}

PixelSize ReadSize(const Given& given) {
    const auto sides = given.Numbers('x');
    // "390x844" passes; "390.5x844" fails because a side must equal its own floor.
    const auto suits = [](double side) { return side >= 200 && side <= 8000 && side == std::floor(side); };
    if (sides.size() != 2 || !std::ranges::all_of(sides, suits)) {
        throw UsageError("--size takes WxH, two whole numbers from 200 to 8000");
    }
    return {sides[0], sides[1]};
}

Options::LocationSource ReadLocation(const Given& given) {
    using Kind = Options::LocationSource::Kind;
    if (given.value == "system") return {.kind = Kind::System};
    // Tested before the numbers are read, so the ending alone decides that the value is a file.
    if (given.value.ends_with(".nmea")) return {.kind = Kind::NmeaFile, .file = given.ReadableFile()};
    auto numbers = given.Numbers(',');
    // The heading may be left out and is then 0, north.
    if (numbers.size() == 2) numbers.push_back(0);
    if (numbers.size() != 3 || std::abs(numbers[0]) > 90 || std::abs(numbers[1]) > 180) given.Refuse();
    // Whole turns are dropped and the sign is kept: 450 becomes 90, and -90 stays -90.
    return {.latitude = numbers[0], .longitude = numbers[1], .heading = std::fmod(numbers[2], 360)};
}

// --config, --help and --version have no branch here, because ParseOptions deals with them itself.
void Apply(const Given& given, Options& options) {
    const std::string_view name = given.flag->name;
    if (name == "--server") {
        // This setting is also what ParseOptions later reads to decide whether the run counts as
        // development.
        options.config.Set("network.environment", "development");
        options.config.Set("network.developmentLocation", "office");
        options.config.Set("network.officeServer", ReadServer(given));
    } else if (name == "--data-dir") {
        // A folder that does not exist yet is accepted; something else in its place is not.
        if (given.fileInfo().exists() && !given.fileInfo().isDir()) given.Refuse();
        options.dataDir = given.AbsolutePath();
    } else if (name == "--platform") {
        options.platform = static_cast<RuntimePlatform>(given.Choice());
    } else if (name == "--edition") {
        // Called only to refuse an unknown edition; the setting takes the word itself, not its
        // position.
        given.Choice();
        options.config.Set("network.client", given.value);
    } else if (name == "--size") {
        options.size = ReadSize(given);
    } else if (name == "--location") {
        options.location = ReadLocation(given);
    } else if (name == "--permissions") {
        options.permissions = static_cast<Options::PermissionPolicy>(given.Choice());
    } else if (name == "--camera") {
        options.cameraSource = given.SystemOrFile();
    } else if (name == "--microphone") {
        options.microphoneSource = given.SystemOrFile();
    } else if (name == "--open") {
        // The link may hold an invitation token, so it is not repeated.
        if (QUrl(QString::fromStdString(given.value)).isRelative())
            throw UsageError("--open takes an absolute URL");
        options.openUrl = given.value;
    } else if (name == "--credentials-file") {
        options.credentialsFile = given.AbsolutePath();
    } else if (name == "--verbose") {
        options.config.Set("verbose", true);
    }
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    const auto given = ReadFlags(arguments);
    // Help wins over version, and both win over values that Apply would refuse. An unknown flag or
    // a missing value has already thrown in ReadFlags.
    if (given.contains("--help")) return {.action = Options::Action::PrintHelp};
    if (given.contains("--version")) return {.action = Options::Action::PrintVersion};

    Options options;
    options.dataDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/vantle";
    // Replaces the whole config, so it must come before the loop, or it would wipe what the flags
    // set.
    if (given.contains("--config")) options.config = ReadConfig(given.at("--config"));
    // Runs in the order of the flags' names, not as typed. That does no harm, because no two flags
    // write the same setting.
    for (const auto& [name, flag] : given) Apply(flag, options);

    // Read from the merged config, so either the file or --server can switch it on. The check
    // below has to wait for this: --credentials-file sorts before --server, so Apply could not
    // judge it yet.
    options.development = options.config.Value("network.environment", std::string()) == "development";
    if (options.credentialsFile && !options.development) {
        throw UsageError("--credentials-file is for the Development environment only; see --server");
    }
    return options;
}

std::string HelpText() {
    std::string text = "Usage: vantle [FLAG]...\nSee, and drop, photos, videos and sound at real places.\n\n";
    for (const Flag& flag : FLAGS)
        text += fmt::format("  {} {}\n      {}\n", flag.name, flag.value, flag.help);
    return text + "\nWalk with W A S D, turn with the arrow keys, record with M, quit with Escape.\n";
}

}  // namespace Vantle::Desktop
