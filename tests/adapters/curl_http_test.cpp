/*
 * Runs the curl HTTP adapter against servers on the loopback address in the same process. A test
 * fills a list of canned answers, sends requests mostly through Fetch, and then compares the
 * response and the recorded requests. The servers run on the test's own thread, so a request is
 * recorded and answered only while the test is pumping events. Answers go out by order of arrival
 * over all connections together, so the list has to fit the requests that a test will cause,
 * redirects included.
 */
#include "adapters/curl_http.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <QRegularExpression>
#include <QTemporaryFile>

#include "loopback.h"
#include "platform/crypto.h"

namespace Vantle {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The status holds both the code and the reason phrase. Extra headers are put in as they are, so
// each must bring its own line end. The length is taken from the body, which is why a test that
// wants a body cut short writes its answer out by hand.
std::string Answer(const std::string& status, const std::string& body = "", const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class CurlHttpTest : public LoopbackTest {
protected:
    CurlHttpTest() {
        QObject::connect(&server, &QTcpServer::newConnection, [this] { Serve(server); });
    }

    void Serve(QTcpServer& listener) {
        peer = listener.nextPendingConnection();
        // The buffer lives inside the handler, so each connection gathers its own bytes. The
        // socket is captured as a copy of the pointer because the next connection overwrites peer.
        QObject::connect(peer, &QTcpSocket::readyRead,
                         [this, socket = peer, bytes = QByteArray()]() mutable { Read(*socket, bytes); });
    }

    // Records each whole request and gives it the next of the answers, if there is one.
    void Read(QTcpSocket& socket, QByteArray& bytes) {
        bytes += socket.readAll();
        const auto headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        // Without this header the capture is an empty string, which converts to 0, so a GET is
        // whole as soon as its blank line is in.
        const auto length =
            QRegularExpression("Content-Length: (\\d+)").match(bytes.left(headEnd)).captured(1);
        // The 4 is the blank line itself: with the head ending at 100 and a length of 5, the
        // request is whole at 109 bytes. With answersEarly the head alone is enough.
        if (!answersEarly && bytes.size() < headEnd + 4 + length.toLongLong()) return;
        requests.push_back(bytes.toStdString());
        // The request is already recorded here, so one beyond the last answer is counted but its
        // connection stays open and silent. The tests of time-outs and of cancelling depend on
        // that.
        if (requests.size() > answers.size()) return;
        socket.write(QByteArray::fromStdString(answers[requests.size() - 1]));
        // Closing a QTcpSocket still sends what is waiting in its write buffer before it
        // disconnects.
        socket.close();
    }

    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        RequestHandle handle =
            http.Send(std::move(request), [&](const HttpResponse& ended) { response = ended; });
        EXPECT_TRUE(PumpUntil([&] { return response.has_value(); }));
        // The callback refers to the local response, so the request must not outlive this function
        // when the pumping has given up.
        handle.Cancel();
        // Initial stands for no answer at all, so that a caller's comparison fails instead of an
        // empty optional being read.
        return response.value_or(HttpResponse{.state = RequestState::Initial});
    }

    HttpRequest UploadOf(const std::string& content) {
        // The file belongs to the fixture, so it is still on disk while the upload reads it by
        // name. Closing it flushes the content first.
        EXPECT_TRUE(file.open());
        file.write(QByteArray::fromStdString(content));
        file.close();
        return {.url = url + "/upload",
                .kind = HttpRequest::Kind::MultipartPost,
                .file = HttpRequest::FilePart{"file", file.fileName().toStdString(), "video/mp4"}};
    }

    // Order matters here: the server must exist before url makes it listen, and http comes last so
    // that it is destroyed before everything its callbacks may touch.
    QTcpServer server;
    const std::string url = Listen(server, "http");
    QTcpSocket* peer = nullptr;
    std::vector<std::string> answers, requests;
    bool answersEarly = false;
    QTemporaryFile file;
    Desktop::CurlHttp http{mainQueue};
};

TEST_F(CurlHttpTest, AGetFollowsRedirectsAndReportsWhateverStatusComes) {
    answers = {Answer("302 Found", "moved", "Location: /there\r\n"), Answer("404 Not Here", "no such thing")};
    const HttpResponse response = Fetch({.url = url + "/here?lat=1.5"});
    EXPECT_EQ(response.state, RequestState::Finished);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.statusMessage, "Not Here");
    EXPECT_EQ(response.body, "no such thing");
    EXPECT_THAT(requests, testing::ElementsAre(StartsWith("GET /here?lat=1.5 "), StartsWith("GET /there ")));
}

