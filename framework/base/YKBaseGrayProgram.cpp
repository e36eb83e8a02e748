// The grey program of framework nodes: the grey shader sprite's program.
#include "YKBase.h"
#include "framework/shaders/YKSpriteShaderGray.h"

engine::GLProgram* YKBase::grayProgram() { return YKSpriteShaderGray::getShader(); }
