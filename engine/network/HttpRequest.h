#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine::network {

class HttpClient;
class HttpResponse;

// One HTTP request: method, address, headers ("Name: value" lines), body,
// tag and the callback that gets the response on the main thread.
// Fill it in before HttpClient::send; the client reads it on its worker
// thread afterwards, so leave it unchanged from then on.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    HttpRequest() = default;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }
    void setRequestData(const char* data, size_t size) { _body.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return _body; }
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }
    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getCallback() const { return _callback; }

private:
    Type _type = Type::GET;
    std::string _url;
    std::vector<std::string> _headers;
    std::vector<char> _body;
    std::string _tag;
    Callback _callback;
};

const char* methodName(HttpRequest::Type type);

} // namespace engine::network
