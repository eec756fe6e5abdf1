#pragma once

#include <string>
#include <string_view>

namespace Vantle::UI {

// Scheme, host and port as a browser writes them ("https://example.org", "http://localhost:3000").
// Empty for anything but an http or https address with a host.
std::string OriginOf(std::string_view address);
// Whether the route names a page of the same origin, appended to an origin as well as resolved against it.
bool StaysOnOrigin(std::string_view route);
// The text as a JavaScript literal in single quotes.
std::string ScriptLiteral(std::string_view text);

}  // namespace Vantle::UI
