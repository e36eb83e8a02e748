/*
 * Looks tints up by name in the text of the tint file. The three components are copied out of the
 * parsed document, so the result does not depend on it afterwards.
 */
#include "HSVSingle.h"

#include "RapidJsonUtils.h"
#include "StyleDocument.h"

HSVSingle::HSVSingle() { initFontsCssString(); }

void HSVSingle::initFontsCssString() { _hsvString = StyleDocument::loadText(TINT_FILE, "HSVSingle"); }

bool HSVSingle::getHSVConfig(const std::string& name, _HSVConfig& config) const {
    StyleDocument document(_hsvString);
    const rapidjson::Value* entry = document.findEntry(name);
    if (entry == nullptr) {
        return false;
    }
    engine::Vec3 hsv = RapidJsonUtils::parseJsonHSV(*entry, "HSV");
    config.x = hsv.x;
    config.y = hsv.y;
    config.z = hsv.z;
    return true;
}
