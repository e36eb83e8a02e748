#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

// The parameters of one attribution event, in insertion order. Setting a key
// again replaces its value in place.
class AppsFlyerEventParams {
public:
    using Entry = std::pair<std::string, engine::Value>;

    void set(const std::string& key, engine::Value value);
    const std::vector<Entry>& entries() const { return _entries; }
    // Null when the key is absent.
    const engine::Value* find(const std::string& key) const;

private:
    std::vector<Entry> _entries;
};

// Hands attribution events to the SDK on the Java side (bridge actions 44001
// and 44002).
class AppsFlyerBridge {
public:
    AppsFlyerBridge() = delete;

    // Sends printAppsFlyerEventInfo(name, params) as a one-way request.
    static void trackEvent(const std::string& name, const AppsFlyerEventParams& params);
    // "event:" name, then for each parameter ";" key ":" and the value as
    // "i_" integer, "d_" double with three decimals or "s_" text. A ";"
    // inside the name, a key or a text becomes a space, so no value can add
    // a parameter. A value of another kind adds "key:" alone and is logged.
    static std::string printAppsFlyerEventInfo(const std::string& name, const AppsFlyerEventParams& params);
    static std::string getAppsFlyerUniqueID();

    // Accepted and ignored.
    static void setCurrency(const std::string& currency) {}
    static void setMainCustomerUserId(const std::string& id) {}
    static void setUserEmails(const std::vector<std::string>& emails, int type) {}
};
