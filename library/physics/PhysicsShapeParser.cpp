/*
 * Turns a parsed shape-editor plist into body and fixture definitions in metres. parse checks the
 * metadata first, because the ratio is needed for every length, then readBody goes through each
 * body's fixtures and hands them to readPolygons or readCircle. They all share one Reader, which
 * checks entries and stores the message of the first problem. Each step returns false as soon as
 * something fails, and that false is passed straight up to parse, which moves its result out only
 * at the very end.
 */
#include "PhysicsShapeParser.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "PhysicsPolygon.h"
#include "engine/nodes/PlistGeometry.h"

namespace physics_shapes {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Far beyond any sensible world; keeps Box2D's products finite.
constexpr float kMaxMetres = 1.0e5f;

// Reading stops at the first problem, which is kept for the caller.
class Reader {
public:
    // Holds a reference, so the caller's string must outlive the reader. It is written only on
    // failure.
    explicit Reader(std::string& error) : _error(error) {}

    // Always returns false, so that a caller can record the problem and leave in one statement.
    bool fail(const std::string& what) {
        _error = what;
        return false;
    }

    // The pointer refers into `map` and is valid only as long as the map is unchanged. On null the
    // error is already set, so callers just return.
    const Value* entry(const ValueMap& map, const char* key, Value::Type type, const std::string& where) {
        auto it = map.find(key);
        if (it == map.end()) {
            fail(where + ": no \"" + key + "\"");
            return nullptr;
        }
        if (it->second.getType() != type) {
            fail(where + ": \"" + key + "\" has the wrong type");
            return nullptr;
        }
        return &it->second;
    }

    // Accepts any of the numeric types. The range test is written as a negated "<=" because
    // comparisons with NaN are false, so NaN is refused along with infinity.
    bool number(const ValueMap& map, const char* key, const std::string& where, double& out) {
        auto it = map.find(key);
        if (it == map.end()) return fail(where + ": no \"" + key + "\"");
        if (!isNumber(it->second)) return fail(where + ": \"" + key + "\" is not a number");
        out = it->second.asDouble();
        // Every number ends up in a float.
        if (!(std::fabs(out) <= std::numeric_limits<float>::max()))
            return fail(where + ": \"" + key + "\" is out of range");
        return true;
    }

    bool integer(const ValueMap& map, const char* key, const std::string& where, int& out) {
        double value = 0;
        if (!number(map, key, where, value)) return false;
        // The double served only for the checks. The value itself is read again as an integer.
        out = map.at(key).asInt();
        return true;
    }

    bool metres(const ValueMap& map, const char* key, const std::string& where, float ptmRatio, float& out) {
        double points = 0;
        if (!number(map, key, where, points)) return false;
        return toMetres(points, ptmRatio, where, out);
    }

    // Gives the point as written, without scaling. The anchor point uses it directly because it is
    // a fraction of the image and not a length.
    bool point(const Value& value, const std::string& where, engine::Vec2& out) {
        if (value.getType() != Value::Type::STRING || !engine::plist_geometry::parsePoint(value.asString(), out))
            return fail(where + ": not a point");
        return true;
    }

    // Stops at the first failing part, so `out` may be half written on false. Callers then drop
    // the whole shape.
    bool metrePoint(const Value& value, const std::string& where, float ptmRatio, b2Vec2& out) {
        engine::Vec2 p;
        return point(value, where, p) && toMetres(p.x, ptmRatio, where, out.x) && toMetres(p.y, ptmRatio, where, out.y);
    }

    // Booleans and strings do not count as numbers. The entries that may hold them, isSensor and
    // userdataCbValue, test for those types themselves.
    static bool isNumber(const Value& v) {
        switch (v.getType()) {
        case Value::Type::INTEGER:
        case Value::Type::UNSIGNED:
        case Value::Type::INT64:
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE: return true;
        default: return false;
        }
    }

private:
    // At a ratio of 32, 320 points become 10 m, and the limit of 100000 m is reached at 3200000
    // points. The negated test also refuses infinity and NaN, which the division would give if a
    // tiny ratio had become 0 as a float.
    bool toMetres(double points, float ptmRatio, const std::string& where, float& out) {
        const double m = points / ptmRatio;
        if (!(std::fabs(m) <= kMaxMetres)) return fail(where + ": a length is out of range");
        out = static_cast<float>(m);
        return true;
    }

