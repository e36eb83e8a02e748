#pragma once

#include <string>
#include <vector>

#include "YKUtils.h"
#include "engine/base/Value.h"

// The contents of a Bézier curve file: its entries and, per curve, the
// indices of the entries it runs through.
struct YKBezierPlist {
    std::vector<YKBezierEntry> points;
    std::vector<std::vector<int>> curves;
};

namespace yk_detail {

// Reads the "points" and "curves" of a Bézier file's dictionary. False (one
// log line, out left empty) when either is missing or a curve names an entry
// outside "points".
bool parseBezierPlist(const engine::ValueMap& root, YKBezierPlist& out, const std::string& source);

// The entries of each curve in curve order.
std::vector<std::vector<YKBezierEntry>> bezierCurveEntries(const YKBezierPlist& plist);

// The point list of each curve (see YKUtils::readBezierPonitsFromPlist);
// empty when a segment is too long to sample.
std::vector<std::vector<engine::Vec2>> bezierCurvePoints(const YKBezierPlist& plist, int spacing, int steps);

} // namespace yk_detail
