/*
 * Reads the data of a bridge event: both readers go through valueOf, so a null event and null data
 * end in the same default.
 */
#include "YKBridgeEvent.h"

#include "YKUtilsDetail.h"
#include "engine/base/Value.h"
#include "engine/events/EventCustom.h"

namespace yk_bridge_event {

namespace {

const engine::Value* valueOf(const engine::EventCustom* event) {
    return event ? static_cast<const engine::Value*>(event->getUserData()) : nullptr;
}

} // namespace

std::string text(const engine::EventCustom* event) {
    const engine::Value* value = valueOf(event);
    return value ? value->asString() : std::string();
}

int integer(const engine::EventCustom* event) {
    const engine::Value* value = valueOf(event);
    if (!value) {
        return 0;
    }
    // A name that normally carries an integer can also arrive with text, so "12" has to give 12
    // here.
    if (value->getType() == engine::Value::Type::STRING) {
        return yk_detail::readInt(value->asString().c_str());
    }
    return value->asInt();
}

} // namespace yk_bridge_event
