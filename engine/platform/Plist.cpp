/*
 * Turns plist XML into Values. parseRoot has tinyxml2 build the document, checks the kind of the
 * root and lets a Reader walk the tree recursively; parseMap and parseVector add the log line and
 * the fallback to an empty container. Nesting that is too deep sets the Reader's failed flag,
 * which ends the loops on the way out and makes parseRoot drop the partial result. Unknown
 * elements read as null and are left out of their container.
 */
#include "engine/platform/Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"

namespace engine::plist {

namespace {

using tinyxml2::XMLElement;

constexpr const char* kTag = "Plist";

const char* textOf(const XMLElement* element) {
    // GetText gives null for an element without text, so <string></string> becomes an empty string
    // here.
    const char* text = element->GetText();
    return text ? text : "";
}

// The narrowest integer kind that holds the number exactly.
Value parseInteger(const char* text) {
    // strtoll reports overflow through errno but never clears it, so an old error would be taken
    // for one of this number.
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(text, &end, 10);
    if (errno == 0 && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(n));
    // 3000000000 is too big for int but fits here; 5000000000 and -3000000000 go on to int64_t.
    if (errno == 0 && n >= 0 && n <= static_cast<long long>(std::numeric_limits<unsigned>::max()))
        return Value(static_cast<unsigned>(n));
    if (errno == 0) return Value(static_cast<int64_t>(n));
    // Beyond 64 bits: keep the magnitude rather than a wrapped number.
    return Value(std::strtod(text, nullptr));
}

class Reader {
public:
    bool failed = false;

    // depth: the containers around element.
    Value value(const XMLElement* element, int depth) {
        const char* name = element->Name();
        const bool container = std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0;
        // The root enters with depth 0 and counts as 1, so 64 nested containers pass and the 65th
        // fails. Checking before the descent also bounds the recursion.
        if (container && depth + 1 > kMaxNesting) {
            failed = true;
            return Value();
        }
        if (std::strcmp(name, "dict") == 0) return Value(dict(element, depth + 1));
        if (std::strcmp(name, "array") == 0) return Value(array(element, depth + 1));
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
            return Value(textOf(element));
        if (std::strcmp(name, "integer") == 0) return parseInteger(textOf(element));
        // strtod also understands "nan", "+infinity" and "-infinity", the spellings the writer
        // uses.
        if (std::strcmp(name, "real") == 0) return Value(std::strtod(textOf(element), nullptr));
        if (std::strcmp(name, "true") == 0) return Value(true);
        if (std::strcmp(name, "false") == 0) return Value(false);
        return Value();
    }

    ValueMap dict(const XMLElement* element, int depth) {
        ValueMap map;
        for (const XMLElement* child = element->FirstChildElement(); child && !failed;
             child = child->NextSiblingElement()) {
            if (std::strcmp(child->Name(), "key") != 0) continue;
            const XMLElement* valueElement = child->NextSiblingElement();
            // A key without a value is skipped, and the key after it still gets its turn: key a,
            // key b, integer 1 yields only b = 1.
            if (!valueElement || std::strcmp(valueElement->Name(), "key") == 0) continue;
            Value v = value(valueElement, depth);
            // When a key appears twice, the later non-null value wins.
            if (!v.isNull()) map[textOf(child)] = std::move(v);
            // Steps onto the value, so that the loop moves on to the element after it.
            child = valueElement;
        }
        return map;
    }

    ValueVector array(const XMLElement* element, int depth) {
        ValueVector vector;
        for (const XMLElement* child = element->FirstChildElement(); child && !failed;
             child = child->NextSiblingElement()) {
            Value v = value(child, depth);
            // Dropping an unknown element moves the later ones down by one index.
            if (!v.isNull()) vector.push_back(std::move(v));
        }
        return vector;
    }
};

} // namespace

Value parseRoot(const char* data, size_t size, const char* kind, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return Value();
    };
    if (!data || size == 0) return fail("empty");
    tinyxml2::XMLDocument doc;
    if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) return fail(std::string("damaged: ") + doc.ErrorStr());
    const XMLElement* root = doc.RootElement();
    // The plist wrapper is optional; a bare dict or array as the document root is accepted too.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root || std::strcmp(root->Name(), kind) != 0) return fail(std::string("holds no ") + kind);
    Reader reader;
    Value result = reader.value(root, 0);
    // result may hold a half-read container at this point, so it must not be returned.
    if (reader.failed) return fail("nested too deeply");
    return result;
}

namespace {

Value parseLogged(const char* data, size_t size, const std::string& source, const char* kind) {
    std::string error;
    Value root = parseRoot(data, size, kind, &error);
    // Even an empty container is not null, so null here means that parsing failed.
    if (root.isNull()) log(LOG_ERROR, kTag, "%s: not a plist %s (%s)", source.c_str(), kind, error.c_str());
    return root;
}

} // namespace

ValueMap parseMap(const char* data, size_t size, const std::string& source) {
    Value root = parseLogged(data, size, source, "dict");
    return root.getType() == Value::Type::MAP ? std::move(root.asValueMap()) : ValueMap();
}

ValueVector parseVector(const char* data, size_t size, const std::string& source) {
    Value root = parseLogged(data, size, source, "array");
    return root.getType() == Value::Type::VECTOR ? std::move(root.asValueVector()) : ValueVector();
}

} // namespace engine::plist
