#pragma once

#include <string>

#include "framework/nodes/YKSprite.h"

// A framework sprite that remembers the file it was loaded from.
class TRVSprite : public YKSprite {
public:
    // Autoreleased; null when the file cannot be loaded.
    static TRVSprite* create(const char* file, bool premultiplied);

    using YKSprite::initWithFile;
    // The framework sprite's loading; on success the file name is kept.
    bool initWithFile(const char* file, bool premultiplied) override;
    using YKSprite::initWithTexture;
    // The framework sprite's behaviour.
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;

    // Empty until a file has loaded.
    const std::string& getFileName() const { return _fileName; }

protected:
    friend class engine::Creation;
    TRVSprite() = default;

private:
    std::string _fileName;
};