TEST_F(CurlHttpTest, HttpsReachesAServerThatTheSystemTrusts) {
    QSslServer secure;
    ASSERT_TRUE(file.open());
    file.write(SelfSign(secure).toPem());
    file.close();
    const std::string certificate = file.fileName().toStdString();
    // In a private namespace, which only threads started from here on share.
    const char* bundle = curl_version_info(CURLVERSION_NOW)->cainfo;
    // unshare gives the calling thread a mount table of its own, and the recursive MS_PRIVATE
    // keeps the bind mount from spreading to the one that the rest of the system sees. The bundle
    // is null when curl has no default certificate file.
    if (!bundle || unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(certificate.c_str(), bundle, nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "Needs the right to mount a file over the system's certificates";
    }
    // Unlike newConnection, this signal comes when the encrypted socket is ready to be fetched,
    // which Serve does at once.
    QObject::connect(&secure, &QTcpServer::pendingConnectionAvailable, [&] { Serve(secure); });
    answers = {Answer("200 OK", "private")};

    // The fixture's http was built before the mount; any thread that this one starts inherits the
    // new mount table.
    Desktop::CurlHttp trusting(mainQueue);
    std::optional<HttpResponse> response;
    trusting.Send({.url = Listen(secure, "https")}, [&](const HttpResponse& ended) { response = ended; });
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }));
    EXPECT_TRUE(response->succeeded()) << response->failure;
    EXPECT_EQ(response->body, "private");
    umount(bundle);
}

TEST_F(CurlHttpTest, AFormIsEscaped) {
    answers = {Answer("200 OK")};
    EXPECT_TRUE(
        Fetch({.url = url, .kind = HttpRequest::Kind::FormPost, .fields = {{"LEVEL", "a&b=ü"}, {"x y", ""}}})
            .succeeded());
    EXPECT_THAT(requests.at(0), HasSubstr("application/x-www-form-urlencoded"));
    // A space becomes %20 and not a plus sign, ü becomes its two UTF-8 bytes, and an empty value
    // keeps its equals sign. Starting the match at the blank line makes it cover the whole body.
    EXPECT_THAT(requests.at(0), testing::EndsWith("\r\n\r\nLEVEL=a%26b%3D%C3%BC&x%20y="));
}

