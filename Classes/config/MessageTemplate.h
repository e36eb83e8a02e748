#pragma once

#include <string>

#include "ConfigDataTemplateXml.h"

// Texts shown to the player outside the layouts, by key, from the message
// file of the current language. A notification text may hold several
// variants separated by "|||".
class MessageTemplate : public ConfigDataTemplateXml<MessageTemplate> {
public:
    std::string key;
    std::string text;

    static void InitData();

    // The message file of a language name ("configXml/MessageTemplate.xml"
    // for languages without their own).
    static std::string fileForLanguage(const std::string& languageName);
};
