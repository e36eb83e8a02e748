#pragma once

#include <string>
#include <vector>

namespace engine {
class Value;
}

// One event of the tracking service: its name and its text parameters in
// order.
class QuillwickEvent {
public:
    QuillwickEvent() = default;
    explicit QuillwickEvent(std::string name) : action(std::move(name)) {}
    QuillwickEvent(const QuillwickEvent&) = default;
    QuillwickEvent& operator=(const QuillwickEvent&) = default;
    virtual ~QuillwickEvent() = default;

    void addParam(const std::string& text) { params.push_back(text); }
    // The value's text form.
    void addParam(const engine::Value& value);

    // The event as one JSON object: "action", "level" (the stored number of
    // games), "time" (epoch seconds now), then "v1", "v2", ... per
    // parameter, all as texts. More than eight parameters are all printed,
    // each with an error line in the log.
    std::string printInJsonFormat() const;

    std::string action;
    std::vector<std::string> params;
};
