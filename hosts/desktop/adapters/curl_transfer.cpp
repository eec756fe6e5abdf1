#include "adapters/curl_transfer.h"

#include <algorithm>

#include "platform/text.h"

namespace Vantle::Desktop {
namespace {

constexpr long MAX_REDIRECTS = 10;
constexpr long UPLOAD_BUFFER_BYTES = 512 << 10;

// To libcurl a time-out of 0 means none at all.
long Milliseconds(double seconds) {
    return static_cast<long>(std::clamp(seconds * 1000, 1.0, 2e9));
}

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

CurlTransfer& TransferOf(void* pointer) {
    return *static_cast<CurlTransfer*>(pointer);
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)) {}

bool CurlTransfer::Prepare() {
    if (!easy_) return Refuse("Out of memory");
    const std::string url = AsciiLowerCase(request_.url);
    if (!(url.starts_with("http://") || url.starts_with("https://")) || HasLineBreakOrNul(url)) {
        return Refuse("Not an http or https address");
    }
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect turns a post into a GET, whose 200 would pass for a stored file.
    Set(CURLOPT_FOLLOWLOCATION, long{request_.kind == HttpRequest::Kind::Get});
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connectTimeoutSeconds));
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeoutSeconds));
    PrepareCallbacks();
    if (request_.kind == HttpRequest::Kind::FormPost) PrepareForm();
    return PrepareHeaders() && (request_.kind != HttpRequest::Kind::MultipartPost || PrepareMultipart());
}

bool CurlTransfer::Refuse(std::string why) {
    response_.failure = std::move(why);
    return false;
}

bool CurlTransfer::PrepareHeaders() {
    for (const auto& [name, value] : request_.headers) {
        if (name.empty() || name.find_first_of(": ") != name.npos || HasLineBreakOrNul(name + value)) {
            return Refuse("Invalid request header");
        }
        // "Name:" would remove the header instead of sending it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    return true;
}

void CurlTransfer::PrepareForm() {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : request_.fields) {
        pairs.push_back(EscapeUriComponent(name) + "=" + EscapeUriComponent(value));
    }
    Set(CURLOPT_COPYPOSTFIELDS, Join(pairs, "&").c_str());
}

bool CurlTransfer::PrepareMultipart() {
    parts_.reset(curl_mime_init(easy_.get()));
    for (const auto& [name, value] : request_.fields) {
        curl_mimepart* part = curl_mime_addpart(parts_.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    if (const auto& file = request_.file) {
        if (HasLineBreakOrNul(file->mimeType)) return Refuse("Invalid file type");
        curl_mimepart* part = curl_mime_addpart(parts_.get());
        curl_mime_name(part, file->name.c_str());
        curl_mime_type(part, file->mimeType.empty() ? "application/octet-stream" : file->mimeType.c_str());
        if (curl_mime_filedata(part, file->path.c_str()) != CURLE_OK)
            return Refuse("The file cannot be read");
    }
    Set(CURLOPT_MIMEPOST, parts_.get());
    Set(CURLOPT_UPLOAD_BUFFERSIZE, UPLOAD_BUFFER_BYTES);
    return true;
}

void CurlTransfer::PrepareCallbacks() {
    for (const CURLoption data :
         {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_PREREQDATA, CURLOPT_XFERINFODATA}) {
        Set(data, this);
    }
    const curl_write_callback body = [](char* bytes, std::size_t, std::size_t count,
                                        void* data) -> std::size_t {
        CurlTransfer& self = TransferOf(data);
        if (self.response_.body.size() + count > self.request_.maxResponseBytes) {
            self.Refuse("The answer is too long");
            return 0;
        }
        self.response_.body.append(bytes, count);
        return count;
    };
    const curl_write_callback header = [](char* bytes, std::size_t, std::size_t count, void* data) {
        TransferOf(data).ReadHeader({bytes, count});
        return count;
    };
    const curl_prereq_callback connected = [](void* data, char*, char*, int, int) {
        TransferOf(data).connected_ = true;
        return CURL_PREREQFUNC_OK;
    };
    const curl_xferinfo_callback progress = [](void* data, curl_off_t, curl_off_t, curl_off_t length,
                                               curl_off_t sent) {
        CurlTransfer& self = TransferOf(data);
        if (std::exchange(self.reportedBytes_, sent) != sent) self.request_.onUploadProgress(sent, length);
        return 0;
    };
    Set(CURLOPT_WRITEFUNCTION, body);
    Set(CURLOPT_HEADERFUNCTION, header);
    Set(CURLOPT_PREREQFUNCTION, connected);
    Set(CURLOPT_XFERINFOFUNCTION, progress);
    Set(CURLOPT_NOPROGRESS, long{!request_.onUploadProgress});
}

// Of several status lines, after a redirect or "100 Continue", the last one counts.
void CurlTransfer::ReadHeader(std::string_view line) {
    if (!line.starts_with("HTTP/")) return;
    std::vector<std::string> words = Split(line.substr(0, line.find_first_of("\r\n")), ' ');
    words.erase(words.begin(), words.begin() + std::min<std::ptrdiff_t>(2, std::ssize(words)));
    response_.statusMessage = Join(words, " ");
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // A server that turns an upload down may hang up before the rest is sent. That is still its answer.
    const bool turnedDown = status >= 400 && (result == CURLE_SEND_ERROR || result == CURLE_RECV_ERROR);
    if (result == CURLE_OK || turnedDown) {
        response_.status = static_cast<int>(status);
        return std::move(response_);
    }
    RequestState state = RequestState::Error;
    if (result == CURLE_OPERATION_TIMEDOUT) {
        state = connected_ ? RequestState::TimedOut : RequestState::ConnectionTimedOut;
    }
    // Not libcurl's detailed message, which may quote the address.
    return {.state = state,
            .failure = response_.failure.empty() ? curl_easy_strerror(result) : response_.failure};
}

}  // namespace Vantle::Desktop
