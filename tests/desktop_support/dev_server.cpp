/*
 * Runs the development server as a Node process and talks to its test controls over HTTP. Start
 * has to read the port from the server's first line before an address can be made. Control and
 * State both go through Exchange, which throws on a failed request.
 */
#include "desktop_support/dev_server.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "desktop_support/waiting.h"

namespace Vantle::Testing {

void DevServer::Start() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The port is 0 at first, which lets the system choose one; a later Start passes the port
    // learned before.
    process_.start("node", {VANTLE_SOURCE_DIR "/tools/devserver/server.js", "--port", QString::number(port_),
                            "--data-dir", dataFolder_.path(), "--test-controls", "--exit-with-stdin"});
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead()) throw std::runtime_error("The development server did not start");
    }
    // A line ending in ":4321" gives 4321.
    port_ = process_.readLine().trimmed().split(':').last().toInt();
}

void DevServer::Stop() {
    process_.kill();
    // A QProcess cannot be started again while its program still runs.
    process_.waitForFinished();
}

Json DevServer::Control(const std::string& name, const Json& body) {
    return Exchange(name, &body);
}

Json DevServer::State() {
    return Exchange("state", nullptr);
}

Json DevServer::Exchange(const std::string& name, const Json* body) {
    QNetworkAccessManager network;
    // Keeps a proxy set on the machine away from these local requests.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QString::fromStdString("http://" + address() + "/dev/" + name));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Belongs to `network` and is deleted with it.
    QNetworkReply* reply =
        body ? network.post(request, QByteArray::fromStdString(JsonText(*body))) : network.get(request);
    const bool answered = WaitFor([&] { return reply->isFinished(); });
    const std::string text = reply->readAll().toStdString();
    if (!answered || reply->error() != QNetworkReply::NoError) {
        throw std::runtime_error("The test control " + name + " failed: " + text);
    }
    // An answer that is not JSON gives null instead of throwing.
    return ParseJson(text).value_or(Json());
}

}  // namespace Vantle::Testing
