/*
 * Turns skeleton JSON text and a ready atlas into one SkeletonData, with bone, slot and region
 * names resolved to indices or pointers. SkeletonJson::read checks its arguments, parses the text
 * and runs the Reader's passes in a fixed order: header, bones, slots, skins, animations. The
 * order matters because slots look up bones, skins look up slots, and animations look up both. The
 * passes share the Reader's scale and error text, and a false return stops the chain. On failure
 * the partly filled data is dropped and only the error text reaches the caller.
 */
#include "platform/skeleton/SkeletonJson.h"

#include "platform/base/Json.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace skel {

namespace {

using Value = rapidjson::Value;

// Reading stops at the first fault; every helper reports through this.
struct Reader
{
    // Empty means no fault so far. readAnimation tests this directly, so a helper must not write
    // here unless the read is to fail.
    std::string error;
    // Applied to positions and sizes as they are read, but not to angles or to the scaleX and
    // scaleY factors, which are relative already.
    float scale = 1.f;

    // Returns false so that callers can write "return fail(...)". The first message is kept,
    // because it names the actual cause and later ones would only be consequences.
    bool fail(const std::string& what)
    {
        if (error.empty())
            error = what;
        return false;
    }

    // Says where a fault found further down was.
    bool context(const std::string& where)
    {
        // Messages grow from the inside out: "'x' is not a number" becomes "bone 'arm': 'x' is not
        // a number". Call it only after a helper has failed, or the text after the colon is empty.
        error = where + ": " + error;
        return false;
    }

    // An absent or null member is not a fault and yields def. out is written before any check, so
    // it holds def after a failure too.
    bool number(const Value& obj, const char* key, float def, float& out)
    {
        out = def;
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd() || it->value.IsNull())
            return true;
        if (!it->value.IsNumber())
            return fail(std::string("'") + key + "' is not a number");
        double v = it->value.GetDouble();
        // The range is tested on the double, before narrowing to float. The limit also leaves
        // ample room for the later multiplication by an ordinary scale.
        if (!std::isfinite(v) || std::fabs(v) > 1e9)
            return fail(std::string("'") + key + "' is out of range");
        out = float(v);
        return true;
    }

