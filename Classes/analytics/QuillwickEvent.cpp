/*
 * Writes one tracking event as a JSON object that QuillwickHelper embeds unchanged in the request
 * body. The level and time are read while printing, not when the event is created, so printing the
 * same event twice can give different texts.
 */
#include "QuillwickEvent.h"

#include "Classes/stats/PUtils.h"
#include "RapidJsonWriter.h"
#include "QuillwickHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace {

// The service reads at most this many parameters per event.
constexpr size_t kMaxParams = 8;

} // namespace

void QuillwickEvent::addParam(const engine::Value& value) { params.push_back(value.asString()); }

std::string QuillwickEvent::printInJsonFormat() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("action");
    writeText(writer, action);
    writer.Key("level");
    writeText(writer, std::to_string(PUtils::getGameTimeNumber()));
    writer.Key("time");
    writeText(writer, QuillwickHelper::epochTimeToStr(QuillwickHelper::getEpochTimeInSecond()));
    for (size_t i = 0; i < params.size(); ++i) {
        // The test looks at the list's size, not at i, so nine parameters log nine lines and "v9"
        // is still written.
        if (params.size() > kMaxParams) {
            engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s %d", __func__,
                        "assertion failed: more than 8 parameters, line", __LINE__);
        }
        // RapidJSON copies the key into the buffer during this call, so the temporary string may
        // end with the statement.
        writer.Key(("v" + std::to_string(i + 1)).c_str());
        writeText(writer, params[i]);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}
