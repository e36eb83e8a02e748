#pragma once

#include <string>
#include <utility>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Ref.h"

// A reference-counted text, for node user objects: the layout loader stores a
// label's "UserData" text id on the label as one.
class RefText : public engine::Ref {
public:
    static RefText* create(std::string text) {
        return engine::createAutoreleased<RefText>(engine::noInit, std::move(text));
    }

    const std::string& getText() const { return _text; }

private:
    friend class engine::Creation;
    explicit RefText(std::string text) : _text(std::move(text)) {}

    std::string _text;
};
