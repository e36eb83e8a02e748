#include "YKUtils.h"

YKUtils::CcpArray* YKUtils::cloneCcpArray(const CcpArray* list) {
    auto* copy = new CcpArray();
    if (list != nullptr) {
        copy->reserve(list->size());
        for (const engine::Vec2* point : *list) {
            copy->push_back(point ? new engine::Vec2(*point) : nullptr);
        }
    }
    return copy;
}

void YKUtils::clearCcpArray(CcpArray* list) {
    if (list == nullptr) {
        return;
    }
    for (engine::Vec2* point : *list) {
        delete point;
    }
    list->clear();
}

void YKUtils::releaseCcpArray(CcpArray* list) {
    clearCcpArray(list);
    delete list;
}