TEST_F(CurlHttpTest, AMultipartPostSendsHeadersAndFieldsInOrderThenTheFile) {
    answers = {Answer("204 No Content")};
    const std::string content = RandomBytes(900'000);
    HttpRequest request = UploadOf(content);
    request.headers = {{"X-Second", "2"}, {"X-First", "1"}};
    request.fields = {{"policy", "p"}, {"key", "k"}};
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    request.onUploadProgress = [&](std::int64_t sent, std::int64_t length) {
        progress.emplace_back(sent, length);
    };

    EXPECT_TRUE(Fetch(request).succeeded());
    const std::string& sent = requests.at(0);
    // Each search starts where the last piece ended, so the pieces are found only if they come in
    // this order.
    std::size_t position = 0;
    for (const std::string piece :
         {"X-Second: 2\r\nX-First: 1\r\n", "name=\"policy\"\r\n\r\np\r\n", "name=\"key\"\r\n\r\nk\r\n",
          "name=\"file\"", "Content-Type: video/mp4\r\n\r\n"}) {
        position = sent.find(piece, position);
        ASSERT_NE(position, sent.npos) << piece;
        position += piece.size();
    }
    EXPECT_TRUE(sent.substr(position).starts_with(content + "\r\n--"));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Progress counts the whole multipart body, with its boundaries and fields, and not just the
    // file. A request of 1000 bytes whose blank line starts at 200 has a body of 796.
    const auto bodyLength = static_cast<std::int64_t>(sent.size() - sent.find("\r\n\r\n") - 4);
    EXPECT_EQ(progress.back(), std::pair(bodyLength, bodyLength));
}

TEST_F(CurlHttpTest, ARedirectedUploadIsNoSuccess) {
    // The second answer is there so that following the redirect would show up as a 200.
    answers = {Answer("302 Found", "", "Location: /sign-in\r\n"), Answer("200 OK")};
    EXPECT_EQ(Fetch(UploadOf("clip")).status, 302);
}

TEST_F(CurlHttpTest, AnUploadTurnedDownEarlyReportsItsStatus) {
    answersEarly = true;
    answers = {Answer("403 Forbidden")};
    // 8 << 20 is 8 MiB, so the answer and the close come while the body is still on its way.
    EXPECT_EQ(Fetch(UploadOf(std::string(8 << 20, 'x'))).status, 403);
}

TEST_F(CurlHttpTest, TellsTheTwoTimeOutsApart) {
    // With no answers listed, the server takes the request and stays silent.
    EXPECT_EQ(Fetch({.url = url, .timeoutSeconds = 1}).state, RequestState::TimedOut);
    // A TLS handshake that is never answered is a connection that never comes about.
    QTcpServer silent;
    EXPECT_EQ(Fetch({.url = Listen(silent, "https"), .connectTimeoutSeconds = 0.2}).state,
              RequestState::ConnectionTimedOut);
}

TEST_F(CurlHttpTest, FailuresAreErrorsThatDoNotQuoteTheAddress) {
    QSslServer untrusted;
    SelfSign(untrusted);
    HttpRequest missingFile = UploadOf("clip");
    missingFile.file->path += ".gone";
    // The first three cases use these up in turn: a redirect to a file address, ten bytes against
    // a limit of nine, and three bytes where ten were announced.
    answers = {Answer("302 Found", "", "Location: file:///etc/hostname\r\n"), Answer("200 OK", "0123456789"),
               "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\ncut"};
    const std::vector<std::pair<HttpRequest, std::string>> cases{
        {{.url = url + "/?token=secret"}, "Unsupported protocol"},
        {{.url = url, .maxResponseBytes = 9}, "too long"},
        {{.url = url}, "partial file"},
        {{.url = Deserted("http") + "/secret"}, "connect"},
        {{.url = Listen(untrusted, "https")}, "certificate"},
        {{.url = "file:///secret"}, "Not an http"},
        {{.url = url, .headers = {{"X-Key", "secret\r\nHost: elsewhere"}}}, "header"},
        {missingFile, "cannot be read"},
    };
    for (const auto& [request, failure] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.state, RequestState::Error) << failure;
        EXPECT_THAT(response.failure, AllOf(HasSubstr(failure), Not(HasSubstr("secret"))));
    }
    // The five other cases must fail before any request reaches this server, so the count stays at
    // three.
    EXPECT_EQ(requests.size(), answers.size());
}

TEST_F(CurlHttpTest, ARequestThatHangsHoldsUpNoOtherAndEndsSilentlyWhenCancelled) {
    RequestHandle hanging = http.Send({.url = url}, [](const HttpResponse&) { ADD_FAILURE(); });
    ASSERT_TRUE(PumpUntil([&] { return !requests.empty(); }));
    // The next connection replaces peer, so the hanging one is kept for the check at the end.
    QTcpSocket* hangingPeer = peer;
    // The hanging request was the first to be recorded, so the next one gets the second entry. The
    // empty first entry only fills the place.
    answers = {"", Answer("200 OK")};
    EXPECT_TRUE(Fetch({.url = url}).succeeded());

    hanging.Cancel();
    EXPECT_TRUE(PumpUntil([&] { return hangingPeer->state() == QAbstractSocket::UnconnectedState; }));
}

}  // namespace
}  // namespace Vantle
