/*
 * Builds cell sprites from a file, a colour or a texture, and links each to one state object and
 * to the cell shader. setCleanState drives the state's life: the old one is exited and released
 * before the new one gets its owner and is entered, and beginClean is passed on to whichever is
 * current. addShader gives a sprite its own program state over a program shared through a
 * process-wide cache; onDrawBindParameters writes the effect fields into the program state, and
 * draw queues a command that applies it.
 */
#include "BlockSprite.h"

#include <cstdio>

#include "BlockState.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/ProgramState.h"
#include "engine/renderer/Renderer.h"

namespace {

constexpr const char* kTag = "BlockSprite";
constexpr const char* kVertexShaderFile = "shader/BlockShader.vsh";
constexpr const char* kFragmentShaderFile = "shader/BlockShader.fsh";

// Compiled and linked from the cell shader files; null when that fails.
engine::GLProgram* buildCellProgram() {
    auto* files = engine::FileUtils::getInstance();
    const std::string vertex = files->getStringFromFile(kVertexShaderFile);
    const std::string fragment = files->getStringFromFile(kFragmentShaderFile);
    if (vertex.empty() || fragment.empty()) {
        engine::log(engine::LOG_ERROR, kTag, "cell shader files are missing");
        return nullptr;
    }
    return engine::GLProgram::createWithByteArrays(vertex.c_str(), fragment.c_str());
}

} // namespace

std::string BlockSprite::textureFileOfColor(ItemColor color) {
    // Two digits with a leading zero: colour 4 gives "game/tmx/s04.png". The longest 32-bit number
    // still fits, 10 + 11 + 4 characters and the terminator making 26 of 32.
    char file[32];
    std::snprintf(file, sizeof file, "game/tmx/s%02i.png", color);
    return file;
}

BlockSprite* BlockSprite::create(const char* file, bool premultiplied) {
    return engine::createAutoreleased<BlockSprite>([&](BlockSprite& s) { return s.initWithFile(file, premultiplied); });
}

BlockSprite* BlockSprite::create(ItemColor color) {
    BlockSprite* sprite = create(textureFileOfColor(color).c_str(), true);
    if (sprite) {
        // The file overload leaves the colour at its initial 4, so it is set here.
        sprite->setBlockColor(color);
    }
    return sprite;
}

BlockSprite* BlockSprite::createWithTexture(engine::Texture2D* texture, float) {
    return engine::createAutoreleased<BlockSprite>(
        [&](BlockSprite& s) { return texture && s.initWithTexture(texture); });
}

BlockSprite::~BlockSprite() { releaseCleanState(); }

bool BlockSprite::initWithFile(const char* file, bool premultiplied) {
    if (!YKSprite::initWithFile(file, premultiplied)) {
        return false;
    }
    _defaultFileName = file ? file : "";
    return true;
}

void BlockSprite::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    // With the default program this changes nothing on screen; with the cell
    // program it lets the sprite's own uniforms take effect.
    _drawTransform = transform;
    _customCommand.init(getGlobalZOrder());
    // The command runs after this call has returned, so the callback reads the copied member
    // rather than the reference. Being bound to this, it needs making only once, and the sprite
    // must outlive the queued command.
    if (!_customCommand.func) {
        _customCommand.func = [this] { onDraw(_drawTransform); };
    }
    renderer->addCommand(&_customCommand);
    YKSprite::draw(renderer, transform, flags);
}

void BlockSprite::onDraw(const engine::Mat4& transform) {
    if (engine::ProgramState* state = getProgramState()) {
        state->apply(transform);
    }
}

void BlockSprite::onDrawBindParameters() {
    engine::ProgramState* state = getProgramState();
    if (!state) {
        return;
    }
    state->setUniformFloat("rightFuseX", _rightFuseX);
    state->setUniformFloat("leftFuseX", _leftFuseX);
    state->setUniformFloat("upFuseY", _upFuseY);
    state->setUniformFloat("downFuseY", _downFuseY);
    state->setUniformFloat("upCleanY", _upCleanY);
    state->setUniformFloat("downCleanY", _downCleanY);
    state->setUniformFloat("leftCleanX", _leftCleanX);
    state->setUniformFloat("rightCleanX", _rightCleanX);
    state->setUniformInt("isCompClean", _isCompletedClean ? 1 : 0);
    state->setUniformInt("isSelectGray", _isSelectGray ? 1 : 0);
}

std::unordered_map<std::string, engine::RefPtr<engine::GLProgram>>& BlockSprite::s_glSpriteProgramCache() {
    // Never deleted, so no destructor releases GL programs at process exit, when the context may
    // be gone.
    static auto* cache = new std::unordered_map<std::string, engine::RefPtr<engine::GLProgram>>();
    return *cache;
}

bool BlockSprite::addShader(const std::string& name, const std::string&) {
    auto& cache = s_glSpriteProgramCache();
    auto found = cache.find(name);
    if (found == cache.end()) {
        engine::GLProgram* program = buildCellProgram();
        if (!program) {
            engine::log(engine::LOG_ERROR, kTag, "cell program %s cannot be built", name.c_str());
            return false;
        }
        // Only a built program is cached, so a failed name is tried again on the next call.
        found = cache.emplace(name, program).first;
    }
    // A state of its own, so that this sprite's uniforms stay its own.
    engine::ProgramState* state = engine::ProgramState::create(found->second.get());
    if (!state) {
        return false;
    }
    setProgramState(state);
    return true;
}

// Resets fields only: the uniforms keep their old values until onDrawBindParameters runs, and
// flags such as _isCompletedClean stay as they are.
void BlockSprite::setupDefaultSettings() {
    _fhue = _fsat = _l = 0.0f;
    _rightFuseX = _leftFuseX = _upFuseY = _downFuseY = -1.0f;
    _upCleanY = _downCleanY = _leftCleanX = _rightCleanX = -1.0f;
}

void BlockSprite::releaseCleanState() {
    if (!_cleanState) {
        return;
    }
    BlockState* state = _cleanState;
    // Cleared before exitState, so a call back into this sprite from there finds no state and
    // cannot release it twice.
    _cleanState = nullptr;
    state->exitState();
    state->release();
}

void BlockSprite::setCleanState(BlockState* state) {
    if (state) {
        // Kept alive through the release of the old state, which may be the same one.
        state->retain();
    }
    releaseCleanState();
    if (!state) {
        return;
    }
    // The reference taken above becomes the sprite's own. Member and owner are set before
    // entering, because a state's code may read them, as BlockNormalState::execute does with its
    // owner.
    _cleanState = state;
    state->setOwner(this);
    state->enterState();
}

void BlockSprite::beginClean() {
    if (_cleanState) {
        _cleanState->beginClean();
    }
}

void BlockSprite::resetTextureFromDefaultFile() {
    if (_defaultFileName.empty() || !engine::FileUtils::getInstance()->isFileExist(_defaultFileName)) {
        return;
    }
    loadSpriteTexture(_defaultFileName.c_str(), false, true);
}
