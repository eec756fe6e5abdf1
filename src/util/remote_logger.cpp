/*
 * Posts log records as forms to an HTTPS address made of host, token and tag. Two paths meet in
 * Send: direct calls to the public methods, and engine messages that arrive through Forward while
 * the component is subscribed. Send adds facts about the app and the device, then hands the
 * request to the HTTP port without waiting for an outcome.
 */
#include "util/remote_logger.h"

#include "app/application_manager.h"
#include "platform/device.h"
#include "platform/ports.h"

namespace Vantle::Util {

void RemoteLogger::WhenEnabled() {
    // The flag is read only here, so a change while the component is enabled takes effect when it
    // is next enabled.
    if (enable) EngineLog::OnMessage.Add(*this, &RemoteLogger::Forward);
}

void RemoteLogger::WhenDisabled() {
    // Does not ask for the flag, which may have been switched off since the subscription was made.
    EngineLog::OnMessage.RemoveAll(*this);
}

void RemoteLogger::Forward(const LogMessage& message) {
    if (message.level != LogLevel::Log) Send(message.level, message.text, message.stackTrace);
}

void RemoteLogger::Log(const std::string& message, const HttpFields& fields) {
    Send(LogLevel::Log, message, "", fields);
}

void RemoteLogger::Warning(const std::string& message, const HttpFields& fields) {
    Send(LogLevel::Warning, message, "", fields);
}

void RemoteLogger::Error(const std::string& message, const HttpFields& fields) {
    Send(LogLevel::Error, message, "", fields);
}

void RemoteLogger::Send(LogLevel level, const std::string& message, const std::string& stackTrace,
                        const HttpFields& fields) {
    const auto app = App::ApplicationManager::instance;
    // A record that comes too early is dropped, not kept for later.
    if (!app || inputHost.empty() || logglyToken.empty()) return;
    const DeviceInfo& device = ports().device.info();

    HttpRequest request;
    request.kind = HttpRequest::Kind::FormPost;
    request.url = "https://" + inputHost + "/inputs/" + logglyToken + "/tag/" + tagWord;
    HttpFields& form = request.fields;
    form = {{"LEVEL", std::string(NameOf(level))},
            {"Message", message},
            {"App_Identifier", app->identifier()},
            {"App_Version", app->version()},
            {"App_Build", app->buildNumber()},
            {"App_Version_Build", app->version() + "." + app->buildNumber()},
            {"App_Operating_System", app->operatingSystem()},
            {"App_Platform", app->platform},
            {"Device_Model", device.model}};
    if (device.isAndroid()) form.emplace_back("Device_Name", device.name);
    form.emplace_back("Device_Type", device.type);
    form.emplace_back("Operating_System", device.operatingSystem);
    form.emplace_back("Operating_System_Family", device.operatingSystemFamily);
    // The caller's fields are appended, not merged: one called "Message" would stand in the form
    // beside the one above.
    form.insert(form.end(), fields.begin(), fields.end());
    if (!stackTrace.empty()) form.emplace_back("Stack_Trace", stackTrace);

    // A post that fails is not logged: that would be one more message to post.
    ports().http.Send(std::move(request), {});
}

}  // namespace Vantle::Util
