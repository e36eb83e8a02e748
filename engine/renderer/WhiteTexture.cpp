/*
 * Builds a 2x2 texture from 16 bytes of 255 on the first call and returns that same object
 * afterwards, kept alive by a function-local static.
 */
#include "engine/renderer/WhiteTexture.h"

#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

Texture2D* whiteTexture() {
    static RefPtr<Texture2D> texture = [] {
        const unsigned char px[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        RefPtr<Texture2D> t(new Texture2D());
        t->release();
        t->initWithData(px, 2, 2, true);
        return t;
    }();
    return texture.get();
}

} // namespace engine