    // Leaves out untouched when the member is absent or null, so a caller can preset a default, as
    // readAttachment does with "region". A required member must be present, but an empty string
    // still passes.
    bool string(const Value& obj, const char* key, std::string& out, bool required)
    {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd() || it->value.IsNull()) {
            if (required)
                return fail(std::string("missing '") + key + "'");
            return true;
        }
        if (!it->value.IsString())
            return fail(std::string("'") + key + "' is not a string");
        out.assign(it->value.GetString(), it->value.GetStringLength());
        return true;
    }

    // "rrggbbaa" or "rrggbb".
    bool color(const Value& obj, const char* key, Rgba& out)
    {
        std::string hex;
        if (!string(obj, key, hex, false))
            return false;
        // No colour given: out keeps the value it came with, which is opaque white for a fresh
        // Rgba.
        if (hex.empty())
            return true;
        if (hex.size() != 8 && hex.size() != 6)
            return fail("bad colour '" + hex + "'");
        // Alpha starts at 1 because the six-digit form never reaches c[3]. For example "ff8000"
        // gives 255, 128 and 0, so 1, about 0.502 and 0, with alpha 1.
        float c[4] = {1.f, 1.f, 1.f, 1.f};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            int v = 0;
            for (int k = 0; k < 2; ++k) {
                char ch = hex[i * 2 + k];
                int d = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
                if (d < 0)
                    return fail("bad colour '" + hex + "'");
                v = v * 16 + d;
            }
            c[i] = v / 255.f;
        }
        // Assigned only after all digits have passed, so a bad string never leaves a half-changed
        // colour.
        out = Rgba{c[0], c[1], c[2], c[3]};
        return true;
    }

    // The header is optional; without it width and height stay 0.
    bool readSkeleton(const Value& root, SkeletonData& data)
    {
        auto it = root.FindMember("skeleton");
        if (it == root.MemberEnd())
            return true;
        if (!it->value.IsObject())
            return fail("'skeleton' is not an object");
        if (!number(it->value, "width", 0.f, data.width) || !number(it->value, "height", 0.f, data.height))
            return false;
        data.width *= scale;
        data.height *= scale;
        return true;
    }

    // The bone list is the one section that must exist. A parent is looked up among the bones
    // already stored, so it has to come earlier in the file. That gives the order BoneData::parent
    // promises and rules out cycles, letting a single forward pass over the list meet parents
    // before children.
    bool readBones(const Value& root, SkeletonData& data)
    {
        auto it = root.FindMember("bones");
        if (it == root.MemberEnd() || !it->value.IsArray())
            return fail("missing bone list");
        for (const Value& b : it->value.GetArray()) {
            if (!b.IsObject())
                return fail("a bone is not an object");
            BoneData bone;
            std::string parent;
            if (!string(b, "name", bone.name, true) || !string(b, "parent", parent, false))
                return false;
            // Names are the keys for parents, slots and timelines, and findBone returns the first
            // match, so a second bone of the same name could never be reached.
            if (data.findBone(bone.name) >= 0)
                return fail("bone '" + bone.name + "' is defined twice");
            // No parent, or an empty one, leaves the index at -1 and makes a root. More than one
            // root is accepted.
            if (!parent.empty()) {
                bone.parent = data.findBone(parent);
                if (bone.parent < 0)
                    return fail("bone '" + bone.name + "' has unknown parent '" + parent + "'");
            }
            if (!number(b, "length", 0.f, bone.length) || !number(b, "x", 0.f, bone.x) ||
                !number(b, "y", 0.f, bone.y) || !number(b, "rotation", 0.f, bone.rotation) ||
                !number(b, "scaleX", 1.f, bone.scaleX) || !number(b, "scaleY", 1.f, bone.scaleY))
                return context("bone '" + bone.name + "'");
            bone.length *= scale;
            bone.x *= scale;
            bone.y *= scale;
            data.bones.push_back(bone);
        }
        return true;
    }

    // Slots may be missing altogether. File order is kept, and the position in data.slots becomes
    // the index that skins and attachment timelines store. The setup attachment stays a name and
    // is not checked against the skins, which are read later.
    bool readSlots(const Value& root, SkeletonData& data)
    {
        auto it = root.FindMember("slots");
        if (it == root.MemberEnd())
            return true;
        if (!it->value.IsArray())
            return fail("'slots' is not a list");
        for (const Value& s : it->value.GetArray()) {
            if (!s.IsObject())
                return fail("a slot is not an object");
            SlotData slot;
            std::string bone, blend;
            if (!string(s, "name", slot.name, true) || !string(s, "bone", bone, true) ||
                !string(s, "attachment", slot.attachment, false) || !color(s, "color", slot.color) ||
                !string(s, "blend", blend, false))
                return false;
            if (data.findSlot(slot.name) >= 0)
                return fail("slot '" + slot.name + "' is defined twice");
            slot.bone = data.findBone(bone);
            if (slot.bone < 0)
                return fail("slot '" + slot.name + "' has unknown bone '" + bone + "'");
            // An absent, "normal" or unknown blend name falls through and keeps NORMAL.
            if (blend == "additive")
                slot.blend = SlotBlend::ADDITIVE;
            else if (blend == "multiply")
                slot.blend = SlotBlend::MULTIPLY;
            else if (blend == "screen")
                slot.blend = SlotBlend::SCREEN;
            data.slots.push_back(slot);
        }
        return true;
    }

    bool readAttachment(const std::string& name, const Value& a, int slot, const Atlas& atlas, Skin& skin)
    {
        if (!a.IsObject())
            return fail("attachment '" + name + "' is not an object");
        // The default survives when the member is absent, because string() then leaves it alone.
        std::string type = "region";
        if (!string(a, "type", type, false))
            return false;
        if (type != "region")
            return true; // meshes, boxes, paths: we draw regions only
        // The map key is what slots and timelines name; "name" and "path"
        // may point it at another picture.
        RegionAttachment r;
        r.name = name;
        std::string alias, path;
        if (!string(a, "name", alias, false) || !string(a, "path", path, false))
            return false;
        // The order is path, then name, then the map key. With key "hand", name "hand-open" and no
        // path, the atlas is asked for "hand-open" while slots and timelines still say "hand".
        r.path = !path.empty() ? path : !alias.empty() ? alias : name;
        if (!number(a, "x", 0.f, r.x) || !number(a, "y", 0.f, r.y) || !number(a, "rotation", 0.f, r.rotation) ||
            !number(a, "scaleX", 1.f, r.scaleX) || !number(a, "scaleY", 1.f, r.scaleY) ||
            !number(a, "width", 32.f, r.width) || !number(a, "height", 32.f, r.height) || !color(a, "color", r.color))
            return context("attachment '" + name + "'");
        // The scale is applied after the defaults, so an attachment without a width ends up 32 *
        // scale units wide. Rotation and the scale factors stay as read.
        r.x *= scale;
        r.y *= scale;
        r.width *= scale;
        r.height *= scale;
        // The attachment keeps this pointer, so the atlas must live as long as the skin does; both
        // belong to the same SkeletonData.
        r.region = atlas.findRegion(r.path);
        if (!r.region)
            return fail("region '" + r.path + "' of attachment '" + name + "' is not in the atlas");
        // If the same slot and name turn up again within a skin, the later entry replaces the
        // earlier one.
        skin.attachments[{slot, name}] = r;
        return true;
    }

    // {slot name: {attachment name: attachment}}
    bool readSkinSlots(const Value& slots, SkeletonData& data, Skin& skin)
    {
        if (!slots.IsObject())
            return fail("skin '" + skin.name + "' is not an object");
        // Works on both skin layouts, since readSkins passes in just the slot map. It needs
        // data.slots to be filled and data.atlas to be set.
        for (auto& s : slots.GetObject()) {
            std::string slotName(s.name.GetString(), s.name.GetStringLength());
            int slot = data.findSlot(slotName);
            if (slot < 0)
                return fail("skin '" + skin.name + "' names unknown slot '" + slotName + "'");
            if (!s.value.IsObject())
                return fail("skin '" + skin.name + "': slot '" + slotName + "' is not an object");
            for (auto& a : s.value.GetObject()) {
                std::string name(a.name.GetString(), a.name.GetStringLength());
                if (!readAttachment(name, a.value, slot, *data.atlas, skin))
                    return false;
            }
        }
        return true;
    }

    // Accepts two layouts: an object mapping skin names to slot maps, or a list of objects each
    // with a "name" and an "attachments" slot map. A skin is added to data only after its whole
    // content has been read.
    bool readSkins(const Value& root, SkeletonData& data)
    {
        auto it = root.FindMember("skins");
        if (it == root.MemberEnd())
            return true;
        if (it->value.IsObject()) {
            for (auto& m : it->value.GetObject()) {
                Skin skin;
                skin.name.assign(m.name.GetString(), m.name.GetStringLength());
                if (!readSkinSlots(m.value, data, skin))
                    return false;
                data.skins.push_back(std::move(skin));
            }
        } else if (it->value.IsArray()) {
            for (const Value& m : it->value.GetArray()) {
                if (!m.IsObject())
                    return fail("a skin is not an object");
                Skin skin;
                if (!string(m, "name", skin.name, true))
                    return false;
                // A listed skin without attachments is valid and is stored empty, so it can still
                // be found by name.
                auto at = m.FindMember("attachments");
                if (at != m.MemberEnd() && !readSkinSlots(at->value, data, skin))
                    return false;
                data.skins.push_back(std::move(skin));
            }
        } else {
            return fail("'skins' is neither an object nor a list");
        }
        // Indices are settled only now, with the list complete. Without a skin called "default",
        // defaultSkin stays -1.
        for (size_t i = 0; i < data.skins.size(); ++i)
            if (data.skins[i].name == "default")
                data.defaultSkin = int(i);
        return true;
    }

    // Fills the easing from this key to the next. The member may be absent, a string, a list of
    // four numbers, or a number whose other three values sit beside it in "c2", "c3" and "c4". c
    // must arrive as a fresh Curve, since the linear cases return without writing to it.
    bool readCurve(const Value& key, Curve& c)
    {
        auto it = key.FindMember("curve");
        if (it == key.MemberEnd() || it->value.IsNull())
            return true;
        const Value& v = it->value;
        if (v.IsString()) {
            std::string s(v.GetString(), v.GetStringLength());
            if (s == "stepped")
                c.type = Curve::STEPPED;
            return true; // "linear" and anything else: linear
        }
        // Control points at (0,0) and (1,1) are the fallback, matching the defaults given for c2
        // to c4 below.
        float p[4] = {0.f, 0.f, 1.f, 1.f};
        if (v.IsArray()) {
            // the older layout: [cx1, cy1, cx2, cy2]; longer lists come from
            // newer exports with their own curve layout, read as linear
            if (v.Size() != 4)
                return true;
            for (rapidjson::SizeType i = 0; i < 4; ++i) {
                if (!v[i].IsNumber() || !std::isfinite(v[i].GetDouble()))
                    return fail("bad curve");
                p[i] = float(v[i].GetDouble());
            }
        } else if (v.IsNumber()) {
            // Here "curve" itself is cx1. For example "curve": 0.25 with "c3": 0.75 gives the
            // control points (0.25, 0) and (0.75, 1), a slow start and a slow end.
            p[0] = float(v.GetDouble());
            if (!number(key, "c2", 0.f, p[1]) || !number(key, "c3", 1.f, p[2]) || !number(key, "c4", 1.f, p[3]))
                return false;
        } else {
            return fail("bad curve");
        }
        c.type = Curve::BEZIER;
        // Both x values are held to 0..1 so that the curve's x never runs backwards, which the
        // bisection in Curve::apply depends on. The y values are left free, so an easing may
        // overshoot: an eased fraction above 1 goes past the next key's value.
        c.cx1 = std::min(1.f, std::max(0.f, p[0]));
        c.cy1 = p[1];
        c.cx2 = std::min(1.f, std::max(0.f, p[2]));
        c.cy2 = p[3];
        return true;
    }

    // Appends one key time and stretches the animation's duration to cover it. A key without
    // "time" is at 0.
    bool keyTime(const Value& key, std::vector<float>& times, float& duration)
    {
        float t = 0.f;
        if (!number(key, "time", 0.f, t))
            return false;
        // Equal times are allowed, so 0, 0.5, 0.5 passes and 0, 0.5, 0.4 fails. Whoever searches
        // the times can therefore count on ascending order, but not on a nonzero gap between keys.
        if (t < 0.f || (!times.empty() && t < times.back()))
            return fail("key times go backwards");
        times.push_back(t);
        duration = std::max(duration, t);
        return true;
    }

    // Builds one timeline whose times, x, y and curves run in parallel, one entry per key. Each
    // turn of the loop must append to all four; a fault midway returns before the local timeline
    // is stored, so uneven vectors never get out.
    bool readBoneTimeline(const Value& keys, BoneTimeline::Kind kind, int bone, Animation& anim)
    {
        if (!keys.IsArray())
            return fail("a bone timeline is not a list");
        BoneTimeline tl;
        tl.kind = kind;
        tl.bone = bone;
        // A missing component means no change: factor 1 for scale, offset 0 for translate.
        float def = kind == BoneTimeline::SCALE ? 1.f : 0.f;
        for (const Value& k : keys.GetArray()) {
            if (!k.IsObject())
                return fail("a key is not an object");
            if (!keyTime(k, tl.times, anim.duration))
                return false;
            float x = def, y = def;
            if (kind == BoneTimeline::ROTATE) {
                if (!number(k, "angle", 0.f, x))
                    return false;
                // Two names are accepted for the angle. "value" is consulted only when "angle" is
                // absent, so "angle" wins if both are there.
                if (!k.HasMember("angle") && !number(k, "value", 0.f, x))
                    return false;
            } else {
                if (!number(k, "x", def, x) || !number(k, "y", def, y))
                    return false;
                // Translations are distances and follow the skeleton's scale. Scale keys are plain
                // factors and must not be multiplied again.
                if (kind == BoneTimeline::TRANSLATE) {
                    x *= scale;
                    y *= scale;
                }
            }
            Curve c;
            if (!readCurve(k, c))
                return false;
            // For ROTATE, y holds just the default 0, to keep the vectors the same length.
            tl.x.push_back(x);
            tl.y.push_back(y);
            tl.curves.push_back(c);
        }
        // An empty key list is dropped, so a stored timeline has at least one key.
        if (!tl.times.empty())
            anim.bones.push_back(std::move(tl));
        return true;
    }

    // Collects everything in a local Animation and adds it to data at the very end. Bone and slot
    // names must resolve even when the timelines under them are of a kind that is skipped.
    bool readAnimation(const std::string& name, const Value& a, SkeletonData& data)
    {
        if (!a.IsObject())
            return fail("animation '" + name + "' is not an object");
        Animation anim;
        anim.name = name;
        auto bones = a.FindMember("bones");
        if (bones != a.MemberEnd()) {
            if (!bones->value.IsObject())
                return fail("animation '" + name + "': 'bones' is not an object");
            for (auto& b : bones->value.GetObject()) {
                std::string boneName(b.name.GetString(), b.name.GetStringLength());
                int bone = data.findBone(boneName);
                if (bone < 0)
                    return fail("animation '" + name + "' names unknown bone '" + boneName + "'");
                if (!b.value.IsObject())
                    return fail("animation '" + name + "': bone '" + boneName + "' is not an object");
                for (auto& t : b.value.GetObject()) {
                    std::string kind(t.name.GetString(), t.name.GetStringLength());
                    // Stays true for a timeline kind not listed here, which is then skipped
                    // without a fault. Its keys do not count towards the duration.
                    bool ok = true;
                    if (kind == "rotate")
                        ok = readBoneTimeline(t.value, BoneTimeline::ROTATE, bone, anim);
                    else if (kind == "translate")
                        ok = readBoneTimeline(t.value, BoneTimeline::TRANSLATE, bone, anim);
                    else if (kind == "scale")
                        ok = readBoneTimeline(t.value, BoneTimeline::SCALE, bone, anim);
                    // The timeline reader does not know the animation's name, so it is added here.
                    if (!ok)
                        return context("animation '" + name + "'");
                }
            }
        }
        auto slots = a.FindMember("slots");
        if (slots != a.MemberEnd()) {
            if (!slots->value.IsObject())
                return fail("animation '" + name + "': 'slots' is not an object");
            for (auto& s : slots->value.GetObject()) {
                std::string slotName(s.name.GetString(), s.name.GetStringLength());
                int slot = data.findSlot(slotName);
                if (slot < 0)
                    return fail("animation '" + name + "' names unknown slot '" + slotName + "'");
                if (!s.value.IsObject())
                    return fail("animation '" + name + "': slot '" + slotName + "' is not an object");
                auto att = s.value.FindMember("attachment");
                // A slot with other timelines but no attachment keys adds nothing.
                if (att == s.value.MemberEnd())
                    continue;
                if (!att->value.IsArray())
                    return fail("animation '" + name + "': attachment keys are not a list");
                AttachmentTimeline tl;
                tl.slot = slot;
                for (const Value& k : att->value.GetArray()) {
                    if (!k.IsObject())
                        return fail("animation '" + name + "': a key is not an object");
                    std::string n;
                    // A missing or null name leaves n empty, which is the key that clears the
                    // slot. Times and names grow together, one pair per key.
                    if (!keyTime(k, tl.times, anim.duration) || !string(k, "name", n, false))
                        return context("animation '" + name + "'");
                    tl.names.push_back(n);
                }
                if (!tl.times.empty())
                    anim.attachments.push_back(std::move(tl));
            }
        }
        // Other timelines (events, draw order, colours, meshes) carry keys too;
        // the last of them still ends the animation.
        for (auto& m : a.GetObject()) {
            std::string kind(m.name.GetString(), m.name.GetStringLength());
            if (kind == "events" && m.value.IsArray()) {
                for (const Value& k : m.value.GetArray()) {
                    float t = 0.f;
                    // Events themselves are not stored. With bone keys ending at 1.0 and an event
                    // at 1.5, the animation lasts 1.5. A bad time is recorded in error but does
                    // not leave the loop.
                    if (k.IsObject() && number(k, "time", 0.f, t))
                        anim.duration = std::max(anim.duration, t);
                }
            }
        }
        // Turns a fault noted in the event loop into a failed read.
        if (!error.empty())
            return false;
        data.animations.push_back(std::move(anim));
        return true;
    }

    // Animations are optional and are stored in file order. The first one that fails ends the
    // whole read.
    bool readAnimations(const Value& root, SkeletonData& data)
    {
        auto it = root.FindMember("animations");
        if (it == root.MemberEnd())
            return true;
        if (!it->value.IsObject())
            return fail("'animations' is not an object");
        for (auto& m : it->value.GetObject()) {
            std::string name(m.name.GetString(), m.name.GetStringLength());
            if (!readAnimation(name, m.value, data))
                return false;
        }
        return true;
    }
};

} // namespace

