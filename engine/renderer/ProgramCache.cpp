/*
 * Keeps linked programs under string names and builds the built-in ones from a static table when
 * the single cache object is constructed. Lookups hand out plain pointers while the map holds the
 * references. The source getters read the table and not the map, so they work without a cache
 * object.
 */
#include "engine/renderer/ProgramCache.h"

#include "engine/base/Log.h"
#include "engine/renderer/Shaders.h"

namespace engine {
namespace {

// Returns a reference to the pointer itself, so getInstance() and destroyInstance() can both
// assign it.
ProgramCache*& instance() {
    static ProgramCache* cache = nullptr;
    return cache;
}

struct Builtin {
    const char* name;
    const char* vert;
    const char* frag;
};

const Builtin kBuiltins[] = {
    {ProgramCache::TEXTURE_COLOR, shaders::textureColorVert, shaders::textureColorFrag},
    {ProgramCache::TEXTURE_COLOR_NO_MVP, shaders::textureColorNoMvpVert, shaders::textureColorFrag},
    {ProgramCache::VERTEX_COLOR, shaders::vertexColorVert, shaders::vertexColorFrag},
    {ProgramCache::UNIFORM_COLOR, shaders::uniformColorVert, shaders::uniformColorFrag},
};

const Builtin* findBuiltin(const std::string& key) {
    for (const auto& b : kBuiltins) {
        if (key == b.name) return &b;
    }
    return nullptr;
}

} // namespace

// After destroyInstance() the next call builds a new cache and compiles the built-ins again.
ProgramCache* ProgramCache::getInstance() {
    if (!instance()) instance() = new ProgramCache();
    return instance();
}

void ProgramCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

ProgramCache::ProgramCache() { loadDefaultGLPrograms(); }

void ProgramCache::loadDefaultGLPrograms() {
    for (const auto& b : kBuiltins) {
        GLProgram* program = GLProgram::createWithByteArrays(b.vert, b.frag);
        // A built-in that fails is logged and left out, so asking for its name later gives null;
        // the loop goes on with the others.
        if (!addGLProgram(program, b.name)) log(LOG_ERROR, "ProgramCache", "built-in program %s failed", b.name);
    }
}

GLProgram* ProgramCache::getGLProgram(const std::string& key) const {
    auto it = _programs.find(key);
    // Usability is asked again here, so a stored program that has since become unusable is
    // reported as null while its entry stays.
    return it == _programs.end() || !it->second->isUsable() ? nullptr : it->second.get();
}

bool ProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program || !program->isUsable()) {
        log(LOG_WARN, "ProgramCache", "not caching a failed program under \"%s\"", key.c_str());
        // The entry already stored under the key, if there is one, is left as it was.
        return false;
    }
    // Drops the reference to the program replaced, so a plain pointer to it from getGLProgram()
    // may no longer be valid.
    _programs[key] = program;
    return true;
}

const char* ProgramCache::getVertexSource(const std::string& key) {
    const Builtin* b = findBuiltin(key);
    return b ? b->vert : "";
}

const char* ProgramCache::getFragmentSource(const std::string& key) {
    const Builtin* b = findBuiltin(key);
    return b ? b->frag : "";
}

} // namespace engine
