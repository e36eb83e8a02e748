// Reading a layout timeline from the "Content" object of a 2.x layout.
#include "YKActionTimeline.h"

#include <cstdint>
#include <string_view>

#include "YKInnerActionFrame.h"
#include "YKLayerJson2x.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"

namespace json = engine::json;
using engine::timeline::Frame;
using engine::timeline::Timeline;

namespace {

// An absent coordinate reads as 0, for scale and skew as well as for position.
float round2(const json::Item* entry, const char* key) { return YKLayerJson2x::Json_getFloatRound2(entry, key, 0.0f); }

// The frame of a timeline's "Property"; null for a property of no known kind.
Frame* readFrameOfProperty(std::string_view property, const json::Item* entry) {
    // The names must match the file exactly, and some differ from the frame they lead to: "CColor"
    // gives a colour frame, "FileData" a texture frame and "ActionValue" an inner action frame.
    if (property == "VisibleForFrame") return YKActionTimeline::readVisibleFrame(entry);
    if (property == "Position") return YKActionTimeline::readPositionFrame(entry);
    if (property == "Scale") return YKActionTimeline::readScaleFrame(entry);
    if (property == "RotationSkew") return YKActionTimeline::readRotationSkewFrame(entry);
    if (property == "CColor") return YKActionTimeline::readColorFrame(entry);
    if (property == "FrameEvent") return YKActionTimeline::readEventFrame(entry);
    if (property == "FileData") return YKActionTimeline::readTextureFrame(entry);
    if (property == "Alpha") return YKActionTimeline::readAlphaFrame(entry);
    if (property == "AnchorPoint") return YKActionTimeline::readAnchorPointFrame(entry);
    if (property == "ZOrder") return YKActionTimeline::readZOrderFrame(entry);
    if (property == "ActionValue") return YKActionTimeline::readInnerActionFrame(entry);
    return nullptr;
}

} // namespace

// Builds the action from the top down: duration and speed, then the named ranges, then the
// timelines with their key frames. No node is involved yet; binding happens on start.
YKActionTimeline* YKActionTimeline::createActionTimeline(const json::Item* content) {
    const json::Item* animation = json::getItem(content, "Animation");
    // A missing "Animation" or "Duration" reads as 0 and so ends in the null result below.
    const int duration = json::getInt(animation, "Duration", 0);
    if (duration < 1) return nullptr;
    YKActionTimeline* action = create();
    if (!action) return nullptr;
    action->setDuration(duration);
    action->setTimeSpeed(json::getFloat(animation, "Speed", 1.0f));
    if (const json::Item* list = json::getItem(content, "AnimationList")) {
        // Json lists are linked: child is the first entry and next leads on until null.
        for (const json::Item* entry = list->child; entry; entry = entry->next) {
            // These ranges are what getAnimationDuration and removeOtherAnimationTimeline look up
            // by name. They are stored as read, without a check against the duration.
            action->addAnimationInfo({json::getString(entry, "Name", ""), json::getInt(entry, "StartIndex", 0),
                                      json::getInt(entry, "EndIndex", 0)});
        }
    }
    if (const json::Item* timelines = json::getItem(animation, "Timelines")) {
        for (const json::Item* entry = timelines->child; entry; entry = entry->next) {
            // A timeline of an unknown property is still added, with no key frames in it.
            action->addTimeline(readTimeline(entry));
        }
    }
    return action;
}

// Reads one animated property of one node. The property name stands once on the timeline and
// decides how each of its frames is read.
Timeline* YKActionTimeline::readTimeline(const json::Item* entry) {
    Timeline* timeline = Timeline::create();
    // A timeline left at tag 0 is not bound by the walk over the nodes, which skips tag 0; it can
    // act only through an animation target.
    timeline->setActionTag(json::getInt(entry, "ActionTag", 0));
    const std::string_view property = json::getString(entry, "Property", "");
    const json::Item* frames = json::getItem(entry, "Frames");
    for (const json::Item* each = frames ? frames->child : nullptr; each; each = each->next) {
        Frame* frame = readFrameOfProperty(property, each);
        // All frames here share the property, so if one is of no known kind the rest are too.
        if (!frame) break;
        // Frames are added in file order with their index already set. Code that takes the front
        // and back frames as first and last, such as removeOtherAnimationTimeline, depends on the
        // file listing them by rising index.
        frame->setFrameIndex(json::getInt(each, "FrameIndex", 0));
        // A frame without "Tween" is treated as tweened.
        frame->setTween(json::getBool(each, "Tween", true));
        readFrameEasingData(frame, each);
        timeline->addFrame(frame);
    }
    return timeline;
}

// Called for every frame whatever its kind, after the reader of that kind has made it. Without
// "EasingData" the frame keeps the tween settings it was created with.
void YKActionTimeline::readFrameEasingData(Frame* frame, const json::Item* entry) {
    const json::Item* easing = json::getItem(entry, "EasingData");
    if (!easing) return;
    frame->setTweenType(json::getInt(easing, "Type", 0));
    // The points sit beside "EasingData" or, as the editor writes them, inside it.
    const json::Item* points = json::getItem(entry, "Points");
    if (!points) points = json::getItem(easing, "Points");
    // The tween type is already set by now, so a type that needs no points is complete here.
    if (!points) return;
    // Flattens the points into one list: (0, 0) and (0.5, 1) become 0, 0, 0.5, 1. The order
    // matters, as the numbers carry no names.
    std::vector<float> params;
    for (const json::Item* point = points->child; point; point = point->next) {
        params.push_back(json::getFloat(point, "X", 0.0f));
        params.push_back(json::getFloat(point, "Y", 0.0f));
    }
    frame->setEasingParams(params);
}