// Takes ownership of the atlas, which is released along with the data if reading fails. Returns
// null with the reason in error; on success error is empty.
std::shared_ptr<SkeletonData> SkeletonJson::read(const std::string& json, std::unique_ptr<Atlas> atlas, float scale,
                                                 std::string& error)
{
    error.clear();
    if (!atlas) {
        error = "no atlas";
        return nullptr;
    }
    // A zero scale would collapse the skeleton and a negative one would mirror positions but not
    // angles. The finite test is needed for NaN, which would slip past the comparison.
    if (!std::isfinite(scale) || scale <= 0.f) {
        error = "bad scale";
        return nullptr;
    }
    rapidjson::Document doc;
    std::string why;
    if (!parseJson(doc, json, JsonLimits{kMaxBytes}, why)) {
        error = "not a skeleton: " + why;
        return nullptr;
    }
    if (!doc.IsObject()) {
        error = "not a skeleton: the top level is not an object";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // Must happen before the passes run, because reading skins dereferences data->atlas.
    data->atlas = std::move(atlas);
    Reader r;
    r.scale = scale;
    // The && chain stops at the first pass that fails, so later passes never look names up in
    // incomplete lists.
    bool ok = r.readSkeleton(doc, *data) && r.readBones(doc, *data) && r.readSlots(doc, *data) &&
              r.readSkins(doc, *data) && r.readAnimations(doc, *data);
    if (!ok) {
        error = r.error.empty() ? "malformed skeleton" : r.error;
        return nullptr;
    }
    return data;
}

} // namespace skel
} // namespace eng
