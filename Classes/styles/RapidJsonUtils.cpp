/*
 * Reads typed values out of parsed JSON, one named member at a time. The getters look a member up
 * with findMember, test its kind, and then convert it or fall back to a default. The parsers for
 * anchors, sizes, colours and HSV first fetch a nested object with findObject, and use one
 * fallback for a missing object and others for its missing parts. No state is kept between calls;
 * pointers handed back refer into the caller's document, so they last only while it is alive and
 * unchanged.
 */
#include "RapidJsonUtils.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

const rapidjson::Value* findMember(const rapidjson::Value& value, const char* name) {
    // FindMember asserts that it is called on an object, so other kinds must leave here.
    if (!value.IsObject()) {
        return nullptr;
    }
    auto it = value.FindMember(name);
    return it == value.MemberEnd() ? nullptr : &it->value;
}

// A colour component: the number's low 8 bits, 255 when missing or not a number.
std::uint8_t colorComponent(const rapidjson::Value& color, const char* name) {
    const rapidjson::Value* member = findMember(color, name);
    if (member == nullptr || !member->IsNumber()) {
        return 255;
    }
    // Integers are masked without passing through double, which would lose the low bits of very
    // large ones: 300 gives 44, and -1 in the next branch gives 255.
    if (member->IsUint64()) {
        return static_cast<std::uint8_t>(member->GetUint64() & 0xFF);
    }
    if (member->IsInt64()) {
        return static_cast<std::uint8_t>(static_cast<std::uint64_t>(member->GetInt64()) & 0xFF);
    }
    double number = member->GetDouble();
    // The limit lies just under 2^63, so the cast to int64_t stays in range; the negated test also
    // catches NaN. Fractions are cut toward zero before the mask: -1.5 becomes -1, then 255.
    if (!(std::fabs(number) < 9.2e18)) {
        return 255;
    }
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(number)) & 0xFF);
}

// Only a missing member gives 0. A present one that is null or a number gives 2, like an unknown
// string.
int alignment(const rapidjson::Value& value, const char* name, const char* centre) {
    const rapidjson::Value* member = findMember(value, name);
    if (member == nullptr) {
        return 0;
    }
    return member->IsString() && std::string(member->GetString(), member->GetStringLength()) == centre ? 1 : 2;
}

} // namespace

const rapidjson::Value* RapidJsonUtils::findObject(const rapidjson::Value& value, const char* name) {
    const rapidjson::Value* member = findMember(value, name);
    return member != nullptr && member->IsObject() ? member : nullptr;
}

std::string RapidJsonUtils::rapidJson_getString(const rapidjson::Value& value, const char* name,
                                                const std::string& defaultValue) {
    const rapidjson::Value* member = findMember(value, name);
    if (member == nullptr || !member->IsString()) {
        return defaultValue;
    }
    // The explicit length keeps text after an embedded null character.
    return std::string(member->GetString(), member->GetStringLength());
}

int RapidJsonUtils::rapidJson_getInt(const rapidjson::Value& value, const char* name, int defaultValue) {
    const rapidjson::Value* member = findMember(value, name);
    if (member == nullptr || !member->IsNumber()) {
        return defaultValue;
    }
    if (member->IsInt()) {
        return member->GetInt();
    }
    double number = member->GetDouble();
    // The open bounds are one beyond the int range because the cast truncates: 2147483647.5 still
    // gives 2147483647, while 3000000000 gives the default.
    if (number > INT_MIN - 1.0 && number < INT_MAX + 1.0) {
        return static_cast<int>(number);
    }
    return defaultValue;
}

double RapidJsonUtils::rapidJson_getDouble(const rapidjson::Value& value, const char* name, double defaultValue) {
    const rapidjson::Value* member = findMember(value, name);
    if (member == nullptr || !member->IsNumber()) {
        return defaultValue;
    }
    return member->GetDouble(); // converts every integer kind
}

// The default covers a missing member only: with a default of true, a member holding 1 or "true"
// still reads as false.
bool RapidJsonUtils::rapidJson_getBool(const rapidjson::Value& value, const char* name, bool defaultValue) {
    const rapidjson::Value* member = findMember(value, name);
    if (member == nullptr) {
        return defaultValue;
    }
    return member->IsTrue();
}

int RapidJsonUtils::parseJsonTextHAlignment(const rapidjson::Value& value) {
    return alignment(value, "HorizontalAlignmentType", "HT_Center");
}

int RapidJsonUtils::parseJsonTextVAlignment(const rapidjson::Value& value) {
    return alignment(value, "VerticalAlignmentType", "VT_Center");
}

engine::Vec2 RapidJsonUtils::parseJsonAchor(const rapidjson::Value& value, const char* name) {
    const rapidjson::Value* anchor = findObject(value, name);
    if (anchor == nullptr) {
        return {0.5f, 0.5f};
    }
    // The 0.5 fallback does not reach single parts: an object holding just "ScaleX": 1 gives (1,
    // 0).
    return {static_cast<float>(rapidJson_getDouble(*anchor, "ScaleX", 0)),
            static_cast<float>(rapidJson_getDouble(*anchor, "ScaleY", 0))};
}

engine::Color3B RapidJsonUtils::parseJsonColor(const rapidjson::Value& value, const char* name) {
    const rapidjson::Value* color = findObject(value, name);
    if (color == nullptr) {
        return engine::Color3B::WHITE;
    }
    return {colorComponent(*color, "R"), colorComponent(*color, "G"), colorComponent(*color, "B")};
}

engine::Size RapidJsonUtils::parseJsonSize(const rapidjson::Value& value, const char* name) {
    const rapidjson::Value* size = findObject(value, name);
    if (size == nullptr) {
        return {0, 0};
    }
    return {static_cast<float>(rapidJson_getDouble(*size, "X", 0)),
            static_cast<float>(rapidJson_getDouble(*size, "Y", 0))};
}

engine::Vec3 RapidJsonUtils::parseJsonHSV(const rapidjson::Value& value, const char* name) {
    const rapidjson::Value* hsv = findObject(value, name);
    if (hsv == nullptr) {
        return {0, 0, 0};
    }
    // An object holding just "X": 30 gives (30, 1, 1), and an empty one (0, 1, 1), unlike the
    // all-zero result for a missing object.
    return {static_cast<float>(rapidJson_getDouble(*hsv, "X", 0)),
            static_cast<float>(rapidJson_getDouble(*hsv, "Y", 1)),
            static_cast<float>(rapidJson_getDouble(*hsv, "Z", 1))};
}
