#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/renderer/GLProgram.h"

namespace engine {

// Programs by name, holding one reference each. The built-in programs are
// made on first use of the cache. A program whose compile or link failed is
// never stored. Main thread only.
class ProgramCache {
public:
    // Textured quad, colour per vertex, position by u_mvp.
    static constexpr const char* TEXTURE_COLOR = "engine.texture_color";
    // Textured quad, colour per vertex, position by u_projection (the sprites' default).
    static constexpr const char* TEXTURE_COLOR_NO_MVP = "engine.texture_color_no_mvp";
    // Colour per vertex, no texture.
    static constexpr const char* VERTEX_COLOR = "engine.vertex_color";
    // One colour (u_color) and point size (u_pointSize).
    static constexpr const char* UNIFORM_COLOR = "engine.uniform_color";

    static ProgramCache* getInstance();
    static void destroyInstance();

    // Null when no program has that name.
    GLProgram* getGLProgram(const std::string& key) const;
    // Stores `program` under `key`, replacing what was there; false for a
    // null or failed program.
    bool addGLProgram(GLProgram* program, const std::string& key);

    // The vertex source of a built-in program ("" for other names).
    static const char* getVertexSource(const std::string& key);
    static const char* getFragmentSource(const std::string& key);

private:
    ProgramCache();
    void loadDefaultGLPrograms();

    std::unordered_map<std::string, RefPtr<GLProgram>> _programs;
};

} // namespace engine
