#include <curl/curl.h>

#include <mutex>

#include "engine/network/HttpTransport.h"

namespace engine::network {

namespace {

size_t appendTo(char* data, size_t size, size_t count, void* target) {
    auto* out = static_cast<std::vector<char>*>(target);
    out->insert(out->end(), data, data + size * count);
    return size * count;
}

int abortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

class CurlHttpTransport : public HttpTransport {
public:
    CurlHttpTransport() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    HttpResult perform(const HttpRequest& request, const HttpTimeouts& timeouts,
                       const std::atomic<bool>& cancel) override {
        HttpResult result;
        CURL* curl = curl_easy_init();
        if (!curl) {
            result.error = "cannot start a transfer";
            return result;
        }
        char errorText[CURL_ERROR_SIZE] = {};
        curl_slist* headers = nullptr;
        for (const std::string& header : request.getHeaders()) headers = curl_slist_append(headers, header.c_str());

        curl_easy_setopt(curl, CURLOPT_URL, request.getUrl().c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeouts.connectMs + timeouts.readMs);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendTo);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.headers);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);

        const std::vector<char>& body = request.getRequestData();
        switch (request.getRequestType()) {
        case HttpRequest::Type::GET: curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L); break;
        case HttpRequest::Type::POST:
        case HttpRequest::Type::PUT:
        case HttpRequest::Type::DELETE:
            if (request.getRequestType() != HttpRequest::Type::POST) {
                curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, methodName(request.getRequestType()));
            }
            if (request.getRequestType() != HttpRequest::Type::DELETE || !body.empty()) {
                curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
            }
            break;
        }

        CURLcode rc = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
        if (rc != CURLE_OK) {
            result.error = errorText[0] ? errorText : curl_easy_strerror(rc);
        } else if (result.code < 200 || result.code >= 300) {
            result.error = "HTTP status " + std::to_string(result.code);
        } else {
            result.succeeded = true;
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return result;
    }
};

} // namespace

std::shared_ptr<HttpTransport> makeCurlTransport() { return std::make_shared<CurlHttpTransport>(); }

} // namespace engine::network
