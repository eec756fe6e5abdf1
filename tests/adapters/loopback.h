/*
 * Lets a test run its servers and the client under test in one process over the loopback address.
 * Qt's events and the callbacks on the main queue are both handled on the test's thread, inside
 * PumpUntil, so a test has to pump whenever it waits for either side.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "desktop_support/child_process.h"
#include "engine/main_queue.h"

namespace Vantle {

// For tests of the network adapters against servers in the same process.
class LoopbackTest : public testing::Test {
protected:
    // The condition is tried before anything is pumped, so one that already holds returns at once
    // with no event handled. After 20 seconds the result is false, which the caller must check.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(20'000); !condition(); QThread::usleep(500)) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents();
            mainQueue.Drain();
        }
        return true;
    }

    static std::string Listen(QTcpServer& server, const std::string& scheme) {
        // No port is given, so the system picks a free one, and the address is known only after
        // this call.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        return scheme + "://127.0.0.1:" + std::to_string(server.serverPort());
    }

    // An address at which nobody listens.
    static std::string Deserted(const std::string& scheme) {
        // The server is destroyed on return, which frees the port again, so connections to the
        // address are refused.
        QTcpServer server;
        return Listen(server, scheme);
    }

    // Gives the server a fresh certificate for 127.0.0.1 that nobody trusts.
    static QSslCertificate SelfSign(QSslServer& server) {
        // The folder and both files vanish on return; the key and the certificate have been read
        // into memory by then.
        const QTemporaryDir folder;
        QFile key(folder.filePath("key")), certificate(folder.filePath("certificate"));
        const Testing::Finished openssl =
            Testing::RunToEnd({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                               "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                               key.fileName().toStdString(), "-out", certificate.fileName().toStdString()},
                              std::chrono::seconds(30));
        // The files are opened only if openssl succeeded, and stay open for the reads below.
        EXPECT_TRUE(openssl.exitCode == 0 && key.open(QFile::ReadOnly) && certificate.open(QFile::ReadOnly))
            << openssl.errors;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // The server asks its clients for no certificate. This does not affect how a client checks
        // the server's.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa));
        configuration.setLocalCertificate(QSslCertificate(&certificate));
        server.setSslConfiguration(configuration);
        return configuration.localCertificate();
    }

    MainQueue mainQueue;
};

}  // namespace Vantle
