#include "YKUtils.h"

#include "engine/platform/KeyValueStore.h"

namespace {

const char kFirstRunAfterInstall[] = "isFirstRunAfterInstall";
const char kFirstRunAfterInstall2[] = "isFirstRunAfterInstall2";

} // namespace

void YKUtils::start() {
    if (!startBridge()) {
        return;
    }
    // The second flag falls at the first start; the first one at the start
    // of the following launch.
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (store->getBoolForKey(kFirstRunAfterInstall2, true)) {
        store->setBoolForKey(kFirstRunAfterInstall2, false);
    } else {
        store->setBoolForKey(kFirstRunAfterInstall, false);
    }
    store->flush();
}

bool YKUtils::isFirstRunAfterInstall() {
    return engine::KeyValueStore::getInstance()->getBoolForKey(kFirstRunAfterInstall, true);
}

bool YKUtils::isInstallRun() {
    return engine::KeyValueStore::getInstance()->getBoolForKey(kFirstRunAfterInstall2, true);
}
