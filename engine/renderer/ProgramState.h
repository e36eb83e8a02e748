#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/renderer/GLProgram.h"

namespace engine {

class Mat4;
class Texture2D;

// A program plus uniform values of its own. Every node has one. A state with
// uniforms of its own never shares a draw call with other quads.
class ProgramState : public Ref {
public:
    static ProgramState* create(GLProgram* program);
    // The state shared by every node that uses `program` without own uniforms.
    static ProgramState* getOrCreateWithGLProgram(GLProgram* program);

    ~ProgramState() override;

    GLProgram* getGLProgram() const { return _program.get(); }
    void setGLProgram(GLProgram* program);

    // Values set by name are looked up when applied (missing names are ignored);
    // values set by location go straight to that location.
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformFloatv(const std::string& name, const std::vector<float>& values);
    // Binds `texture` to its own unit (1, 2...) and points the sampler at it.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    void setUniformInt(int location, int value);
    void setUniformFloat(int location, float value);
    void setUniformVec2(int location, const Vec2& value);
    void setUniformVec3(int location, float x, float y, float z);
    void setUniformVec4(int location, float x, float y, float z, float w);
    void setUniformTexture(int location, Texture2D* texture);

    bool hasOwnUniforms() const { return !_uniforms.empty(); }
    size_t getUniformCount() const { return _uniforms.size(); }

    // Uses the program, sets the built-ins for `modelView` and the own uniforms.
    void apply(const Mat4& modelView);
    void applyGLProgram(const Mat4& modelView);
    void applyUniforms();

private:
    struct Uniform {
        std::string name;
        int location = -1;
        int type = 0; // 0 int, 1 floats, 2 texture
        std::vector<float> floats;
        int intValue = 0;
        RefPtr<Texture2D> texture;
        int unit = 0;
    };

    Uniform& slot(const std::string& name, int location);

    RefPtr<GLProgram> _program;
    std::vector<Uniform> _uniforms;
    int _nextUnit = 1;
};

} // namespace engine
