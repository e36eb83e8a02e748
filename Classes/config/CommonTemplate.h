#pragma once

#include <string>

#include "ConfigDataTemplate.h"

// Common settings that identify the game to the store and to e-mail, keyed
// "Google:" and the setting's name. The values depend on the language:
// one set for "Chinese", one for every other language.
class CommonTemplate : public ConfigDataTemplate<CommonTemplate> {
public:
    std::string key;
    std::string value;

    static void InitData();
    // The value of the setting `key`; "" and one log line without the row.
    static std::string ValueOf(const char* key);
};
