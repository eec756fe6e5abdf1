#pragma once

#include <curl/curl.h>

#include <functional>
#include <memory>

#include "platform/http.h"

namespace Vantle::Desktop {

// One request as libcurl wants it, and what comes back. Its progress callback runs on the thread that
// drives the transfer.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpRequest request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // False for a request that cannot be sent; Finish then tells why.
    bool Prepare();
    CURL* handle() const { return easy_.get(); }
    HttpResponse Finish(CURLcode result);

private:
    template <class T, auto Free>
    using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }
    bool Refuse(std::string why);
    bool PrepareHeaders();
    bool PrepareMultipart();
    void PrepareForm();
    void PrepareCallbacks();
    void ReadHeader(std::string_view line);

    const HttpRequest request_;
    HttpResponse response_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<curl_mime, curl_mime_free> parts_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    curl_off_t reportedBytes_ = 0;
    bool connected_ = false;
};

}  // namespace Vantle::Desktop
