/*
 * Records uniform values on the CPU and sends them to GL when apply() runs. Each setter finds or
 * adds a slot, keyed by name or by location, and overwrites its value; no GL call is made until
 * the state is applied. Applying makes the program current, sets the built-in uniforms, then walks
 * the slots in the order they were first set. Slots are not removed, so once a value is recorded
 * the state stays out of batches.
 */
#include "engine/renderer/ProgramState.h"

#include <unordered_map>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Mat4.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Texture2D.h"

namespace engine {
namespace {

enum UniformType { kInt = 0, kFloats = 1, kTexture = 2 };

std::unordered_map<GLProgram*, RefPtr<ProgramState>>& sharedStates() {
    static std::unordered_map<GLProgram*, RefPtr<ProgramState>> states;
    return states;
}

} // namespace

ProgramState* ProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    return createAutoreleased<ProgramState>([&](ProgramState& s) {
        s._program = program;
        return true;
    });
}

// One state per program, kept in a static map that holds a reference to it. Setting a uniform on
// the returned state affects every user of it and makes hasOwnUniforms() true for them all.
ProgramState* ProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) return nullptr;
    auto& states = sharedStates();
    auto it = states.find(program);
    if (it != states.end()) return it->second.get();
    auto* state = new ProgramState();
    state->_program = program;
    states.emplace(program, RefPtr<ProgramState>(state));
    state->release(); // the map holds the one reference
    return state;
}

// Defined here because the uniforms hold RefPtr<Texture2D>, and the header only declares
// Texture2D.
ProgramState::~ProgramState() = default;

// Own values survive the switch. Named ones are looked up in the new program at the next apply,
// while those set by location keep their number, and GL assigns locations per program.
void ProgramState::setGLProgram(GLProgram* program) {
    _program = program;
    for (auto& u : _uniforms) {
        if (!u.name.empty()) u.location = -1;
    }
}

// A non-empty name matches by name alone; an empty one matches only slots that were set by
// location. The same uniform set both ways therefore has two slots, and the one added later is
// sent last. The reference is good only until the next call, since push_back may move the slots.
ProgramState::Uniform& ProgramState::slot(const std::string& name, int location) {
    for (auto& u : _uniforms) {
        if (name.empty() ? (u.name.empty() && u.location == location) : u.name == name) return u;
    }
    Uniform u;
    u.name = name;
    u.location = location;
    _uniforms.push_back(std::move(u));
    return _uniforms.back();
}

void ProgramState::setUniformInt(const std::string& name, int value) {
    auto& u = slot(name, -1);
    u.type = kInt;
    u.intValue = value;
}

void ProgramState::setUniformFloat(const std::string& name, float value) {
    auto& u = slot(name, -1);
    u.type = kFloats;
    u.floats = {value};
}

void ProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    auto& u = slot(name, -1);
    u.type = kFloats;
    u.floats = {value.x, value.y};
}

void ProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    auto& u = slot(name, -1);
    u.type = kFloats;
    u.floats = {x, y, z};
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    auto& u = slot(name, -1);
    u.type = kFloats;
    u.floats = {x, y, z, w};
}

void ProgramState::setUniformFloatv(const std::string& name, const std::vector<float>& values) {
    auto& u = slot(name, -1);
    u.type = kFloats;
    u.floats = values;
    // A one-element array must not be taken for a scalar: mark by a negative unit.
    u.unit = -1;
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    auto& u = slot(name, -1);
    // A slot that already holds a texture keeps its unit when the texture is replaced: with
    // textures on units 1 and 2, setting the first again reuses 1. A slot that held another type
    // takes the next number. Counting starts at 1, so unit 0 is never handed out here.
    if (u.type != kTexture || u.unit <= 0) u.unit = _nextUnit++;
    u.type = kTexture;
    u.texture = texture;
}

void ProgramState::setUniformInt(int location, int value) {
    // GL reports -1 for a uniform it doesn't find. Returning before slot() means such a call adds
    // nothing and the state can still be batched, whereas a missing name set by name does add a
    // slot.
    if (location < 0) return;
    auto& u = slot("", location);
    u.type = kInt;
    u.intValue = value;
}

void ProgramState::setUniformFloat(int location, float value) {
    if (location < 0) return;
    auto& u = slot("", location);
    u.type = kFloats;
    u.floats = {value};
}

void ProgramState::setUniformVec2(int location, const Vec2& value) {
    if (location < 0) return;
    auto& u = slot("", location);
    u.type = kFloats;
    u.floats = {value.x, value.y};
}

void ProgramState::setUniformVec3(int location, float x, float y, float z) {
    if (location < 0) return;
    auto& u = slot("", location);
    u.type = kFloats;
    u.floats = {x, y, z};
}

void ProgramState::setUniformVec4(int location, float x, float y, float z, float w) {
    if (location < 0) return;
    auto& u = slot("", location);
    u.type = kFloats;
    u.floats = {x, y, z, w};
}

void ProgramState::setUniformTexture(int location, Texture2D* texture) {
    if (location < 0) return;
    auto& u = slot("", location);
    if (u.type != kTexture || u.unit <= 0) u.unit = _nextUnit++;
    u.type = kTexture;
    u.texture = texture;
}

// Own uniforms go last, so they win over a built-in value written to the same location.
void ProgramState::apply(const Mat4& modelView) {
    applyGLProgram(modelView);
    applyUniforms();
}

void ProgramState::applyGLProgram(const Mat4& modelView) {
    if (!_program || !_program->use()) return;
    _program->setUniformsForBuiltins(modelView);
}

void ProgramState::applyUniforms() {
    // glUniform calls write to the current program, so it is made current here too; this method
    // can be called without applyGLProgram().
    if (!_program || !_program->use()) return;
    for (auto& u : _uniforms) {
        // Names are resolved at each apply, so they follow a change of program; a name the program
        // lacks gives a negative location and is skipped.
        int location = u.name.empty() ? u.location : _program->getUniformLocation(u.name);
        if (location < 0) continue;
        switch (u.type) {
        case kInt: _program->setUniformLocationWith1i(location, u.intValue); break;
        case kFloats:
            // The mark left by setUniformFloatv() sends the values as an array: three floats go
            // out as float[3] and not as a vec3. Without it the number of values picks the call.
            if (u.unit < 0) {
                _program->setUniformLocationWith1fv(location, u.floats.data(), int(u.floats.size()));
            } else if (u.floats.size() == 1) {
                _program->setUniformLocationWith1f(location, u.floats[0]);
            } else if (u.floats.size() == 2) {
                _program->setUniformLocationWith2f(location, u.floats[0], u.floats[1]);
            } else if (u.floats.size() == 3) {
                _program->setUniformLocationWith3f(location, u.floats[0], u.floats[1], u.floats[2]);
            } else if (u.floats.size() == 4) {
                _program->setUniformLocationWith4f(location, u.floats[0], u.floats[1], u.floats[2], u.floats[3]);
            }
            break;
        case kTexture:
            // The sampler is given the unit number, not the texture's name. A null texture binds
            // 0, which leaves the unit without a texture.
            gl::bindTexture2DN(uint32_t(u.unit), u.texture ? u.texture->getName() : 0);
            _program->setUniformLocationWith1i(location, u.unit);
            break;
        }
    }
}

} // namespace engine
