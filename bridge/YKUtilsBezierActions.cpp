#include "YKUtils.h"

#include "YKBezierPlist.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

std::vector<engine::Vector<engine::FiniteTimeAction*>> YKUtils::readBezierActionPlist(const std::string& file,
                                                                                      float duration, bool closed) {
    YKBezierPlist plist;
    const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    if (!yk_detail::parseBezierPlist(root, plist, file)) {
        return {};
    }
    const std::vector<YKBezierEntry>& points = plist.points;
    std::vector<engine::Vector<engine::FiniteTimeAction*>> result;
    for (const std::vector<int>& curve : plist.curves) {
        engine::Vector<engine::FiniteTimeAction*>& actions = result.emplace_back();
        if (curve.empty()) {
            continue;
        }
        actions.pushBack(engine::Place::create(points[static_cast<size_t>(curve.front())].point));
        for (size_t m = 1; m < curve.size(); ++m) {
            engine::BezierConfig config;
            if (closed && m + 1 == curve.size()) {
                // The closing move returns to the first entry of the file.
                config = {points.front().point, points.back().out, points.front().in};
            } else {
                const size_t index = static_cast<size_t>(curve[m]);
                if (index < 1) {
                    // A move takes its first handle from the entry before its end.
                    engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "Bezier curve moves to entry 0", file.c_str());
                    return {};
                }
                config = {points[index].point, points[index - 1].out, points[index].in};
            }
            actions.pushBack(engine::BezierTo::create(duration, config));
        }
    }
    return result;
}
