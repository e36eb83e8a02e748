#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ConfigLanguageSetting.h"

// A compiled-in data table over the row type T. The table is a set of static
// members per row type; row types derive from ConfigDataTemplate<T> and give a
// static loader `T::InitData()` that starts with `beginLoad()` and then adds
// its rows with `addRow()`. Every lookup runs the loader first, so a table is
// filled on its first lookup and refilled on the first lookup after the
// current language name has changed. Main thread only.
template <class T>
class ConfigDataTemplate {
public:
    // A key-ordered map that frees its rows when it goes, at process exit.
    struct RowMap : std::map<std::string, T*> {
        RowMap() = default;
        RowMap(const RowMap&) = delete;
        RowMap& operator=(const RowMap&) = delete;
        ~RowMap() {
            for (auto& entry : *this) {
                delete entry.second;
            }
        }
    };

    // The table, ordered by byte-wise key comparison; owns its rows.
    inline static RowMap mapdata;
    // The shared result list of Lis(); owns nothing.
    inline static std::vector<T*> arr;
    // Whether the table has been filled.
    inline static bool isInstance = false;
    // The language name under which the table was last filled.
    inline static std::string lastLoadLanguage = "None";

    // The row under the key, or null. Like a map subscript, an absent key is
    // recorded with a null row; such an entry never counts as a row.
    static T* Tem(std::string key) {
        T::InitData();
        return mapdata[std::move(key)];
    }

    // Every row whose key is the group name `prefix` or lies inside that group
    // ("Common" yields "Common" and "Common:…"), in key order. The list is the
    // same object on every call and is refilled by the next call.
    static std::vector<T*>& Lis(std::string prefix) {
        T::InitData();
        arr.clear();
        if (prefix.empty() || prefix.back() != ':') {
            prefix += ':';
        }
        for (const auto& [key, row] : mapdata) {
            if (row != nullptr && (key + ':').compare(0, prefix.size(), prefix) == 0) {
                arr.push_back(row);
            }
        }
        return arr;
    }

    // Whether the table holds a real row under the key; adds nothing.
    static bool hasRow(const std::string& key) {
        T::InitData();
        auto it = mapdata.find(key);
        return it != mapdata.end() && it->second != nullptr;
    }

protected:
    // The loader preamble: true when the table must be (re)filled, in which
    // case the old rows are freed and the table is marked filled under the
    // current language name; false when it is up to date.
    static bool beginLoad() {
        std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (isInstance && language == lastLoadLanguage) {
            return false;
        }
        isInstance = false;
        for (auto& entry : mapdata) {
            delete entry.second;
        }
        mapdata.clear();
        arr.clear();
        lastLoadLanguage = std::move(language);
        isInstance = true;
        return true;
    }

    // Adds a row the loader allocated. The first row of a key wins; a later
    // row under the same key is freed.
    static void addRow(T* row) {
        if (!mapdata.emplace(row->key, row).second) {
            delete row;
        }
    }
};
