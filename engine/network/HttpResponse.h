#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/network/HttpRequest.h"

namespace engine::network {

// What a transfer gave: the status code (0 when no reply came), body, raw
// header lines and, on failure, an error text. Succeeded means a reply with
// a 2xx status; a refused connection, a timeout or a 500 are failures.
struct HttpResult {
    long code = 0;
    std::vector<char> body;
    std::vector<char> headers;
    std::string error;
    bool succeeded = false;
};

// The answer handed to a request's callback; it keeps its request alive.
class HttpResponse : public Ref {
public:
    HttpResponse(HttpRequest* request, HttpResult result) : _request(request), _result(std::move(result)) {}

    HttpRequest* getHttpRequest() const { return _request.get(); }
    bool isSucceed() const { return _result.succeeded; }
    long getResponseCode() const { return _result.code; }
    const std::vector<char>* getResponseData() const { return &_result.body; }
    std::string getResponseDataString() const { return {_result.body.begin(), _result.body.end()}; }
    const std::vector<char>* getResponseHeader() const { return &_result.headers; }
    const std::string& getErrorBuffer() const { return _result.error; }

private:
    RefPtr<HttpRequest> _request;
    HttpResult _result;
};

} // namespace engine::network
