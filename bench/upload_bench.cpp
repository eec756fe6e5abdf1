// A 200 MB upload on loopback, beside the curl command. The server only counts what it gets, so that
// the sender sets the pace.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <fstream>

#include "adapters/curl_http.h"
#include "platform/crypto.h"
#include "targets.h"

namespace Vantle::Bench {
namespace {

constexpr std::int64_t MEGABYTE = 1 << 20, FILE_BYTES = 200 * MEGABYTE;

// Port 0 lets the system choose a free one, which the script prints for the benchmark to read. The
// answer to each request is the number of body bytes received. The process exits once its standard
// input closes.
constexpr auto SINK = R"(
    const server = require('node:http').createServer((request, response) => {
        let bytes = 0;
        request.on('data', (chunk) => (bytes += chunk.length)).on('end', () => response.end(String(bytes)));
    });
    server.listen(0, '127.0.0.1', () => console.log(server.address().port));
    process.stdin.resume().on('end', () => process.exit());
)";

// These values stand if the upload fails: infinity divided by infinity is NaN, as is the added
// memory, and NaN meets no target.
struct Figures {
    double seconds = INFINITY, curlSeconds = INFINITY, addedMegabytes = NAN;
} quickest;

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The rest of the line is blanks, a number and its unit. The conversion skips the blanks
        // and stops at the unit, so 20480 kB gives 20.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return NAN;
}

// Each of these two gives the server's count.
std::string PostWithCommand(const std::string& url, const QString& path) {
    QProcess curl;
    curl.start("curl", {"--silent", "--form", "key=k", "--form", "file=@" + path + ";type=video/mp4",
                        QString::fromStdString(url)});
    // The caller's clock covers the start of the process too, not just the transfer.
    curl.waitForFinished();
    return curl.readAllStandardOutput().toStdString();
}

std::string PostWithAdapter(const std::string& url, const QString& path) {
    MainQueue mainQueue;
    Desktop::CurlHttp http(mainQueue);
    std::optional<std::string> answer;
    http.Send({.url = url,
               .kind = HttpRequest::Kind::MultipartPost,
               .fields = {{"key", "k"}},
               .file = HttpRequest::FilePart{"file", path.toStdString(), "video/mp4"},
               .onUploadProgress = [](std::int64_t, std::int64_t) {}},
              [&](const HttpResponse& response) { answer = response.body; });
    // The callback runs from this queue, so the answer arrives only if it is drained here. The
    // pause of a millisecond keeps the wait from taking a whole processor core.
    for (; !answer; QThread::msleep(1)) mainQueue.Drain();
    return *answer;
}

void Upload(benchmark::State& state) {
    QTemporaryFile file;
    file.open();
    // A block is 65,536 bytes, so 3,200 writes fill the file. If a write fails the file stays
    // short, and the check of the count catches it.
    const QByteArray block = QByteArray::fromStdString(RandomBytes(MEGABYTE / 16));
    while (file.pos() < FILE_BYTES && file.write(block) > 0) continue;
    // Closing writes out what is buffered. The file itself stays until the object is destroyed.
    file.close();
    QProcess sink;
    sink.start("node", {"--eval", SINK});
    // The port is printed only once the server listens, so this also waits until it can take
    // requests.
    sink.waitForReadyRead();
    const std::string url = "http://127.0.0.1:" + sink.readLine().trimmed().toStdString();

    bool complete = true;
    const auto time = [&](auto post, double& best) {
        QElapsedTimer timer;
        timer.start();
        // More than the file's size, because the form's boundaries and the key field count as
        // well. An empty answer reads as 0. One short upload is enough to fail the run.
        complete &= std::atoll(post(url, file.fileName()).c_str()) > FILE_BYTES;
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        best = std::min(best, seconds);
        return seconds;
    };
    const double residentBefore = StatusMegabytes("VmRSS:");
    Figures figures;
    for (auto _ : state) {
        // The two take turns, so that a slow spell of the machine is likely to touch both.
        time(PostWithCommand, figures.curlSeconds);
        state.SetIterationTime(time(PostWithAdapter, figures.seconds));
    }
    // The peak less the level before the loop. The curl command is a process of its own, so its
    // memory isn't in here.
    figures.addedMegabytes = StatusMegabytes("VmHWM:") - residentBefore;
    // This ends the script, so it has to come before the wait.
    sink.closeWriteChannel();
    sink.waitForFinished();

    if (!complete) return state.SkipWithError("The server did not get the whole file");
    quickest = figures;
    state.counters["quickest ms"] = 1000 * figures.seconds;
    state.counters["curl ms"] = 1000 * figures.curlSeconds;
}

BENCHMARK(Upload)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantle::Bench

int main(int argc, char** argv) {
    using namespace Vantle::Bench;
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const bool quick =
        AtMost("200 MB uploaded, against the curl command", quickest.seconds / quickest.curlSeconds, 1.3);
    // A sender that held the whole file in memory would add some 200 and miss by far.
    const bool lean = AtMost("Megabytes of memory that it added", quickest.addedMegabytes, 16);
    return quick && lean ? 0 : 1;
}