    std::string& _error;
};

// The values every fixture of the file carries, whatever its type.
bool readCommon(Reader& r, const ValueMap& f, const std::string& where, FixtureDef& def) {
    int category = 0, mask = 0, group = 0;
    double friction = 0, density = 0, restitution = 0;
    if (!r.integer(f, "filter_categoryBits", where, category) || !r.integer(f, "filter_maskBits", where, mask) ||
        !r.integer(f, "filter_groupIndex", where, group) || !r.number(f, "friction", where, friction) ||
        !r.number(f, "density", where, density) || !r.number(f, "restitution", where, restitution))
        return false;
    auto sensor = f.find("isSensor");
    if (sensor == f.end()) return r.fail(where + ": no \"isSensor\"");
    if (sensor->second.getType() != Value::Type::BOOLEAN && !Reader::isNumber(sensor->second))
        return r.fail(where + ": \"isSensor\" is not a boolean");
    // May be written as an empty value, which reads as 0.
    auto callback = f.find("userdataCbValue");
    if (callback == f.end()) return r.fail(where + ": no \"userdataCbValue\"");
    if (callback->second.getType() != Value::Type::STRING && !Reader::isNumber(callback->second))
        return r.fail(where + ": \"userdataCbValue\" is not an integer");

    // Everything has been checked by now, so a failure leaves `def` untouched. The casts keep the
    // low 16 bits: a mask written as -1 becomes 65535, which collides with every category, while a
    // group of -1 stays -1.
    def.fixture.filter.categoryBits = static_cast<uint16_t>(category);
    def.fixture.filter.maskBits = static_cast<uint16_t>(mask);
    def.fixture.filter.groupIndex = static_cast<int16_t>(group);
    def.fixture.friction = static_cast<float>(friction);
    def.fixture.density = static_cast<float>(density);
    def.fixture.restitution = static_cast<float>(restitution);
    def.fixture.isSensor = sensor->second.asBool();
    def.callbackData = callback->second.asInt();
    return true;
}

// One definition per convex polygon, each copying the common values.
bool readPolygons(Reader& r, const ValueMap& f, const std::string& where, const FixtureDef& common, float ptmRatio,
                  std::vector<std::unique_ptr<FixtureDef>>& out) {
    const Value* polygons = r.entry(f, "polygons", Value::Type::VECTOR, where);
    if (!polygons) return false;
    int index = 0;
    for (const Value& polygon : polygons->asValueVector()) {
        const std::string at = where + " polygon " + std::to_string(index++);
        if (polygon.getType() != Value::Type::VECTOR) return r.fail(at + ": not an array");
        const ValueVector& texts = polygon.asValueVector();
        // Must come before the loop, which writes into an array of b2_maxPolygonVertices elements.
        if (texts.size() < 3 || texts.size() > b2_maxPolygonVertices)
            return r.fail(at + ": " + std::to_string(texts.size()) + " vertices");
        b2Vec2 vertices[b2_maxPolygonVertices];
        for (size_t i = 0; i < texts.size(); ++i) {
            if (!r.metrePoint(texts[i], at, ptmRatio, vertices[i])) return false;
        }
        auto shape = std::make_unique<b2PolygonShape>();
        // The shape becomes the convex hull of the points, so their order in the file does not
        // matter and a point inside the hull is dropped.
        if (!setPolygonIfValid(vertices, static_cast<int>(texts.size()), *shape))
            return r.fail(at + ": not a usable convex polygon");
        auto def = std::make_unique<FixtureDef>();
        def->fixture = common.fixture;
        def->callbackData = common.callbackData;
        // Must follow the copy of common.fixture, which would overwrite the shape pointer with the
        // empty one of `common`. The definition owns the shape its fixture points to.
        def->setShape(std::move(shape));
        out.push_back(std::move(def));
    }
    return true;
}

bool readCircle(Reader& r, const ValueMap& f, const std::string& where, const FixtureDef& common, float ptmRatio,
                std::vector<std::unique_ptr<FixtureDef>>& out) {
    const Value* circle = r.entry(f, "circle", Value::Type::MAP, where);
    if (!circle) return false;
    const ValueMap& c = circle->asValueMap();
    const std::string at = where + " circle";
    float radius = 0;
    if (!r.metres(c, "radius", at, ptmRatio, radius)) return false;
    // A radius of 0 is accepted.
    if (radius < 0) return r.fail(at + ": negative radius");
    const Value* position = r.entry(c, "position", Value::Type::STRING, at);
    auto shape = std::make_unique<b2CircleShape>();
    // The centre is relative to the body's origin and is converted to metres like the polygon
    // corners.
    if (!position || !r.metrePoint(*position, at, ptmRatio, shape->m_p)) return false;
    shape->m_radius = radius;
    auto def = std::make_unique<FixtureDef>();
    def->fixture = common.fixture;
    def->callbackData = common.callbackData;
    def->setShape(std::move(shape));
    out.push_back(std::move(def));
    return true;
}

bool readBody(Reader& r, const ValueMap& b, const std::string& where, float ptmRatio, BodyDef& body) {
    const Value* anchor = r.entry(b, "anchorpoint", Value::Type::STRING, where);
    if (!anchor || !r.point(*anchor, where + " anchorpoint", body.anchorPoint)) return false;
    const Value* fixtures = r.entry(b, "fixtures", Value::Type::VECTOR, where);
    if (!fixtures) return false;

    // Collected in a flat list first, since one entry can give several definitions: an entry with
    // two polygons followed by a circle entry gives three.
    std::vector<std::unique_ptr<FixtureDef>> defs;
    int index = 0;
    for (const Value& fixture : fixtures->asValueVector()) {
        const std::string at = where + " fixture " + std::to_string(index++);
        if (fixture.getType() != Value::Type::MAP) return r.fail(at + ": not a dictionary");
        const ValueMap& f = fixture.asValueMap();
        FixtureDef common;
        // Runs before the type is looked at, so an entry of a type that adds nothing must still
        // have all the common values, or the file is refused.
        if (!readCommon(r, f, at, common)) return false;
        const Value* type = r.entry(f, "fixture_type", Value::Type::STRING, at);
        if (!type) return false;
        if (type->asString() == "POLYGON") {
            if (!readPolygons(r, f, at, common, ptmRatio, defs)) return false;
        } else if (type->asString() == "CIRCLE") {
            if (!readCircle(r, f, at, common, ptmRatio, defs)) return false;
        }
    }
    // Link in file order, from the back.
    for (auto it = defs.rbegin(); it != defs.rend(); ++it) {
        (*it)->next = std::move(body.fixtures);
        // The previous head has just become this node's next. For A, B, C the list grows as C,
        // then B-C, then A-B-C, so fixtures are later created in file order.
        body.fixtures = std::move(*it);
    }
    return true;
}

} // namespace

