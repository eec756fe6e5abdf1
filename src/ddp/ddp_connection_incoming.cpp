// What the connection does with the server's messages.
#include <fmt/format.h>

#include <algorithm>

#include "ddp/ddp_connection.h"
#include "ddp/protocol.h"
#include "ddp/secret_methods.h"
#include "engine/log.h"

namespace Ostrel::DDP {
namespace {

using Vantle::At;
using Vantle::Json;

constexpr std::string_view LABEL = "HandleMessage";

// The pointer leads into the message itself, so it lasts only while that member is left alone. It
// is null when the value is not a string.
const std::string* TextAt(const Json& message, std::string_view key) {
    return At(message, key).get_ptr<const std::string*>();
}

// An id as it reads in the log. One that is no text matches nothing that is stored.
std::string IdText(const Json& id) {
    return id.is_string() ? id.get<std::string>() : Vantle::JsonText(id);
}

// An id that is not a string gives the end iterator, just as an unknown one does, so callers need
// a single check. Adding to or erasing from the table may invalidate the result.
template <class Table>
auto FindById(Table& table, const Json& id) {
    const auto* text = id.get_ptr<const std::string*>();
    return std::ranges::find_if(table,
                                [&](const auto& stored) { return text && stored.record->id == *text; });
}

std::optional<DdpError> ErrorOf(const Json& message) {
    const Json& error = At(message, Field::ERROR);
    return error.is_null() ? std::nullopt : std::optional(DdpError::FromJson(error));
}

}  // namespace

// Empties the queue, then sleeps until the next frame, so one frame may handle several messages.
// Each gets its own LogFailures, so a handler that throws costs its own message and not the loop.
Vantle::Routine DdpConnection::HandleMessages() {
    for (;;) {
        while (auto message = messageQueue_.Take()) {
            Vantle::LogFailures("DDP message", [&] { Dispatch(*message); });
        }
        co_await Vantle::NextFrame();
    }
}

// The handler for the type runs first and OnMessageReceived last, which also hears of types not
// known here. A message without a textual type goes no further. By the time of the general event
// an "added" message may have lost its fields to a listener that moved them.
void DdpConnection::Dispatch(Json& message) {
    const std::string* typeText = TextAt(message, Field::MSG);
    if (!typeText) return;
    const std::string_view type = *typeText;

    if (type == MessageType::ADDED || type == MessageType::CHANGED || type == MessageType::REMOVED ||
        type == MessageType::ADDED_BEFORE || type == MessageType::MOVED_BEFORE) {
        HandleData(type, message);
    } else if (type == MessageType::RESULT) {
        // An answer with no stored call ends here and does not reach OnMessageReceived.
        if (!HandleResult(message)) return;
    } else if (type == MessageType::UPDATED) {
        if (!HandleUpdated(message)) return;
    } else if (type == MessageType::READY) {
        HandleReady(message);
    } else if (type == MessageType::NOSUB) {
        HandleNoSub(message);
    } else if (type == MessageType::PING) {
        if (logPings) Debug(LABEL, "PING");
        SendPong(At(message, Field::ID));
    } else if (type == MessageType::PONG) {
        if (logPings) Debug(LABEL, "PONG");
        OnPongReceived.Raise(*this);
    } else if (type == MessageType::CONNECTED) {
        HandleConnected(message);
    } else if (type == MessageType::FAILED) {
        HandleFailed(message);
    } else if (type == MessageType::ERROR) {
        HandleServerError(message);
    }
    OnMessageReceived.Raise(*this, message);
}

void DdpConnection::HandleData(std::string_view type, Json& message) {
    const std::string* collection = TextAt(message, Field::COLLECTION);
    const std::string* id = TextAt(message, Field::ID);
    if (!collection || !id) {
        Vantle::EngineLog::Warning(fmt::format("Vantle -> DDP message \"{}\" names no document", type));
        return;
    }
    // Takes the place of missing or ill-typed fields and cleared, so listeners see null instead.
    // It is not const, because OnAdded passes a reference that may be moved from.
    Json none;
    const auto member = message.find(Field::FIELDS);
    Json& fields = member != message.end() && member->is_object() ? *member : none;
    const auto before = [&] { return Vantle::AsString(At(message, Field::BEFORE)).value_or(""); };

    if (type == MessageType::ADDED) {
        OnAdded.Raise(*collection, *id, fields);
    } else if (type == MessageType::CHANGED) {
        const Json& cleared = At(message, Field::CLEARED);
        OnChanged.Raise(*collection, *id, fields, cleared.is_array() ? cleared : none);
    } else if (type == MessageType::REMOVED) {
        OnRemoved.Raise(*collection, *id);
    } else if (type == MessageType::ADDED_BEFORE) {
        OnAddedBefore.Raise(*collection, *id, fields, before());
    } else {
        OnMovedBefore.Raise(*collection, *id, before());
    }
}

void DdpConnection::HandleConnected(const Json& message) {
    // Its socket may have gone in the same frame. CONNECTED would then turn every reconnect away.
    if (!socketOpen()) return;
    sessionId_ = Vantle::AsString(At(message, Field::SESSION));
    Debug(LABEL, "CONNECTED to session " + sessionId_.value_or(""));
    // The state changes before the stored work goes out and the listeners run, so a call made in a
    // listener is sent at once, behind the older ones.
    ddpConnectionState_ = ConnectionState::CONNECTED;
    // Whatever was asked for since the socket opened.
    SendStoredWork();
    OnConnected.Raise(*this);
}

void DdpConnection::HandleFailed(const Json& message) {
    Debug(LABEL, "FAILED");
    DdpError error{"Connection refused", "The server is using an unsupported DDP protocol version: "};
    if (Vantle::Has(message, Field::VERSION)) error.reason += Vantle::JsonText(At(message, Field::VERSION));
    OnError.Raise(error);
    Close();
}

void DdpConnection::HandleReady(const Json& message) {
    for (const Json& id : Vantle::Elements(At(message, Field::SUBS))) {
        Debug(LABEL, "READY " + IdText(id));
        const auto stored = FindById(subscriptionsById_, id);
        if (stored == subscriptionsById_.end()) {
            Vantle::EngineLog::Warning("Vantle -> READY: Subscription not found " + IdText(id));
            continue;
        }
        // A copy of the pointer, since a listener that subscribes may make the vector grow and
        // leave the iterator dangling.
        const auto subscription = stored->record;
        subscription->isReady = true;
        subscription->OnReady.Raise(*subscription);
    }
}

// Comes both as the answer to Unsubscribe and as a refusal, the latter with an error to raise.
// Once erased here, the subscription is not sent again on the next socket.
void DdpConnection::HandleNoSub(const Json& message) {
    const Json& id = At(message, Field::ID);
    Debug(LABEL, "NOSUB " + IdText(id));
    const auto stored = FindById(subscriptionsById_, id);
    if (stored != subscriptionsById_.end()) subscriptionsById_.erase(stored);
    if (const auto error = ErrorOf(message)) OnError.Raise(*error);
}

void DdpConnection::HandleServerError(const Json& message) {
    const DdpError error = DdpError::FromJson(message);
    // TextOf has turned an offending object into JSON text, so a method name inside it is found.
    // With {"method":"login"} only the reason is logged, while listeners still get the whole
    // error.
    const bool secret = MentionsSecretMethod(error.offendingMessage);
    Debug(LABEL, "ERROR " + (secret ? error.reason : Vantle::JsonText(message)));
    OnError.Raise(error);
}

// A call is finished once both "result" and "updated" have come, in either order, and the later
// one removes it. If the result is first, hasUpdated is false and the call stays; HandleUpdated
// then sees hasResult and erases it. Until then a new socket sends it again.
bool DdpConnection::HandleResult(const Json& message) {
    const Json& id = At(message, Field::ID);
    const auto stored = FindById(methodCalls_, id);
    if (stored == methodCalls_.end()) {
        // There is no telling any more whether this answer is a secret.
        Debug(LABEL, "RESULT for unknown id " + IdText(id));
        return false;
    }
    const auto call = stored->record;
    if (IsSecretMethod(call->methodName)) {
        Debug(LABEL, fmt::format("RESULT method {} id {}", call->methodName, call->id));
    } else if (logMessages) {
        Debug(LABEL, "RESULT " + Vantle::JsonText(message));
    }
    call->error = ErrorOf(message);
    call->result = At(message, Field::RESULT);
    // Erased before the event, because a listener may make or withdraw calls and so invalidate the
    // iterator. The pointer copied above keeps the call alive.
    if (call->hasUpdated) methodCalls_.erase(stored);
    call->hasResult = true;
    call->OnResult.Raise(*call);
    return true;
}

bool DdpConnection::HandleUpdated(const Json& message) {
    for (const Json& id : Vantle::Elements(At(message, Field::METHODS))) {
        const auto stored = FindById(methodCalls_, id);
        if (stored == methodCalls_.end()) {
            Debug(LABEL, "UPDATE for non-existing method.");
            return false;
        }
        // Holds the call through the erase and the event, as in HandleResult.
        const auto call = stored->record;
        Debug(LABEL, "UPDATED for method " + call->methodName);
        if (call->hasResult) methodCalls_.erase(stored);
        call->hasUpdated = true;
        call->OnUpdated.Raise(*call);
    }
    return true;
}

}  // namespace Ostrel::DDP
