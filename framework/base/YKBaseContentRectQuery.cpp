// The bridge links below the framework and cannot tell framework nodes from
// plain ones; the first framework node gives it the question to ask.
#include "YKBase.h"
#include "bridge/YKUtils.h"

namespace {

bool installContentRectQuery() {
    YKUtils::setContentRectQuery([](engine::Node* node, engine::Rect& rect) {
        YKBase* base = YKBase::convertToYKBase(node);
        if (!base) return false;
        rect = base->getContentRectInNode();
        return true;
    });
    return true;
}

} // namespace

YKBase::YKBase() {
    static const bool installed = installContentRectQuery();
    (void)installed;
}