bool parse(const ValueMap& root, PhysicsShapeFile& out, std::string& error) {
    Reader r(error);
    const Value* metadata = r.entry(root, "metadata", Value::Type::MAP, "file");
    if (!metadata) return false;
    int format = 0;
    double ptmRatio = 0;
    // The format must be present and a number, but its value is not compared with anything.
    if (!r.integer(metadata->asValueMap(), "format", "metadata", format) ||
        !r.number(metadata->asValueMap(), "ptm_ratio", "metadata", ptmRatio))
        return false;
    // Checked before the bodies are read, as every length is divided by the ratio.
    if (!(ptmRatio > 0)) return r.fail("metadata: \"ptm_ratio\" is not positive");
    const Value* bodies = r.entry(root, "bodies", Value::Type::MAP, "file");
    if (!bodies) return false;

    // Filled locally, so that an error in the last body does not leave the earlier ones in `out`.
    PhysicsShapeFile file;
    file.ptmRatio = static_cast<float>(ptmRatio);
    for (const auto& [name, value] : bodies->asValueMap()) {
        const std::string where = "body \"" + name + "\"";
        if (value.getType() != Value::Type::MAP) return r.fail(where + ": not a dictionary");
        auto body = std::make_unique<BodyDef>();
        if (!readBody(r, value.asValueMap(), where, file.ptmRatio, *body)) return false;
        // A body has no fixtures when its array is empty, its entries are all of other types or
        // its polygon lists are empty. That is not an error, and the remaining bodies are still
        // read.
        if (body->fixtures) file.bodies[name] = std::move(body);
    }
    out = std::move(file);
    return true;
}

} // namespace physics_shapes
