// Hit and distance tests between nodes and points in world space, angles,
// and pixel tests on images.
#include "PUtils.h"

#include <cmath>

#include "framework/pixels/YKGraphics.h"
#include "bridge/YKUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kCentreHitDistance = 20.0f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kDarkChannelMax = 10;
constexpr int kSampleStride = 4;
constexpr int kBlankAlphaBelow = 31;

engine::Rect boxAround(const engine::Vec2& centre, float halfWidth, float halfHeight) {
    return engine::Rect(centre.x - halfWidth, centre.y - halfHeight, halfWidth * 2, halfHeight * 2);
}

engine::Vec2 boxCentre(const engine::Rect& box) { return engine::Vec2(box.getMidX(), box.getMidY()); }

engine::Rect movedAndGrown(engine::Rect box, float dx, float dy, float dw, float dh) {
    box.origin.x += dx;
    box.origin.y += dy;
    box.size.width += dw;
    box.size.height += dh;
    return box;
}

bool pointAgainstBox(const engine::Vec2& point, const engine::Rect& box, bool withBox, float halfWidth,
                     float halfHeight) {
    if (!withBox) return box.containsPoint(point);
    return box.intersectsRect(boxAround(point, halfWidth, halfHeight));
}

// Whether the image holds width x height RGBA pixels.
bool hasPixels(engine::Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    const size_t needed = static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight()) * 4;
    return image->getDataLen() >= needed;
}

} // namespace

bool PUtils::isOneCollideWithOne(const engine::Vec2& p1, const engine::Vec2& p2, float radius) {
    return p1.distance(p2) <= radius;
}

bool PUtils::isOneCollideWithOne(engine::Node* nodeA, engine::Node* nodeB, bool byCentres, const engine::Vec2& offsetA,
                                 const engine::Vec2& offsetB) {
    if (!nodeA || !nodeB) return false;
    const engine::Rect boxA = YKUtils::calculateAABBInWorld(nodeA);
    const engine::Rect boxB = YKUtils::calculateAABBInWorld(nodeB);
    if (!byCentres) return boxA.intersectsRect(boxB);
    return (boxCentre(boxA) + offsetA).distance(boxCentre(boxB) + offsetB) <= kCentreHitDistance;
}

bool PUtils::isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, bool withBox, float halfWidth,
                                 float halfHeight) {
    if (!node) return false;
    return pointAgainstBox(point, YKUtils::calculateAABBInWorld(node), withBox, halfWidth, halfHeight);
}

bool PUtils::isOneCollideWithOne(engine::Node* nodeA, engine::Node* nodeB, float dx, float dy, float dw, float dh) {
    if (!nodeA || !nodeB) return false;
    const engine::Rect boxB = movedAndGrown(YKUtils::calculateAABBInWorld(nodeB), dx, dy, dw, dh);
    return YKUtils::calculateAABBInWorld(nodeA).intersectsRect(boxB);
}

bool PUtils::isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, float dx, float dy, float dw, float dh,
                                 bool withBox, float halfWidth, float halfHeight) {
    if (!node) return false;
    const engine::Rect box = movedAndGrown(YKUtils::calculateAABBInWorld(node), dx, dy, dw, dh);
    return pointAgainstBox(point, box, withBox, halfWidth, halfHeight);
}

float PUtils::GetDistance(engine::Node* nodeA, engine::Node* nodeB) {
    if (!nodeA || !nodeB) {
        engine::log(engine::LOG_ERROR, "PUtils", "distance asked for a null node");
        return -1.0f;
    }
    return getPositionWorld(nullptr, nodeA).distance(getPositionWorld(nullptr, nodeB));
}

bool PUtils::isOneCollideWithAnotherOne(engine::Node* nodeA, engine::Node* nodeB, float radius) {
    if (!nodeA || !nodeB) return false;
    return GetDistance(nodeA, nodeB) <= radius;
}

engine::Vec2 PUtils::getPositionInWorldFromPoint(engine::Node* node, const engine::Vec2& point) {
    if (!node) return engine::Vec2();
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(point) : node->getPosition();
}

engine::Vec2 PUtils::getPositionWorld(engine::Node* target, engine::Node* node) {
    if (!node) return engine::Vec2();
    const engine::Vec2 world = getPositionInWorldFromPoint(node, node->getPosition());
    return target ? target->convertToNodeSpace(world) : world;
}

float PUtils::getRadain(const engine::Vec2& a, const engine::Vec2& b) {
    const engine::Vec2 direction = (a - b).getNormalized();
    return std::atan2(direction.y, direction.x);
}

float PUtils::getDegree(const engine::Vec2& a, const engine::Vec2& b) { return getRadain(a, b) * kDegreesPerRadian; }

bool PUtils::getPointImageIsTransparent(engine::Image* image, const engine::Vec2& point) {
    if (!hasPixels(image)) return true;
    const float width = static_cast<float>(image->getWidth());
    const float height = static_cast<float>(image->getHeight());
    if (point.x <= 0 || point.x >= width || point.y <= 0 || point.y >= height) return true;
    const engine::Color4B pixel =
        YKGraphics::getImagePointColor(image, static_cast<int>(point.x), static_cast<int>(height - point.y));
    return pixel.r <= kDarkChannelMax && pixel.g <= kDarkChannelMax && pixel.b <= kDarkChannelMax;
}

float PUtils::getImgBlankspace(engine::Image* image) {
    if (!hasPixels(image)) {
        engine::log(engine::LOG_ERROR, "PUtils", "blank space asked of an image without pixels");
        return 0.0f;
    }
    const int width = image->getWidth();
    const int height = image->getHeight();
    const unsigned char* data = image->getData();
    int blank = 0;
    for (int y = 0; y < height; y += kSampleStride) {
        for (int x = 0; x < width; x += kSampleStride) {
            const size_t alpha = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3;
            if (data[alpha] < kBlankAlphaBelow) ++blank;
        }
    }
    const int columns = (width + kSampleStride - 1) / kSampleStride;
    const int rows = (height + kSampleStride - 1) / kSampleStride;
    return static_cast<float>(blank) / static_cast<float>(columns * rows);
}
