#pragma once

#include "ConfigDataTemplate.h"

// A data table whose rows come from an XML file of the game's assets (read
// with XmlTable). Lookup and reload follow ConfigDataTemplate: the loader
// `T::InitData()` runs before every lookup and refills the table after a
// change of the current language name.
template <class T>
class ConfigDataTemplateXml : public ConfigDataTemplate<T> {};
