// The grey program of framework nodes. It is made by the grey shader sprite,
// which is not part of the framework yet, so there is none to give.
#include "YKBase.h"

engine::GLProgram* YKBase::grayProgram() { return nullptr; }