engine::timeline::VisibleFrame* YKActionTimeline::readVisibleFrame(const json::Item* entry) {
    auto* frame = engine::timeline::VisibleFrame::create();
    // A frame without "Value" shows the node.
    frame->setVisible(json::getBool(entry, "Value", true));
    return frame;
}

engine::timeline::PositionFrame* YKActionTimeline::readPositionFrame(const json::Item* entry) {
    auto* frame = engine::timeline::PositionFrame::create();
    frame->setPosition(engine::Vec2(round2(entry, "X"), round2(entry, "Y")));
    return frame;
}

engine::timeline::ScaleFrame* YKActionTimeline::readScaleFrame(const json::Item* entry) {
    auto* frame = engine::timeline::ScaleFrame::create();
    frame->setScaleX(round2(entry, "X"));
    frame->setScaleY(round2(entry, "Y"));
    return frame;
}

// X and Y are kept as two separate skews; no single rotation value is read.
engine::timeline::RotationSkewFrame* YKActionTimeline::readRotationSkewFrame(const json::Item* entry) {
    auto* frame = engine::timeline::RotationSkewFrame::create();
    frame->setSkewX(round2(entry, "X"));
    frame->setSkewY(round2(entry, "Y"));
    return frame;
}

engine::timeline::ColorFrame* YKActionTimeline::readColorFrame(const json::Item* entry) {
    auto* frame = engine::timeline::ColorFrame::create();
    // The colour is a nested object, handed whole to the layout's own colour parser.
    frame->setColor(YKLayerJson2x::parseJsonColor(json::getItem(entry, "Color")));
    return frame;
}

engine::timeline::EventFrame* YKActionTimeline::readEventFrame(const json::Item* entry) {
    auto* frame = engine::timeline::EventFrame::create();
    // Only the event's text is stored; reacting to it is left to whoever listens to the timeline.
    frame->setEvent(json::getString(entry, "Value", ""));
    return frame;
}

// Handles two sources: a picture file of its own, whose name becomes a full path, and a picture
// within a sprite sheet, whose name stays the sprite frame's name.
engine::timeline::TextureFrame* YKActionTimeline::readTextureFrame(const json::Item* entry) {
    auto* frame = engine::timeline::TextureFrame::create();
    const json::Item* texture = json::getItem(entry, "TextureFile");
    const std::string path = json::getString(texture, "Path", "");
    // "Normal" marks the single file; any other type, or none, is taken as a sprite sheet picture.
    if (std::string_view(json::getString(texture, "Type", "")) == "Normal") {
        frame->setTextureName(engine::FileUtils::getInstance()->fullPathForFilename(path));
        return frame;
    }
    // A picture of a sprite sheet: "Path" names the sprite frame and "Plist"
    // the sheet, loaded here when the frame is not known yet.
    const std::string plist = json::getString(texture, "Plist", "");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Looking for the sprite frame first avoids reading the sheet again for every key frame that
    // uses it. With either name missing there is nothing to load.
    if (!path.empty() && !plist.empty() && !frames->getSpriteFrameByName(path)) {
        frames->addSpriteFramesWithFile(plist);
    }
    // Set even when the sheet did not supply the frame, so the name may still be unknown to the
    // cache.
    frame->setTextureName(path);
    return frame;
}

engine::timeline::AlphaFrame* YKActionTimeline::readAlphaFrame(const json::Item* entry) {
    auto* frame = engine::timeline::AlphaFrame::create();
    // Opaque by default. The cast keeps the low eight bits, so the file should stay within 0..255:
    // 256 would turn into 0.
    frame->setAlpha(static_cast<uint8_t>(json::getInt(entry, "Value", 255)));
    return frame;
}

engine::timeline::AnchorPointFrame* YKActionTimeline::readAnchorPointFrame(const json::Item* entry) {
    auto* frame = engine::timeline::AnchorPointFrame::create();
    frame->setAnchorPoint(engine::Vec2(round2(entry, "X"), round2(entry, "Y")));
    return frame;
}

engine::timeline::ZOrderFrame* YKActionTimeline::readZOrderFrame(const json::Item* entry) {
    auto* frame = engine::timeline::ZOrderFrame::create();
    // Stored as a whole number, with no rounding step as for the coordinates.
    frame->setZOrder(json::getInt(entry, "Value", 0));
    return frame;
}

// Describes how a nested layout plays once the outer timeline reaches this frame;
// YKInnerActionFrame::onEnter acts on these values.
YKInnerActionFrame* YKActionTimeline::readInnerActionFrame(const json::Item* entry) {
    YKInnerActionFrame* frame = YKInnerActionFrame::create();
    const std::string_view type = json::getString(entry, "InnerActionType", "");
    // An absent or unknown type falls back to showing a single frame.
    frame->setInnerActionType(type == "LoopAction"     ? YKInnerActionFrame::LoopAction
                              : type == "NoLoopAction" ? YKInnerActionFrame::NoLoopAction
                                                       : YKInnerActionFrame::SingleFrame);
    frame->setSingleFrameIndex(json::getInt(entry, "SingleFrameIndex", 0));
    // The range is always given by animation name here, never by start and end index. The mode is
    // set before the name, in the same order as in YKInnerActionFrame::clone.
    frame->setEnterWithName(true);
    // The key is spelled this way on purpose of matching the file; with another spelling the
    // lookup would miss and every frame would use the default name.
    frame->setAnimationName(json::getString(entry, "CurrentAniamtionName", YKInnerActionFrame::kAllAnimationName));
    return frame;
}
