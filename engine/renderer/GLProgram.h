#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class Mat4;

// A GLSL ES 1.00 program. The engine fixes these names, and shader assets must
// use them:
//   attributes  a_position (location 0), a_color (1), a_texCoord (2)
//   uniforms    u_projection, u_modelView, u_mvp (mat4), u_texture (sampler2D, unit 0)
//   varyings    v_color, v_texCoord
// The attribute locations are bound before linking. Without a GL context the
// sources are kept and the program is built on first use with one; a program
// that fails to compile or link reports false and never reaches ProgramCache.
class GLProgram : public Ref {
public:
    enum VertexAttrib : uint32_t {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2,
    };

    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    static constexpr const char* UNIFORM_NAME_PROJECTION = "u_projection";
    static constexpr const char* UNIFORM_NAME_MODELVIEW = "u_modelView";
    static constexpr const char* UNIFORM_NAME_MVP = "u_mvp";
    static constexpr const char* UNIFORM_NAME_SAMPLER = "u_texture";

    // Compiled, attributes bound, linked and uniforms looked up; null on failure.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);

    GLProgram() = default;
    ~GLProgram() override;

    // Compiles both shaders (now, or at first use without a context) and
    // binds the engine's three attribute names.
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    void bindAttribLocation(const std::string& name, uint32_t index);
    bool link();
    // Looks up the built-in uniforms and points u_texture at unit 0.
    void updateUniforms();
    // Builds the program if still pending; false when it cannot be used.
    bool use();

    // -1 when the program has no such uniform (or no context).
    int getUniformLocation(const std::string& name);

    void setUniformLocationWith1i(int location, int value);
    void setUniformLocationWith1f(int location, float value);
    void setUniformLocationWith2f(int location, float x, float y);
    void setUniformLocationWith3f(int location, float x, float y, float z);
    void setUniformLocationWith4f(int location, float x, float y, float z, float w);
    void setUniformLocationWith1fv(int location, const float* values, int count);
    void setUniformLocationWithMatrix4fv(int location, const float* matrices, int count);

    // u_projection from the projection source, u_modelView = mv,
    // u_mvp = projection * mv.
    void setUniformsForBuiltins(const Mat4& modelView);
    // The current projection (the director installs its projection stack's
    // top); identity while none is installed.
    using ProjectionSource = const Mat4& (*)();
    static void setProjectionSource(ProjectionSource source);

    uint32_t getProgram() const { return _program; }
    // False once a compile or link has failed.
    bool isUsable() const { return !_failed; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

private:
    bool build();
    bool compileAndLink();

    std::string _vertexSource;
    std::string _fragmentSource;
    std::unordered_map<std::string, uint32_t> _attribBindings;
    std::unordered_map<std::string, int> _uniformLocations;
    uint32_t _program = 0;
    uint32_t _generation = 0;
    bool _failed = false;
    int _locProjection = -1;
    int _locModelView = -1;
    int _locMvp = -1;
    int _locSampler = -1;
};

} // namespace engine
