// Value parsers of the 2.x layout format.
#include "YKLayerJson2x.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace json = engine::json;

engine::Color3B YKLayerJson2x::parseJsonColor(const json::Item* object) {
    if (!object) return engine::Color3B::WHITE;
    // Each channel defaults to 255 on its own, so an object with only R = 10 gives (10, 255, 255).
    // The mask wraps out-of-range values: 256 becomes 0.
    auto channel = [object](const char* key) { return static_cast<uint8_t>(json::getInt(object, key, 255) & 0xFF); };
    return engine::Color3B(channel("R"), channel("G"), channel("B"));
}

const char* YKLayerJson2x::parseJsonFilePath(const json::Item* object) {
    // Null means there is no path; callers must test for it before they build a string from it.
    return object ? json::getString(object, "Path", nullptr) : nullptr;
}

engine::BlendFunc YKLayerJson2x::parseJsonBlendFunc(const json::Item* object) {
    // Each factor has its own default, so an object that holds only Src still gets 771 for Dst.
    return engine::BlendFunc{static_cast<unsigned>(json::getInt(object, "Src", 1)),
                             static_cast<unsigned>(json::getInt(object, "Dst", 771))};
}

engine::TextHAlignment YKLayerJson2x::parseJsonTextHAlignment(const json::Item* entry) {
    const json::Item* item = json::getItem(entry, "HorizontalAlignmentType");
    // A missing key means left. Of the values that are present, only the string "HT_Center"
    // centres, and everything else gives right.
    if (!item) return engine::TextHAlignment::LEFT;
    return item->type == json::Type::String && item->valueString == "HT_Center" ? engine::TextHAlignment::CENTER
                                                                                : engine::TextHAlignment::RIGHT;
}

engine::TextVAlignment YKLayerJson2x::parseJsonTextVAlignment(const json::Item* entry) {
    const json::Item* item = json::getItem(entry, "VerticalAlignmentType");
    // The same scheme as for the horizontal case: missing is top, "VT_Center" is centre, anything
    // else is bottom.
    if (!item) return engine::TextVAlignment::TOP;
    return item->type == json::Type::String && item->valueString == "VT_Center" ? engine::TextVAlignment::CENTER
                                                                                : engine::TextVAlignment::BOTTOM;
}

// Cuts to two decimals and does not round, towards zero for both signs: 12.349 gives 12.34 and
// -1.239 gives -1.23. Infinity and NaN pass through unchanged.
float YKLayerJson2x::round2(double value) {
    if (!std::isfinite(value)) return static_cast<float>(value);
    // Cut the decimal text of the number, not its binary approximation:
    // 12.34 is held as 12.3399999..., and multiplying that by 100 would
    // truncate to 1233. Fifteen significant digits give back the decimal
    // number the file wrote.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    if (std::strchr(text, 'e')) {
        // Exponent form: either below 1e-5, which cuts to zero, or so large
        // that it has no decimals to cut.
        return std::fabs(value) < 1.0 ? 0.0f : static_cast<float>(value);
    }
    if (char* point = std::strchr(text, '.')) {
        const size_t decimals = std::strlen(point + 1);
        // point[3] is the third decimal: "12.345" is ended after the 4 and becomes "12.34". The
        // length test matters because with a single decimal, as in "12.5", that index lies beyond
        // the end of the text.
        if (decimals > 2) point[3] = '\0';
    }
    return static_cast<float>(std::strtod(text, nullptr));
}

// Three outcomes: a missing member gives the default uncut, a number is cut to two decimals, and a
// member of another type gives 0 and not the default. A ScaleX written as the string "2" therefore
// becomes 0, not 1.
float YKLayerJson2x::Json_getFloatRound2(const json::Item* item, const char* key, float def) {
    const json::Item* member = json::getItem(item, key ? key : "");
    if (!member) return def;
    if (member->type != json::Type::Number) return 0.0f;
    return round2(member->valueFloat);
}

engine::Vec2 YKLayerJson2x::parseJsonPosition(const json::Item* object) {
    if (!object) return engine::Vec2::ZERO;
    return engine::Vec2(Json_getFloatRound2(object, "X", 0.0f), Json_getFloatRound2(object, "Y", 0.0f));
}

engine::Size YKLayerJson2x::parseJsonSize(const json::Item* object, bool* present) {
    // Lets the caller tell a missing size from one that is really zero, as both return the same
    // value. The pointer may be null if that does not matter.
    if (present) *present = object != nullptr;
    if (!object) return engine::Size::ZERO;
    return engine::Size(Json_getFloatRound2(object, "X", 0.0f), Json_getFloatRound2(object, "Y", 0.0f));
}

engine::Vec2 YKLayerJson2x::parseJsonScale(const json::Item* object) {
    // Defaults to 1 so that a missing scale leaves a node at its normal size.
    if (!object) return engine::Vec2(1.0f, 1.0f);
    return engine::Vec2(Json_getFloatRound2(object, "ScaleX", 1.0f), Json_getFloatRound2(object, "ScaleY", 1.0f));
}

// Reads the same two keys as the scale but defaults to 0, so the scale parser cannot stand in for
// it.
engine::Vec2 YKLayerJson2x::parseJsonAnchorPoint(const json::Item* object) {
    if (!object) return engine::Vec2::ZERO;
    return engine::Vec2(Json_getFloatRound2(object, "ScaleX", 0.0f), Json_getFloatRound2(object, "ScaleY", 0.0f));
}
