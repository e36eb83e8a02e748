#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "PhysicsShapes.h"
#include "engine/base/Vec2.h"

class b2Body;

// Physics shapes made in a shape editor, loaded from plist files and added
// to Box2D bodies as fixtures. Bodies accumulate over files; a body name
// loaded again is replaced. Main thread only.
class PhysicsLoader {
public:
    static PhysicsLoader* getInstance();

    PhysicsLoader(const PhysicsLoader&) = delete;
    PhysicsLoader& operator=(const PhysicsLoader&) = delete;

    // Reads a shape file found through the engine's file utilities. A missing
    // or damaged file adds nothing and keeps the ratio: false and one log line.
    bool addShapesWithFile(const std::string& fileName);

    // Gives every stored fixture definition of the named body these filter
    // values (they stay with the definitions) and creates the fixtures on
    // `body`, in order. False (and a log line) for an unknown name, a null
    // body or a world in the middle of a step.
    bool addFixturesToBody(b2Body* body, const std::string& name, uint16_t categoryBits, uint16_t maskBits,
                           int16_t groupIndex);
    // Creates the fixtures with their stored filters (from the file, or the
    // ones last given to addFixturesToBody).
    bool addFixturesToBodyWithFilter(b2Body* body, const std::string& name);

    // The normalised anchor point of the body's image; (0, 0) and a log line
    // for an unknown name.
    engine::Vec2 getAnchorPointForShape(const std::string& name) const;
    // Points per metre of the last file loaded (0 before any).
    float getPtmRatio() const { return _ptmRatio; }

    // Forgets every body with its fixture definitions and shapes.
    void reset();

private:
    PhysicsLoader() = default;

    BodyDef* findBody(const std::string& name, const char* caller) const;
    static bool createFixtures(b2Body* body, const BodyDef& def);

    std::map<std::string, std::unique_ptr<BodyDef>> _bodies;
    float _ptmRatio = 0.0f;
};
