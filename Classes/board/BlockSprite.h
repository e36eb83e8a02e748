#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/renderer/CustomCommand.h"
#include "ItemColor.h"
#include "framework/nodes/YKSprite.h"

namespace engine {
class GLProgram;
} // namespace engine

class BlockState;

// One square of the board or of a piece: a framework sprite that knows its
// colour, its tile coordinate and the file it was made from, and that runs
// one cell state at a time (normal, change colour, clean). It also carries
// the parameters of the cell shader effect, which the game leaves off.
class BlockSprite : public YKSprite {
public:
    // The texture of a colour, "game/tmx/s%02i.png".
    static std::string textureFileOfColor(ItemColor color);

    // All autoreleased, or null when initialisation fails.
    static BlockSprite* create(const char* file, bool premultiplied);
    // The premultiplied sprite of the colour's texture, with that colour.
    static BlockSprite* create(ItemColor color);
    // A sprite over the whole texture (the float is not used).
    static BlockSprite* createWithTexture(engine::Texture2D* texture, float unused);

    ~BlockSprite() override;

    using YKSprite::initWithFile;
    // The framework sprite's initialisation; on success the file becomes the default file.
    bool initWithFile(const char* file, bool premultiplied) override;

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    virtual float getFhue() const { return _fhue; }
    virtual float getFsat() const { return _fsat; }
    virtual float getL() const { return _l; }
    virtual float getRightFuseX() const { return _rightFuseX; }
    virtual void setRightFuseX(float value) { _rightFuseX = value; }
    virtual float getLeftFuseX() const { return _leftFuseX; }
    virtual void setLeftFuseX(float value) { _leftFuseX = value; }
    virtual float getUpFuseY() const { return _upFuseY; }
    virtual void setUpFuseY(float value) { _upFuseY = value; }
    virtual float getDownFuseY() const { return _downFuseY; }
    virtual void setDownFuseY(float value) { _downFuseY = value; }
    virtual float getUpCleanY() const { return _upCleanY; }
    virtual void setUpCleanY(float value) { _upCleanY = value; }
    virtual float getDownCleanY() const { return _downCleanY; }
    virtual void setDownCleanY(float value) { _downCleanY = value; }
    virtual float getLeftCleanX() const { return _leftCleanX; }
    virtual void setLeftCleanX(float value) { _leftCleanX = value; }
    virtual float getRightCleanX() const { return _rightCleanX; }
    virtual void setRightCleanX(float value) { _rightCleanX = value; }
    virtual ItemColor getBlockColor() const { return _blockColor; }
    virtual void setBlockColor(ItemColor color) { _blockColor = color; }
    virtual const std::string& getDefaultFileName() const { return _defaultFileName; }
    virtual void setDefaultFileName(const std::string& file) { _defaultFileName = file; }
    virtual const engine::Vec2& getTileCoordinate() const { return _tileCoordinate; }
    virtual void setTileCoordinate(const engine::Vec2& tile) { _tileCoordinate = tile; }
    virtual bool getIsSquare() const { return _isSquare; }
    virtual void setIsSquare(bool value) { _isSquare = value; }
    virtual bool getIsCompletedClean() const { return _isCompletedClean; }
    virtual void setIsCompletedClean(bool value) { _isCompletedClean = value; }
    virtual bool getIsPushNotifiIfClean() const { return _isPushNotifiIfClean; }
    virtual void setIsPushNotifiIfClean(bool value) { _isPushNotifiIfClean = value; }
    virtual int getCleanSameColorSum() const { return _cleanSameColorSum; }
    virtual void setCleanSameColorSum(int value) { _cleanSameColorSum = value; }
    virtual bool getIsWillClean() const { return _isWillClean; }
    virtual void setIsWillClean(bool value) { _isWillClean = value; }
    virtual bool getIsSelectGray() const { return _isSelectGray; }
    virtual void setIsSelectGray(bool value) { _isSelectGray = value; }
    virtual const engine::Vec2& getMovingPreCoordinate() const { return _movingPreCoordinate; }
    virtual void setMovingPreCoordinate(const engine::Vec2& tile) { _movingPreCoordinate = tile; }

    // Sets the shader parameters as uniforms of the sprite's program state.
    virtual void onDrawBindParameters();
    // Applies the sprite's program state with its transform.
    virtual void onDraw(const engine::Mat4& transform);
    // Makes the cell program cached under `name` (built from
    // "shader/BlockShader.vsh" and ".fsh" on first use) the sprite's program.
    // False (one log line) when it cannot be built. `unused` is not read.
    virtual bool addShader(const std::string& name, const std::string& unused);
    // Colour shift to 0, the eight fuse and clean parameters to -1.
    virtual void setupDefaultSettings();

    // Exits and drops the current state.
    virtual void releaseCleanState();
    // Exits the current state, then holds `state`, owns it and enters it.
    virtual void setCleanState(BlockState* state);
    virtual BlockState* getCleanState() const { return _cleanState; }
    // Forwards to the current state, if any.
    virtual void beginClean();
    // Reloads the default file as texture when that file exists.
    virtual void resetTextureFromDefaultFile();

    // The process-wide cell programs by name (each referenced).
    static std::unordered_map<std::string, engine::RefPtr<engine::GLProgram>>& s_glSpriteProgramCache();

protected:
    friend class engine::Creation;
    BlockSprite() = default;

private:
    std::string _defaultFileName;
    engine::Vec2 _tileCoordinate;
    engine::Vec2 _movingPreCoordinate{-1000.0f, -1000.0f};
    engine::CustomCommand _customCommand;
    engine::Mat4 _drawTransform;
    float _fhue = 0.0f;
    float _fsat = 0.0f;
    float _l = 0.0f;
    float _rightFuseX = -1.0f;
    float _leftFuseX = -1.0f;
    float _upFuseY = -1.0f;
    float _downFuseY = -1.0f;
    ItemColor _blockColor = 4;
    bool _isSquare = false;
    BlockState* _cleanState = nullptr;
    float _upCleanY = -1.0f;
    float _downCleanY = -1.0f;
    float _leftCleanX = -1.0f;
    float _rightCleanX = -1.0f;
    bool _isCompletedClean = false;
    bool _isPushNotifiIfClean = false;
    int _cleanSameColorSum = 0;
    bool _isWillClean = false;
    bool _isSelectGray = false;
};
