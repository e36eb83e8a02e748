#include "engine/network/HttpRequest.h"

namespace engine::network {

const char* methodName(HttpRequest::Type type) {
    switch (type) {
    case HttpRequest::Type::GET: return "GET";
    case HttpRequest::Type::POST: return "POST";
    case HttpRequest::Type::PUT: return "PUT";
    case HttpRequest::Type::DELETE: return "DELETE";
    }
    return "GET";
}

} // namespace engine::network
