// The skeleton JSON reader. Every look-up by name is checked, so a damaged
// or hostile document ends in an error text, never in a broken model.
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

namespace {

namespace json = engine::json;

// Thrown inside the reader only; readSkeletonData turns it into the error text.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Ends the whole read. Nothing below readSkeletonData catches the error, and the half-built
// objects are freed by their unique_ptrs on the way out.
[[noreturn]] void failWith(const std::string& message) { throw ReadError(message); }

bool isNumber(const json::Item* item) { return item && item->type == json::Type::Number; }

// An absent member gives `def`, but an explicit null is an error, unlike in text(). The finite
// check follows the conversion to float, so a number too large for a float is refused too.
float number(const json::Item* obj, const char* key, float def) {
    const json::Item* item = json::getItem(obj, key);
    if (!item) return def;
    if (!isNumber(item)) failWith(std::string("\"") + key + "\" is not a number");
    const float value = float(item->valueFloat);
    if (!std::isfinite(value)) failWith(std::string("\"") + key + "\" is out of range");
    return value;
}

// An explicit null counts as absent, so an attachment key can say "name": null to show nothing.
std::string text(const json::Item* obj, const char* key, const std::string& def) {
    const json::Item* item = json::getItem(obj, key);
    if (!item || item->type == json::Type::Null) return def;
    if (item->type != json::Type::String) failWith(std::string("\"") + key + "\" is not a string");
    return item->valueString;
}

// An integer member, saturated to int.
int integer(const json::Item* obj, const char* key, int def) {
    const json::Item* item = json::getItem(obj, key);
    if (!item) return def;
    if (!isNumber(item)) failWith(std::string("\"") + key + "\" is not a number");
    return item->valueInt;
}

// Returns null for an absent member, so callers must test the result; a member that is present but
// of another type, null included, ends the read.
const json::Item* member(const json::Item* obj, const char* key, json::Type type) {
    const json::Item* item = json::getItem(obj, key);
    if (item && item->type != type) failWith(std::string("\"") + key + "\" has the wrong type");
    return item;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "rrggbbaa" (or "rrggbb", opaque).
Color4F color(const json::Item* obj, const char* key, Color4F def) {
    const std::string hex = text(obj, key, "");
    // An empty string is treated like an absent member, not as a bad colour.
    if (hex.empty()) return def;
    if (hex.size() != 8 && hex.size() != 6) failWith("bad colour \"" + hex + "\"");
    // Alpha starts at 1 and keeps that value when there are just six digits. "ff8000" gives
    // 255/255 = 1, 128/255 = about 0.502, 0 and alpha 1.
    float channels[4] = {1, 1, 1, 1};
    // Steps by two digits; the length check above makes the size even, so hex[i + 1] stays inside
    // the string.
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) failWith("bad colour \"" + hex + "\"");
        channels[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return Color4F(channels[0], channels[1], channels[2], channels[3]);
}

// Accepts the curve in three forms: a name, an array of four numbers, or a number with its
// companions "c2" to "c4" beside it in the key. Without a "curve" member, or with "linear", the
// curve keeps its default state.
Curve readCurve(const json::Item* key) {
    Curve curve;
    const json::Item* item = json::getItem(key, "curve");
    if (!item) return curve;
    float c[4] = {0, 0, 1, 1};
    if (item->type == json::Type::String) {
        if (item->valueString == "stepped") curve.type = Curve::Stepped;
        else if (item->valueString != "linear") failWith("unknown curve \"" + item->valueString + "\"");
        return curve;
    }
    if (item->type == json::Type::Array) {
        // The size test also guards c[i] below, which has room for four values.
        if (item->size != 4) failWith("a Bezier curve needs four numbers");
        int i = 0;
        for (const json::Item* v = item->child; v; v = v->next, ++i) {
            if (!isNumber(v) || !std::isfinite(v->valueFloat)) failWith("bad curve number");
            c[i] = float(v->valueFloat);
        }
    } else if (isNumber(item)) {
        // In this form "curve" holds the first number itself and the others may be left out:
        // {"curve": 0.25, "c3": 0.75} gives 0.25, 0, 0.75, 1.
        c[0] = float(item->valueFloat);
        c[1] = number(key, "c2", 0);
        c[2] = number(key, "c3", 1);
        c[3] = number(key, "c4", 1);
        if (!std::isfinite(c[0])) failWith("bad curve number");
    } else {
        failWith("bad curve");
    }
    curve.type = Curve::Bezier;
    // The x values run along time, and holding them within 0 to 1 keeps the curve from turning
    // back, so one time has one value. The y values stay free, which lets a curve overshoot:
    // [0.25, -0.5, 1.2, 1.5] is stored as 0.25, -0.5, 1, 1.5.
    curve.cx1 = std::fmin(std::fmax(c[0], 0.0f), 1.0f);
    curve.cy1 = c[1];
    curve.cx2 = std::fmin(std::fmax(c[2], 0.0f), 1.0f);
    curve.cy2 = c[3];
    return curve;
}

// Checks one key and returns its time, which the caller passes back as `previous` for the next.
// Equal times pass, so 0, 0.5, 0.5 is fine, while 0.5 followed by 0.2 fails. A key without "time"
// counts as 0, so it can't follow a later one.
float keyTime(const json::Item* key, float previous) {
    if (!key || key->type != json::Type::Object) failWith("a key is not an object");
    const float time = number(key, "time", 0);
    if (time < 0 || time < previous) failWith("key times must ascend from 0");
    return time;
}

// Turns one parsed document into one SkeletonData. The model grows in `_data`, where later stages
// look up the names that earlier stages stored, and read() hands it over at the end.
class Reader {
public:
    Reader(AttachmentLoader* loader, float scale) : _loader(loader), _scale(scale) {}

    std::unique_ptr<SkeletonData> read(const json::Item* root) {
        if (!root || root->type != json::Type::Object) failWith("the document is not an object");
        _data = std::make_unique<SkeletonData>();
        if (const json::Item* skeleton = member(root, "skeleton", json::Type::Object)) {
            _data->width = number(skeleton, "width", 0);
            _data->height = number(skeleton, "height", 0);
        }
        // The order matters: slots look up bones, skins look up slots, and animations look up
        // bones, slots and events. An earlier place for a stage would make valid names fail as not
        // found.
        readBones(member(root, "bones", json::Type::Array));
        readSlots(member(root, "slots", json::Type::Array));
        // Fetched without a type check because skins may be an object or an array; readSkins sorts
        // that out.
        readSkins(json::getItem(root, "skins"));
        readEvents(member(root, "events", json::Type::Object));
        if (const json::Item* animations = member(root, "animations", json::Type::Object)) {
            for (const json::Item* a = animations->child; a; a = a->next) readAnimation(a);
        }
        // `_data` is a member, not a local, so it needs an explicit move to leave the reader.
        return std::move(_data);
    }

private:
    void readBones(const json::Item* bones) {
        if (!bones || bones->size == 0) failWith("the skeleton has no bones");
        for (const json::Item* b = bones->child; b; b = b->next) {
            if (b->type != json::Type::Object) failWith("a bone is not an object");
            auto bone = std::make_unique<BoneData>();
            // The index is the position the bone will take in `bones`, as it is pushed at the end
            // of this pass.
            bone->index = int(_data->bones.size());
            bone->name = text(b, "name", "");
            if (bone->name.empty()) failWith("a bone has no name");
            // Names must be unique because later references go by name and the search stops at the
            // first match.
            if (_data->findBone(bone->name)) failWith("bone \"" + bone->name + "\" is defined twice");
            const std::string parent = text(b, "parent", "");
            if (!parent.empty()) {
                // Searches just the bones read so far. A parent listed after its child is
                // therefore refused, which keeps parents before children and rules out loops, a
                // bone being its own parent included. The pointer survives growth of the vector,
                // since each bone has its own heap object.
                bone->parent = _data->findBone(parent);
                if (!bone->parent) failWith("parent bone \"" + parent + "\" not found");
            }
            // Lengths and positions take the load scale, while angles, scale factors and shear do
            // not. At scale 0.5, an x of 40 becomes 20 and a rotation of 40 stays 40.
            bone->length = number(b, "length", 0) * _scale;
            bone->x = number(b, "x", 0) * _scale;
            bone->y = number(b, "y", 0) * _scale;
            bone->rotation = number(b, "rotation", 0);
            bone->scaleX = number(b, "scaleX", 1);
            bone->scaleY = number(b, "scaleY", 1);
            bone->shearX = number(b, "shearX", 0);
            bone->shearY = number(b, "shearY", 0);
            // Another transform name is not an error; the bone keeps the Normal mode.
            if (text(b, "transform", "normal") == "onlyTranslation") {
                bone->transformMode = TransformMode::OnlyTranslation;
            }
            _data->bones.push_back(std::move(bone));
        }
    }

    void readSlots(const json::Item* slots) {
        if (!slots) return;
        for (const json::Item* s = slots->child; s; s = s->next) {
            if (s->type != json::Type::Object) failWith("a slot is not an object");
            auto slot = std::make_unique<SlotData>();
            slot->index = int(_data->slots.size());
            slot->name = text(s, "name", "");
            if (slot->name.empty()) failWith("a slot has no name");
            if (_data->findSlot(slot->name)) failWith("slot \"" + slot->name + "\" is defined twice");
            const std::string bone = text(s, "bone", "");
            // A slot must have a bone. If "bone" is absent the search is for "", which cannot
            // match because readBones refuses empty names.
            slot->bone = _data->findBone(bone);
            if (!slot->bone) failWith("bone \"" + bone + "\" of slot \"" + slot->name + "\" not found");
            slot->color = color(s, "color", Color4F(1, 1, 1, 1));
            slot->attachmentName = text(s, "attachment", "");
            const std::string blend = text(s, "blend", "normal");
            // Other blend names are accepted and leave the slot at Normal.
            if (blend == "additive") slot->blendMode = BlendMode::Additive;
            _data->slots.push_back(std::move(slot));
        }
    }

    // Skins as an object of skin name -> slots, or an array of
    // {"name", "attachments"}.
    void readSkins(const json::Item* skins) {
        if (!skins) return;
        // In the object form the member's key is the skin's name and its value maps slots to
        // attachments directly. In the array form both are members of the entry.
        if (skins->type == json::Type::Object) {
            for (const json::Item* s = skins->child; s; s = s->next) readSkin(s->name, s);
        } else if (skins->type == json::Type::Array) {
            for (const json::Item* s = skins->child; s; s = s->next) {
                if (s->type != json::Type::Object) failWith("a skin is not an object");
                readSkin(text(s, "name", ""), member(s, "attachments", json::Type::Object));
            }
        } else {
            failWith("\"skins\" has the wrong type");
        }
    }

    // `slots` may be null, when an array entry has no "attachments"; the skin is then made empty.
    void readSkin(const std::string& name, const json::Item* slots) {
        if (name.empty()) failWith("a skin has no name");
        if (_data->findSkin(name)) failWith("skin \"" + name + "\" is defined twice");
        auto skin = std::make_unique<Skin>(name);
        if (slots && slots->type != json::Type::Object) failWith("skin \"" + name + "\" is not an object");
        for (const json::Item* s = slots ? slots->child : nullptr; s; s = s->next) {
            const int slotIndex = _data->findSlotIndex(s->name);
            if (slotIndex < 0) failWith("slot \"" + s->name + "\" of skin \"" + name + "\" not found");
            if (s->type != json::Type::Object) failWith("skin slot \"" + s->name + "\" is not an object");
            for (const json::Item* a = s->child; a; a = a->next) {
                // A null result means a type this reader does not support. It is skipped and the
                // rest of the skin still loads, whereas a failure inside readAttachment throws.
                if (auto attachment = readAttachment(*skin, a)) {
                    // Must come before addAttachment, which takes the attachment away from this
                    // pointer.
                    _loader->configureAttachment(attachment.get());
                    skin->addAttachment(slotIndex, a->name, std::move(attachment));
                }
            }
        }
        // The raw pointer is taken before the move on the next line empties `skin`. The object
        // stays at the same address, now owned by `skins`.
        if (name == "default") _data->defaultSkin = skin.get();
        _data->skins.push_back(std::move(skin));
    }

    // Makes one attachment through the loader and fills it from the JSON. Returns null for an
    // unsupported type and throws for bad data or when the loader makes nothing.
    std::unique_ptr<Attachment> readAttachment(const Skin& skin, const json::Item* a) {
        if (a->type != json::Type::Object) failWith("attachment \"" + a->name + "\" is not an object");
        const std::string type = text(a, "type", "region");
        const std::string shown = text(a, "name", a->name);
        if (type == "region") {
            // The image path falls back in steps: "path", then "name", then the key in the skin. A
            // key "head" with the name "head-blue" and no path asks the loader for "head-blue",
            // yet the skin stores the attachment as "head".
            const std::string path = text(a, "path", shown);
            auto region = _loader->newRegionAttachment(&skin, a->name, path);
            // The loader's own error text is preferred; the general one serves when it left none.
            if (!region) failWith(_loader->getError().empty() ? "region " + path + " not made" : _loader->getError());
            region->x = number(a, "x", 0) * _scale;
            region->y = number(a, "y", 0) * _scale;
            region->scaleX = number(a, "scaleX", 1);
            region->scaleY = number(a, "scaleY", 1);
            region->rotation = number(a, "rotation", 0);
            // The default of 32 is scaled like a given size, so at scale 0.5 a region without a
            // width is 16 wide.
            region->width = number(a, "width", 32) * _scale;
            region->height = number(a, "height", 32) * _scale;
            region->color = color(a, "color", Color4F(1, 1, 1, 1));
            return region;
        }
        if (type == "boundingbox") {
            auto box = _loader->newBoundingBoxAttachment(&skin, a->name);
            if (!box) failWith(_loader->getError().empty() ? "bounding box not made" : _loader->getError());
            const json::Item* vertices = member(a, "vertices", json::Type::Array);
            const int count = vertices ? vertices->size : 0;
            // An absent "vertexCount" is taken as half the list, so a plain list passes. Eight
            // numbers with a count of 4 match, 4 * 2 = 8; twenty numbers with a count of 4 do not,
            // which is how weighted vertices are caught.
            const float vertexCount = number(a, "vertexCount", float(count / 2));
            if (count % 2 != 0 || vertexCount * 2 != float(count)) {
                failWith("bounding box \"" + a->name + "\": weighted or odd vertices are not supported");
            }
            for (const json::Item* v = vertices ? vertices->child : nullptr; v; v = v->next) {
                if (!isNumber(v) || !std::isfinite(v->valueFloat)) failWith("bad bounding box vertex");
                box->vertices.push_back(float(v->valueFloat) * _scale);
            }
            return box;
        }
        return nullptr; // meshes, paths, points and clipping are not drawn by this runtime
    }

    void readEvents(const json::Item* events) {
        if (!events) return;
        for (const json::Item* e = events->child; e; e = e->next) {
            if (e->type != json::Type::Object) failWith("event \"" + e->name + "\" is not an object");
            // Animation keys find events by name, so a second event of the same name could never
            // be reached.
            if (_data->findEvent(e->name)) failWith("event \"" + e->name + "\" is defined twice");
            auto event = std::make_unique<EventData>();
            event->name = e->name;
            // These values are also the defaults for animation keys that leave out their own.
            event->intValue = integer(e, "int", 0);
            event->floatValue = number(e, "float", 0);
            event->stringValue = text(e, "string", "");
            _data->events.push_back(std::move(event));
        }
    }

    // A curve timeline of `target`: per key its time, its values (read by
    // `values` into the key's four) and its curve.
    template <class T, class ReadValues>
    std::unique_ptr<T> curveKeys(const json::Item* keys, int target, const ReadValues& values) {
        // Shared by the bone and colour timelines; T must have a `target` and a list of
        // CurveTimeline::Key. `target` is a bone or slot index, depending on the caller.
        auto timeline = std::make_unique<T>();
        timeline->target = target;
        float previous = 0;
        for (const json::Item* k = keys->child; k; k = k->next) {
            CurveTimeline::Key key;
            // One assignment feeds both the key and the check on the next key, so the times in the
            // list never go down.
            key.time = previous = keyTime(k, previous);
            values(k, key.values);
            key.curve = readCurve(k);
            timeline->keys.push_back(key);
        }
        return timeline;
    }

    // A bone timeline: one or two numbers per key (`def` when absent), scaled.
    template <class T>
    std::unique_ptr<T> boneKeys(const json::Item* keys, int bone, const char* first, const char* second, float def,
                                float scale) {
        // Capturing by reference is fine because curveKeys calls the lambda before it returns and
        // does not keep it. With a null `second`, one value per key is written.
        return curveKeys<T>(keys, bone, [&](const json::Item* k, float* values) {
            values[0] = number(k, first, def) * scale;
            if (second) values[1] = number(k, second, def) * scale;
        });
    }

    // Gathers the timelines in a local list first, since the Animation needs its duration when it
    // is constructed. Names that match no bone, slot or event end the read.
    void readAnimation(const json::Item* a) {
        if (a->type != json::Type::Object) failWith("animation \"" + a->name + "\" is not an object");
        if (_data->findAnimation(a->name)) failWith("animation \"" + a->name + "\" is defined twice");
        std::vector<std::unique_ptr<Timeline>> timelines;
        if (const json::Item* bones = member(a, "bones", json::Type::Object)) {
            for (const json::Item* b = bones->child; b; b = b->next) {
                const int bone = _data->findBoneIndex(b->name);
                if (bone < 0) failWith("animated bone \"" + b->name + "\" not found");
                if (b->type != json::Type::Object) failWith("bone keys are not an object");
                for (const json::Item* t = b->child; t; t = t->next) {
                    if (t->type != json::Type::Array) failWith("timeline \"" + t->name + "\" is not an array");
                    if (t->name == "rotate") {
                        // "angle" in the common layout, "value" in later ones.
                        const char* key = json::getItem(t->child, "value") ? "value" : "angle";
                        // The layout is judged from the first key and used for the whole timeline.
                        timelines.push_back(boneKeys<RotateTimeline>(t, bone, key, nullptr, 0, 1));
                    } else if (t->name == "translate") {
                        // Offsets are lengths, so this is the one bone timeline that takes the
                        // load scale. At scale 0.5, an x of 10 is stored as 5.
                        timelines.push_back(boneKeys<TranslateTimeline>(t, bone, "x", "y", 0, _scale));
                    } else if (t->name == "scale") {
                        // A missing axis defaults to 1 here, not 0, so a key that gives just "x"
                        // leaves the y factor neutral.
                        timelines.push_back(boneKeys<ScaleTimeline>(t, bone, "x", "y", 1, 1));
                    } else if (t->name == "shear") {
                        timelines.push_back(boneKeys<ShearTimeline>(t, bone, "x", "y", 0, 1));
                    }
                }
            }
        }
        if (const json::Item* slots = member(a, "slots", json::Type::Object)) {
            for (const json::Item* s = slots->child; s; s = s->next) {
                const int slot = _data->findSlotIndex(s->name);
                if (slot < 0) failWith("animated slot \"" + s->name + "\" not found");
                if (s->type != json::Type::Object) failWith("slot keys are not an object");
                for (const json::Item* t = s->child; t; t = t->next) {
                    if (t->type != json::Type::Array) failWith("timeline \"" + t->name + "\" is not an array");
                    // Other slot timelines are passed over without an error, as are unknown bone
                    // timelines above, though they must still be arrays.
                    if (t->name == "color") timelines.push_back(colorKeys(t, slot));
                    else if (t->name == "attachment") timelines.push_back(attachmentKeys(t, slot));
                }
            }
        }
        // Events belong to the animation as a whole, so they share one timeline with no bone or
        // slot index.
        if (const json::Item* events = member(a, "events", json::Type::Array)) {
            auto timeline = std::make_unique<EventTimeline>();
            float previous = 0;
            for (const json::Item* k = events->child; k; k = k->next) {
                Event event;
                event.time = previous = keyTime(k, previous);
                const std::string name = text(k, "name", "");
                // Points into the model's own event list, whose entries are separate heap objects
                // that outlast the reader.
                event.data = _data->findEvent(name);
                if (!event.data) failWith("event \"" + name + "\" not found");
                // A key overrides the event's values one by one. If the event has int 3 and float
                // 0.5, a key with just "int": 7 gets 7 and 0.5.
                event.intValue = integer(k, "int", event.data->intValue);
                event.floatValue = number(k, "float", event.data->floatValue);
                event.stringValue = text(k, "string", event.data->stringValue);
                timeline->keys.push_back(std::move(event));
            }
            timelines.push_back(std::move(timeline));
        }
        float duration = 0;
        // The animation lasts as long as its longest timeline: 0.5 and 1.25 give 1.25, and no
        // timelines give 0. This must run before the next loop moves the timelines away.
        for (const auto& t : timelines) duration = std::fmax(duration, t->getDuration());
        auto animation = std::make_unique<Animation>(a->name, duration);
        for (auto& t : timelines) animation->addTimeline(std::move(t));
        _data->animations.push_back(std::move(animation));
    }

    std::unique_ptr<Timeline> colorKeys(const json::Item* keys, int slot) {
        return curveKeys<ColorTimeline>(keys, slot, [](const json::Item* k, float* values) {
            // A key without a colour means opaque white, not the slot's setup colour.
            const Color4F c = color(k, "color", Color4F(1, 1, 1, 1));
            values[0] = c.r;
            values[1] = c.g;
            values[2] = c.b;
            values[3] = c.a;
        });
    }

    // Builds its keys without curveKeys because a switch of attachment has a name but no curve or
    // numbers to blend. The rule on key times is the same.
    std::unique_ptr<Timeline> attachmentKeys(const json::Item* keys, int slot) {
        auto timeline = std::make_unique<AttachmentTimeline>();
        timeline->slot = slot;
        float previous = 0;
        for (const json::Item* k = keys->child; k; k = k->next) {
            AttachmentTimeline::Key key;
            key.time = previous = keyTime(k, previous);
            // A missing or null name gives "", the same mark SlotData uses for no attachment.
            key.name = text(k, "name", "");
            timeline->keys.push_back(std::move(key));
        }
        return timeline;
    }

    // Not owned; the loader must stay alive until read() returns.
    AttachmentLoader* _loader;
    float _scale;
    std::unique_ptr<SkeletonData> _data;
};

} // namespace

// Resolves the path and passes the file's text to readSkeletonData, which sets the error for what
// goes wrong after that.
std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty()) {
        _error = "skeleton file not found: " + path;
        return nullptr;
    }
    return readSkeletonData(files->getStringFromFile(full));
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonData(std::string_view text) {
    // Drops the text of an earlier failure, so after a successful read the error is empty.
    _error.clear();
    if (!_loader) {
        _error = "no attachment loader";
        return nullptr;
    }
    json::Error parseError;
    json::Tree root = json::parse(text, &parseError);
    if (!root) {
        _error = "JSON: " + parseError.message + " at " + std::to_string(parseError.offset);
        return nullptr;
    }
    try {
        // The parsed tree lives until this function returns, and the model copies its strings from
        // it, so freeing the tree does no harm.
        return Reader(_loader, _scale).read(root.get());
    } catch (const ReadError& e) {
        // A failed read lands in one of these two handlers and goes on to return null; other
        // exception types pass through to the caller.
        _error = e.what();
    } catch (const std::bad_alloc&) {
        _error = "out of memory";
    }
    return nullptr;
}

} // namespace engine::skeleton
