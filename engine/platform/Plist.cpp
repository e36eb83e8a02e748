#include "engine/platform/Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"

namespace engine::plist {

namespace {

using tinyxml2::XMLElement;

constexpr const char* kTag = "Plist";
// Nesting deeper than this is treated as damage rather than recursed into.
constexpr int kMaxDepth = 128;

const char* textOf(const XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}

// The narrowest integer kind that holds the number exactly.
Value parseInteger(const char* text) {
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(text, &end, 10);
    if (errno == 0 && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(n));
    if (errno == 0 && n >= 0 && n <= static_cast<long long>(std::numeric_limits<unsigned>::max()))
        return Value(static_cast<unsigned>(n));
    if (errno == 0) return Value(static_cast<int64_t>(n));
    // Beyond 64 bits: keep the magnitude rather than a wrapped number.
    return Value(std::strtod(text, nullptr));
}

class Reader {
public:
    bool failed = false;

    Value value(const XMLElement* element, int depth) {
        if (depth > kMaxDepth) {
            failed = true;
            return Value();
        }
        const char* name = element->Name();
        if (std::strcmp(name, "dict") == 0) return Value(dict(element, depth));
        if (std::strcmp(name, "array") == 0) return Value(array(element, depth));
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
            return Value(textOf(element));
        if (std::strcmp(name, "integer") == 0) return parseInteger(textOf(element));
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
            if (!valueElement || std::strcmp(valueElement->Name(), "key") == 0) continue;
            Value v = value(valueElement, depth + 1);
            if (!v.isNull()) map[textOf(child)] = std::move(v);
            child = valueElement;
        }
        return map;
    }

    ValueVector array(const XMLElement* element, int depth) {
        ValueVector vector;
        for (const XMLElement* child = element->FirstChildElement(); child && !failed;
             child = child->NextSiblingElement()) {
            Value v = value(child, depth + 1);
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
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root || std::strcmp(root->Name(), kind) != 0) return fail(std::string("holds no ") + kind);
    Reader reader;
    Value result = reader.value(root, 0);
    if (reader.failed) return fail("nested too deeply");
    return result;
}

namespace {

Value parseLogged(const char* data, size_t size, const std::string& source, const char* kind) {
    std::string error;
    Value root = parseRoot(data, size, kind, &error);
    if (root.isNull()) log(LOG_ERROR, kTag, "%s: not a plist %s (%s)", source.c_str(), kind, error.c_str());
    return root;
}

template <class F>
std::string numberText(F number) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

void writeElement(tinyxml2::XMLPrinter& out, const char* name, const std::string& text) {
    out.OpenElement(name);
    out.PushText(text.c_str());
    out.CloseElement();
}

void writeValue(tinyxml2::XMLPrinter& out, const Value& v);

void writeDict(tinyxml2::XMLPrinter& out, std::vector<std::pair<std::string, const Value*>> entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.OpenElement("dict");
    for (const auto& [key, value] : entries) {
        if (value->isNull()) continue;
        writeElement(out, "key", key);
        writeValue(out, *value);
    }
    out.CloseElement();
}

void writeValue(tinyxml2::XMLPrinter& out, const Value& v) {
    switch (v.getType()) {
        case Value::Type::NONE:
            writeElement(out, "string", "");
            break;
        case Value::Type::BOOLEAN:
            out.OpenElement(v.asBool() ? "true" : "false");
            out.CloseElement();
            break;
        case Value::Type::INTEGER:
        case Value::Type::UNSIGNED:
        case Value::Type::INT64:
            writeElement(out, "integer", v.asString());
            break;
        case Value::Type::FLOAT:
            writeElement(out, "real", numberText(v.asFloat()));
            break;
        case Value::Type::DOUBLE:
            writeElement(out, "real", numberText(v.asDouble()));
            break;
        case Value::Type::STRING:
            writeElement(out, "string", v.asString());
            break;
        case Value::Type::VECTOR:
            out.OpenElement("array");
            for (const Value& item : v.asValueVector()) writeValue(out, item);
            out.CloseElement();
            break;
        case Value::Type::MAP: {
            std::vector<std::pair<std::string, const Value*>> entries;
            for (const auto& [key, value] : v.asValueMap()) entries.emplace_back(key, &value);
            writeDict(out, std::move(entries));
            break;
        }
        case Value::Type::INT_KEY_MAP: {
            std::vector<std::pair<std::string, const Value*>> entries;
            for (const auto& [key, value] : v.asIntKeyMap()) entries.emplace_back(std::to_string(key), &value);
            writeDict(out, std::move(entries));
            break;
        }
    }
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

std::string serialize(const Value& root) {
    tinyxml2::XMLPrinter out;
    out.PushHeader(false, true);
    out.OpenElement("plist");
    out.PushAttribute("version", "1.0");
    writeValue(out, root);
    out.CloseElement();
    return std::string(out.CStr(), static_cast<size_t>(out.CStrSize() > 0 ? out.CStrSize() - 1 : 0));
}

} // namespace engine::plist
