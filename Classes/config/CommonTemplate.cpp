/*
 * Fills the settings table with one of two fixed row sets, chosen by language name, and answers
 * single-value queries from it. Both sets use the same five keys, so a caller need not know the
 * language. The long store address is worked out while the rows are built, so the bridge is asked
 * once per fill and not on each lookup.
 */
#include "CommonTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "bridge/YKUtils.h"
#include "engine/base/Log.h"

namespace {

// Bridge query for the name of the store the build targets.
constexpr int kActionPlatformStoreName = 78;

struct CommonRow {
    const char* key;
    std::string value;
};

// The store page that the share e-mail links to: the other store's page in
// builds for that store, else the page of the game's application identifier.
std::string longStoreUrl(const char* otherStoreName) {
    const std::string storeName = YKUtils::callaction_retstr(kActionPlatformStoreName, "");
    return storeName == otherStoreName ? YK_STORE_URL_HUAWEI : YK_STORE_URL_LONG;
}

std::vector<CommonRow> chineseRows() {
    return {
        {"Google:THIS_APP_ID", "xxxxxx"},
        {"Google:THIS_APP_STORE_URL", YK_STORE_URL_SHORT},
        {"Google:THIS_APP_STORE_URL_LONG", longStoreUrl("huaweicn")},
        {"Google:EMAIL_FEEDBACK", YK_SUPPORT_EMAIL "|关于 卵石探险（安卓版） 的一些反馈 V"},
        {"Google:EMAIL_SHARE",
         "|卵石探险！|给你推荐一款超赞的应用——卵石探险\n\n它可是目前最好玩的儿童游戏哟！\n\n"
         "这是 卵石探险 的链接地址：%s|"},
    };
}

std::vector<CommonRow> otherRows() {
    return {
        {"Google:THIS_APP_ID", "xxxxxx"},
        {"Google:THIS_APP_STORE_URL", YK_STORE_URL_SHORT},
        {"Google:THIS_APP_STORE_URL_LONG", longStoreUrl("Huawei_Hiapp")},
        {"Google:EMAIL_FEEDBACK", YK_SUPPORT_EMAIL "|Feedback about Pebble Quest! (Android) V"},
        {"Google:EMAIL_SHARE",
         "|Pebble Quest!|Look at the best app for you! \n\nIt's the funnest game for kids.\n\n"
         "Here is a link to Pebble Quest: %s|"},
    };
}

} // namespace

void CommonTemplate::InitData() {
    if (!beginLoad()) {
        return;
    }
    // Read after beginLoad, which has just set lastLoadLanguage to the current language; before
    // that call it would still name the previous one.
    const bool chinese = lastLoadLanguage == "Chinese";
    for (CommonRow& common : chinese ? chineseRows() : otherRows()) {
        auto* row = new CommonTemplate;
        row->key = common.key;
        // Moving is fine here because the vector is a temporary that lives just for this loop.
        row->value = std::move(common.value);
        addRow(row);
    }
}

std::string CommonTemplate::ValueOf(const char* key) {
    // Tem records an absent key with a null row, so later queries for that key also come back null
    // and log again.
    const CommonTemplate* row = Tem(key);
    if (row == nullptr) {
        engine::log(engine::LOG_WARN, "YKUtils", "%s: %s", "no common setting", key);
        return "";
    }
    return row->value;
}
