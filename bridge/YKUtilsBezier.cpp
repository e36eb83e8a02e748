#include "YKUtils.h"

#include <cmath>

#include "YKBezierPlist.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// More points than this for one segment, or for one file, means a damaged curve.
constexpr double kMaxSegmentPoints = 1 << 20;
constexpr size_t kMaxFilePoints = 1 << 20;

struct Cubic {
    engine::Vec2 p0, c1, c2, p1;

    void at(double t, double& x, double& y) const {
        const double u = 1.0 - t;
        const double a = u * u * u, b = 3.0 * u * u * t, c = 3.0 * u * t * t, d = t * t * t;
        x = a * p0.x + b * c1.x + c * c2.x + d * p1.x;
        y = a * p0.y + b * c1.y + c * c2.y + d * p1.y;
    }
};

// Appends the evenly spaced points of the curve; false (nothing appended)
// when its length cannot be sampled.
bool appendCurvePoints(std::vector<engine::Vec2>& out, const Cubic& curve, int spacing, int steps) {
    spacing = spacing < 1 ? 1 : spacing;
    steps = steps < 2 ? 2 : steps;
    double length = 0.0;
    double px = 0.0, py = 0.0;
    curve.at(0.0, px, py);
    for (int i = 1; i <= steps; ++i) {
        double x = 0.0, y = 0.0;
        curve.at(static_cast<double>(i) / steps, x, y);
        length += std::hypot(x - px, y - py);
        px = x;
        py = y;
    }
    const double count = std::floor(length / spacing);
    if (!(count <= kMaxSegmentPoints)) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "Bezier segment cannot be sampled", "too long");
        return false;
    }
    const int n = static_cast<int>(count);
    for (int i = 0; i < n; ++i) {
        double x = 0.0, y = 0.0;
        curve.at(static_cast<double>(i) / n, x, y);
        out.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    return true;
}

bool loadBezierPlist(const std::string& file, YKBezierPlist& plist) {
    const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    return yk_detail::parseBezierPlist(root, plist, file);
}

} // namespace

namespace yk_detail {

bool parseBezierPlist(const engine::ValueMap& root, YKBezierPlist& out, const std::string& source) {
    out = YKBezierPlist();
    const auto points = root.find("points");
    const auto curves = root.find("curves");
    if (points == root.end() || curves == root.end() || points->second.getType() != engine::Value::Type::VECTOR ||
        curves->second.getType() != engine::Value::Type::VECTOR) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "Bezier file without points or curves", source.c_str());
        return false;
    }
    // A position without a comma keeps the previous entry's value.
    YKBezierEntry entry;
    for (const engine::Value& text : points->second.asValueVector()) {
        std::vector<std::string> parts;
        YKUtils::split(text.asString(), "|", parts);
        engine::Vec2* targets[] = {&entry.point, &entry.in, &entry.out};
        for (size_t i = 0; i < parts.size() && i < 3; ++i) {
            YKUtils::parsePositionString(parts[i], targets[i]->x, targets[i]->y);
        }
        out.points.push_back(entry);
    }
    for (const engine::Value& text : curves->second.asValueVector()) {
        std::vector<int> indices;
        YKUtils::parseIntString(text.asString(), indices);
        for (int index : indices) {
            if (index < 0 || static_cast<size_t>(index) >= out.points.size()) {
                engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s %d", "Bezier curve names a missing entry",
                            source.c_str(), index);
                out = YKBezierPlist();
                return false;
            }
        }
        out.curves.push_back(std::move(indices));
    }
    return true;
}

std::vector<std::vector<YKBezierEntry>> bezierCurveEntries(const YKBezierPlist& plist) {
    std::vector<std::vector<YKBezierEntry>> result;
    for (const std::vector<int>& curve : plist.curves) {
        std::vector<YKBezierEntry>& entries = result.emplace_back();
        for (int index : curve) {
            entries.push_back(plist.points[static_cast<size_t>(index)]);
        }
    }
    return result;
}

std::vector<std::vector<engine::Vec2>> bezierCurvePoints(const YKBezierPlist& plist, int spacing, int steps) {
    std::vector<std::vector<engine::Vec2>> result;
    size_t total = 0;
    for (const std::vector<YKBezierEntry>& entries : bezierCurveEntries(plist)) {
        std::vector<engine::Vec2>& points = result.emplace_back();
        for (size_t j = 1; j < entries.size(); ++j) {
            const Cubic segment{entries[j - 1].point, entries[j - 1].out, entries[j].in, entries[j].point};
            const size_t before = points.size();
            if (!appendCurvePoints(points, segment, spacing, steps)) {
                return {};
            }
            total += points.size() - before;
            if (total > kMaxFilePoints) {
                engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "Bezier file cannot be sampled", "too many points");
                return {};
            }
        }
        if (entries.size() > 1) {
            points.push_back(entries.back().point);
        }
    }
    return result;
}

} // namespace yk_detail

void YKUtils::getPointVector(std::vector<engine::Vec2>& out, const engine::Vec2& p0, const engine::Vec2& c1,
                             const engine::Vec2& c2, const engine::Vec2& p1, int spacing, int steps) {
    appendCurvePoints(out, Cubic{p0, c1, c2, p1}, spacing, steps);
}

std::vector<std::vector<YKBezierEntry>> YKUtils::preReadBezierPlist(const std::string& file) {
    YKBezierPlist plist;
    loadBezierPlist(file, plist);
    return yk_detail::bezierCurveEntries(plist);
}

std::vector<std::vector<engine::Vec2>> YKUtils::readBezierPonitsFromPlist(const std::string& file, int spacing,
                                                                          int steps) {
    YKBezierPlist plist;
    loadBezierPlist(file, plist);
    return yk_detail::bezierCurvePoints(plist, spacing, steps);
}
