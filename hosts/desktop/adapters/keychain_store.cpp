#include "adapters/keychain_store.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <future>
#include <memory>

#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

// Long enough for the user to unlock the keyring.
constexpr std::chrono::seconds PATIENCE{60};

struct Outcome {
    bool succeeded() const { return error == QKeychain::NoError || error == QKeychain::EntryNotFound; }

    QKeychain::Error error;
    std::string errorText;
    std::optional<std::string> value;
    bool timedOut = false;
};

// Jobs need an event loop, and spinning the main one would start a frame inside a frame. The library ties
// its queue of jobs to the thread of the first, so one thread serves the whole process.
QObject& JobContext() {
    static QThread* const thread = new QThread;
    static QObject* const context = [] {
        auto* object = new QObject;
        object->moveToThread(thread);
        thread->start();
        qAddPostRoutine([] {
            thread->quit();
            thread->wait(1000);
        });
        return object;
    }();
    return *context;
}

Outcome Run(const std::string& key, std::function<QKeychain::Job*()> makeJob) {
    const auto promise = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> outcome = promise->get_future();
    QMetaObject::invokeMethod(&JobContext(), [key, makeJob, promise] {
        QKeychain::Job* job = makeJob();
        job->setKey(QString::fromStdString(key));
        QObject::connect(job, &QKeychain::Job::finished, job, [job, promise] {
            Outcome result{job->error(), job->errorString().toStdString()};
            const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
            if (read && result.error == QKeychain::NoError) result.value = read->textData().toStdString();
            job->disconnect(job);
            promise->set_value(std::move(result));
        });
        job->start();
    });
    if (outcome.wait_for(PATIENCE) == std::future_status::ready) return outcome.get();
    return {QKeychain::OtherError, "No answer", std::nullopt, true};
}

}  // namespace

KeychainStore::Entry& KeychainStore::EntryOf(const std::string& key) const {
    const auto [entry, isNew] = entries_.try_emplace(key);
    if (isNew && !unavailable_) {
        const Outcome read = Run(key, [service = QString::fromStdString(service_)] {
            return new QKeychain::ReadPasswordJob(service);
        });
        entry->second.value = read.value;
        unavailable_ = !read.succeeded();
        if (unavailable_) Warn(read.errorText);
    }
    return entry->second;
}

bool KeychainStore::Store(const std::string& key, const std::optional<std::string>& value) {
    Entry& entry = EntryOf(key);
    if (entry.saved && entry.value == value) return true;
    entry = {value, false};
    if (unavailable_) return false;

    const Outcome written =
        Run(key, [service = QString::fromStdString(service_), value]() -> QKeychain::Job* {
            if (!value) return new QKeychain::DeletePasswordJob(service);
            auto* job = new QKeychain::WritePasswordJob(service);
            job->setTextData(QString::fromStdString(*value));
            return job;
        });
    entry.saved = written.succeeded();
    unavailable_ = written.timedOut;
    if (!entry.saved) Warn(written.errorText);
    return entry.saved;
}

void KeychainStore::Warn(const std::string& reason) const {
    if (std::exchange(warned_, true)) return;
    EngineLog::Warning("No usable key service (" + reason +
                       "): the sign-in is kept in memory, for this run only");
}

}  // namespace Vantle::Desktop
