/*
 * Gives the message types and member names of the protocol as constants shared by the code that
 * builds messages and the code that reads them. Dispatch compares the msg member with the types,
 * while the handlers and senders use the field names as JSON keys. The server expects these exact
 * spellings, and case counts: "addedbefore" would not match "addedBefore".
 */
#pragma once

#include <string_view>

// The words of the Distributed Data Protocol.
namespace Ostrel::DDP::MessageType {

inline constexpr std::string_view CONNECT = "connect";
// Sent in answer to the server's ping, and received in answer to Ping.
inline constexpr std::string_view PONG = "pong";
inline constexpr std::string_view SUB = "sub";
inline constexpr std::string_view UNSUB = "unsub";
inline constexpr std::string_view METHOD = "method";
inline constexpr std::string_view CONNECTED = "connected";
inline constexpr std::string_view FAILED = "failed";
inline constexpr std::string_view PING = "ping";
inline constexpr std::string_view NOSUB = "nosub";
inline constexpr std::string_view ADDED = "added";
inline constexpr std::string_view CHANGED = "changed";
inline constexpr std::string_view REMOVED = "removed";
inline constexpr std::string_view READY = "ready";
inline constexpr std::string_view ADDED_BEFORE = "addedBefore";
inline constexpr std::string_view MOVED_BEFORE = "movedBefore";
inline constexpr std::string_view RESULT = "result";
inline constexpr std::string_view UPDATED = "updated";
inline constexpr std::string_view ERROR = "error";

}  // namespace Ostrel::DDP::MessageType

namespace Ostrel::DDP::Field {

// Character arrays convert to both const char* and string_view; DdpError::FromJson takes its keys
// as the former and TextAt as the latter.
inline constexpr char SERVER_ID[] = "server_id";
inline constexpr char MSG[] = "msg";
inline constexpr char SESSION[] = "session";
inline constexpr char VERSION[] = "version";
inline constexpr char SUPPORT[] = "support";
inline constexpr char NAME[] = "name";
inline constexpr char PARAMS[] = "params";
inline constexpr char SUBS[] = "subs";
inline constexpr char COLLECTION[] = "collection";
inline constexpr char FIELDS[] = "fields";
inline constexpr char CLEARED[] = "cleared";
inline constexpr char BEFORE[] = "before";
inline constexpr char ID[] = "id";
inline constexpr char METHOD[] = "method";
inline constexpr char METHODS[] = "methods";
inline constexpr char RANDOM_SEED[] = "randomSeed";
inline constexpr char RESULT[] = "result";
// Occurs at two levels: in {"error":{"error":403}} ErrorOf takes the outer value, and FromJson
// reads the inner one as errorCode "403".
inline constexpr char ERROR[] = "error";
inline constexpr char REASON[] = "reason";
inline constexpr char DETAILS[] = "details";
inline constexpr char MESSAGE[] = "message";
inline constexpr char ERROR_TYPE[] = "errorType";
inline constexpr char OFFENDING_MESSAGE[] = "offendingMessage";

}  // namespace Ostrel::DDP::Field
