#pragma once

#include <string>

#include "RapidJsonDocument.h"

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

// Typed getters over one member of a JSON object, as written by the UI
// editor's layout export. A value that is not an object, or a member of the
// wrong kind, reads as missing (the default), so damaged files never trip
// RapidJSON's type assertions.
class RapidJsonUtils {
public:
    static std::string rapidJson_getString(const rapidjson::Value& value, const char* name,
                                           const std::string& defaultValue);
    // Integers, and other numbers within int range truncated toward zero.
    static int rapidJson_getInt(const rapidjson::Value& value, const char* name, int defaultValue);
    static double rapidJson_getDouble(const rapidjson::Value& value, const char* name, double defaultValue);
    // A present member is true only when it is the JSON value true.
    static bool rapidJson_getBool(const rapidjson::Value& value, const char* name, bool defaultValue);

    // "HorizontalAlignmentType": missing 0 (left), "HT_Center" 1, any other 2 (right).
    static int parseJsonTextHAlignment(const rapidjson::Value& value);
    // "VerticalAlignmentType": missing 0 (top), "VT_Center" 1, any other 2 (bottom).
    static int parseJsonTextVAlignment(const rapidjson::Value& value);
    // "ScaleX"/"ScaleY" (0 each when missing); a missing object gives (0.5, 0.5).
    static engine::Vec2 parseJsonAchor(const rapidjson::Value& value, const char* name);
    // "R"/"G"/"B" (255 each when missing, low 8 bits used); a missing object gives white.
    static engine::Color3B parseJsonColor(const rapidjson::Value& value, const char* name);
    // "X"/"Y" (0 each when missing); a missing object gives 0 x 0.
    static engine::Size parseJsonSize(const rapidjson::Value& value, const char* name);
    // "X" (0), "Y" (1), "Z" (1) when missing; a missing object gives (0, 0, 0).
    static engine::Vec3 parseJsonHSV(const rapidjson::Value& value, const char* name);

    // The member `name` of `value` when both are objects, else null.
    static const rapidjson::Value* findObject(const rapidjson::Value& value, const char* name);
};
