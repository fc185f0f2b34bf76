// Placeholder skeletons: a figure of coloured parts, one bone and slot per
// part, with every animation the code plays moving it a little.
#include "Output.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace artgen {

namespace {

// One drawn piece and the bone that carries it. Positions and sizes are fractions, so one table
// serves entries of any size; writeSkeleton multiplies them by the entry's width and height.
struct Part
{
    std::string name;
    float x, y; // centre, as fractions: x of the width from the middle, y of the height from the feet
    float w, h; // size as fractions of the figure
    std::string shape;
};

// Where the dressable figure's parts sit; other names stack up the middle.
const std::map<std::string, Part>& figureParts()
{
    // Built once, on first use. The name field is set by writeSkeleton on its own copy of the
    // part. In a 100 by 200 figure larm has its centre 27 left of the middle and 114 above the
    // feet.
    static const std::map<std::string, Part> parts = {
        {"hair_back", {"", 0.f, 0.84f, 0.52f, 0.24f, "circle"}},
        {"face", {"", 0.f, 0.8f, 0.4f, 0.22f, "circle"}},
        {"glasses", {"", 0.f, 0.81f, 0.32f, 0.06f, "pill"}},
        {"hair_front", {"", 0.f, 0.92f, 0.46f, 0.09f, "pill"}},
        {"torso", {"", 0.f, 0.56f, 0.36f, 0.3f, "round"}},
        {"larm", {"", -0.27f, 0.57f, 0.12f, 0.28f, "pill"}},
        {"rarm", {"", 0.27f, 0.57f, 0.12f, 0.28f, "pill"}},
        {"larm_hi", {"", -0.3f, 0.74f, 0.1f, 0.14f, "pill"}},
        {"hand", {"", 0.29f, 0.4f, 0.1f, 0.07f, "circle"}},
        {"thumbup", {"", 0.34f, 0.45f, 0.08f, 0.08f, "circle"}},
        {"pelvis_back", {"", 0.f, 0.38f, 0.36f, 0.1f, "rect"}},
        {"pelvis", {"", 0.f, 0.37f, 0.34f, 0.12f, "round"}},
        {"lleg", {"", -0.1f, 0.16f, 0.13f, 0.3f, "pill"}},
        {"rleg", {"", 0.1f, 0.16f, 0.13f, 0.3f, "pill"}},
    };
    return parts;
}

// 32-bit FNV-1a. Unsigned wrap-around is part of it, and the same text gives the same value on
// every run, so the colours and motions drawn from it stay put. The uint8_t cast keeps a signed
// char from spreading its sign bits over the hash.
uint32_t hashOf(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// The hash's low three bytes become r, g and b of a second colour, mixed into the base at 0.35, so
// parts of one figure differ yet keep to the entry's colour.
Rgba shade(Rgba base, const std::string& key)
{
    uint32_t h = hashOf(key);
    Rgba other{uint8_t(h & 0xff), uint8_t((h >> 8) & 0xff), uint8_t((h >> 16) & 0xff), 255};
    return mix(base, other, 0.35f);
}

// A worn part's colour, the same on every slot it dresses (a shirt is one
// cloth): the first of its suffix's hashed colours that stands apart from
// every slot's plain colour, so that every part shows on the figure.
Rgba partColour(const std::string& suffix, const std::vector<Rgba>& plains)
{
    // Each try adds one more apostrophe to the suffix, which gives a new hash and so a new colour.
    // The tries run in a fixed order, so the same suffix and plains give the same result.
    for (int k = 0; k < 64; ++k) {
        const uint32_t h = hashOf(suffix + std::string(size_t(k), '\''));
        const Rgba c{uint8_t(h & 0xff), uint8_t((h >> 8) & 0xff), uint8_t((h >> 16) & 0xff), 255};
        bool apart = true;
        // The distance is the sum of the three channel differences: (200, 40, 40) against (150,
        // 90, 40) is 50 + 50 + 0 = 100, below 120, so that colour is passed over.
        for (const Rgba& p : plains)
            apart = apart && std::abs(c.r - p.r) + std::abs(c.g - p.g) + std::abs(c.b - p.b) >= 120;
        if (apart)
            return c;
    }
    // After 64 misses each channel goes to the end farther from the first plain colour: (200, 40,
    // 128) gives (0, 255, 0). The other plains are not compared here. The list must not be empty;
    // writeSkeleton has at least one part.
    const Rgba& p = plains.front();
    return Rgba{uint8_t(p.r > 127 ? 0 : 255), uint8_t(p.g > 127 ? 0 : 255), uint8_t(p.b > 127 ? 0 : 255), 255};
}

std::string num(float v)
{
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(3);
    o << v;
    std::string s = o.str();
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// One picture on the page. Its name is both the atlas entry and the skin attachment, so the two
// files agree, and slot ties it back to its part.
struct Region
{
    std::string name; // attachment and region name
    std::string slot;
    int w, h;
    Look look;
    PackedFrame packed;
};

} // namespace

// Parts come first; they give the regions, the bones and the slots. The regions are packed and
// drawn into the PNG, listed in the atlas, and used again for the skins in the JSON. Returns false
// with error set when the PNG or JSON cannot be written or an option is refused.
bool writeSkeleton(const Entry& e, const std::string& dir, std::string& error)
{
    const float W = float(e.width), H = float(e.height);
    std::vector<std::string> slotNames = listOption(e, "slots");
    bool figure = !slotNames.empty();
    std::vector<std::string> suffixes = listOption(e, "suffixes");
    std::vector<std::string> skins = listOption(e, "skins");

    // Parts: the dressable figure stands on the origin; any other skeleton
    // is a badge centred on it, with its caption.
    std::vector<Part> parts;
    if (figure) {
        // Slots missing from the table climb from the middle by 0.08 of the height each: the first
        // at 0.5, the next at 0.58, then 0.66.
        float stack = 0.5f;
        for (const std::string& s : slotNames) {
            auto it = figureParts().find(s);
            Part p = it != figureParts().end() ? it->second : Part{"", 0.f, stack, 0.3f, 0.1f, "round"};
            if (it == figureParts().end())
                stack += 0.08f;
            p.name = s;
            parts.push_back(p);
        }
    } else {
        parts.push_back({"body", 0.f, 0.5f, 1.f, 1.f, e.look.shape == "rect" ? "circle" : e.look.shape});
        parts.push_back({"badge", 0.3f, 0.85f, 0.3f, 0.3f, "star"});
    }
    // Feet on the origin for a figure, middle on it for a badge: with a height of 200 the body
    // bone lands at y 100 or at y 0.
    float baseY = figure ? 0.f : -H * 0.5f;

    // Attachments: one per part, or one per part and suffix for the figure.
    std::vector<Rgba> plains;
    // All plain colours are needed before the first region, since partColour compares a suffix's
    // colour with those of every part, later ones too.
    for (const Part& p : parts)
        plains.push_back(shade(e.look.colour, p.name));
    std::vector<Region> regions;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        std::vector<std::string> names;
        if (figure && !suffixes.empty())
            for (const std::string& s : suffixes)
                names.push_back(p.name + "_" + s);
        else
            names.push_back(p.name);
        for (const std::string& n : names) {
            Region r;
            r.name = n;
            r.slot = p.name;
            // At least 4 pixels each way, so a thin part does not vanish: glasses are 0.06 high,
            // which in a figure 50 high rounds to 3 and is raised to 4.
            r.w = std::max(4, int(std::lround(p.w * W)));
            r.h = std::max(4, int(std::lround(p.h * H)));
            r.look.shape = p.shape;
            // In a figure the suffix "default" keeps the part's plain shade, while other suffixes
            // take their colour from partColour. A badge skeleton has the entry's own colour on
            // its body and a fixed yellow star.
            r.look.colour = figure ? shade(e.look.colour, p.name) : (i == 0 ? e.look.colour : Rgba{255, 230, 90, 255});
            if (figure && n != p.name + "_default")
                r.look.colour = partColour(n.substr(p.name.size() + 1), plains);
            if (!figure && i == 0) {
                // Without a caption the entry's name is shown. main.cpp repeats this fallback and
                // the limit of a third of the height when it warns of captions that do not fit, so
                // change both together.
                r.look.caption = e.look.caption.empty() ? e.name : e.look.caption;
                // a name tag on a moving body, not a sign: a third of its height at most
                r.look.captionMax = r.h / 3;
                r.look.mark = e.look.mark;
            }
            regions.push_back(r);
        }
    }

    // Packed frames are matched to regions by index below, so pack must leave their order alone.
    std::vector<PackedFrame> packed;
    for (const Region& r : regions)
        packed.push_back({r.name, 0, 0, r.w, r.h});
    int pw = 0, ph = 0;
    pack(packed, pw, ph);
    Canvas page(pw, ph);
    for (size_t i = 0; i < regions.size(); ++i) {
        regions[i].packed = packed[i];
        drawLook(page, packed[i].x, packed[i].y, packed[i].w, packed[i].h, regions[i].look);
    }
    if (!savePng(page, dir + "/" + e.name + ".png", error))
        return false;

    std::ostringstream atlas;
    // The page's header follows a blank line and names the PNG beside it. Regions are neither
    // rotated nor trimmed, so orig equals size and the offset is zero.
    atlas << "\n"
          << e.name << ".png\nsize: " << pw << "," << ph << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Region& r : regions)
        atlas << r.name << "\n  rotate: false\n  xy: " << r.packed.x << ", " << r.packed.y << "\n  size: " << r.w
              << ", " << r.h << "\n  orig: " << r.w << ", " << r.h << "\n  offset: 0, 0\n  index: -1\n";
    std::ofstream(dir + "/" + e.name + ".atlas", std::ios::binary) << atlas.str();

    // Bones: root, body at the figure's middle, one per part, and the named
    // extras ("Larm6@larm": a bone at the end of the part larm).
    std::ostringstream j;
    j << "{\n\"skeleton\": { \"width\": " << num(W) << ", \"height\": " << num(H) << ", \"images\": \"\" },\n";
    // body=X,Y: the body's middle that far from the root (a figure drawn off its
    // node's point, as one whose node stands below the screen)
    float bodyX = 0.f, bodyY = baseY + H * 0.5f;
    std::vector<std::string> at = listOption(e, "body");
    if (!at.empty()) {
        char* end = nullptr;
        bodyX = std::strtof(at[0].c_str(), &end);
        // The end pointer must reach the end of the text, so "12px" is refused. The bound also
        // refuses infinity and NaN, and the count is checked here before the second item is read.
        bool ok = at.size() == 2 && *end == '\0' && std::fabs(bodyX) < 4096.f;
        if (ok) {
            bodyY = std::strtof(at[1].c_str(), &end);
            ok = *end == '\0' && std::fabs(bodyY) < 4096.f;
        }
        if (!ok) {
            error = e.name + ": body= needs two numbers, x,y";
            return false;
        }
    }
    j << "\"bones\": [\n  { \"name\": \"root\" },\n  { \"name\": \"body\", \"parent\": \"root\", "
      << (bodyX != 0.f ? "\"x\": " + num(bodyX) + ", " : std::string()) << "\"y\": " << num(bodyY) << " }";
    std::map<std::string, bool> boneNames{{"root", true}, {"body", true}};
    for (const Part& p : parts) {
        // A part named body or root uses the bone already there, as the badge skeleton's body
        // does. Looking up a new name adds it as false, and the next line marks it as taken.
        if (boneNames[p.name])
            continue;
        boneNames[p.name] = true;
        // Parts count y from the feet but hang from the body bone in the middle: face at 0.8 of a
        // height of 200 gives 160 - 100 = 60.
        j << ",\n  { \"name\": \"" << p.name << "\", \"parent\": \"body\", \"x\": " << num(p.x * W)
          << ", \"y\": " << num(p.y * H - H * 0.5f) << ", \"length\": " << num(p.h * H * 0.5f) << " }";
    }
    for (const std::string& b : listOption(e, "bones")) {
        std::string name = b, parent = "body";
        size_t at = b.find('@');
        if (at != std::string::npos) {
            name = b.substr(0, at);
            parent = b.substr(at + 1);
        }
        if (boneNames[name])
            continue;
        boneNames[name] = true;
        float y = 0.f;
        // A bone on larm in a figure 200 high gets y = -0.28 * 200 * 0.5 = -28. When the parent is
        // no part, y stays 0.
        for (const Part& p : parts)
            if (p.name == parent)
                y = -p.h * H * 0.5f; // the lower end of that part
        // An extra may hang from a part or from an extra listed before it. A parent not known by
        // now is replaced by body, so the order in the option matters.
        if (!boneNames.count(parent))
            parent = "body";
        j << ",\n  { \"name\": \"" << name << "\", \"parent\": \"" << parent << "\", \"y\": " << num(y) << " }";
    }
    j << "\n],\n\"slots\": [\n";
    // Slots keep the order of the parts, which is the drawing order, back to front. Each starts
    // with the attachment of the first suffix.
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string att = figure && !suffixes.empty() ? parts[i].name + "_" + suffixes[0] : parts[i].name;
        j << "  { \"name\": \"" << parts[i].name << "\", \"bone\": \"" << parts[i].name << "\", \"attachment\": \""
          << att << "\" }" << (i + 1 < parts.size() ? ",\n" : "\n");
    }
    j << "],\n\"skins\": {\n";
    // Writes the slots of one skin. With all set each slot lists every suffix; otherwise a figure
    // with suffixes lists only the first. The two flags place commas between items, since JSON
    // allows none after the last.
    auto skinBody = [&](bool all) {
        std::ostringstream s;
        bool firstSlot = true;
        for (const Part& p : parts) {
            std::ostringstream a;
            bool firstAtt = true;
            for (const Region& r : regions) {
                if (r.slot != p.name)
                    continue;
                if (!all && figure && !suffixes.empty() && r.name != p.name + "_" + suffixes[0])
                    continue;
                a << (firstAtt ? "" : ", ") << "\"" << r.name << "\": { \"width\": " << r.w << ", \"height\": " << r.h
                  << " }";
                firstAtt = false;
            }
            if (firstAtt)
                continue;
            s << (firstSlot ? "" : ",\n") << "    \"" << p.name << "\": { " << a.str() << " }";
            firstSlot = false;
        }
        return s.str();
    };
    j << "  \"default\": {\n" << skinBody(true) << "\n  }";
    for (const std::string& s : skins)
        j << ",\n  \"" << s << "\": {\n" << skinBody(false) << "\n  }";
    j << "\n},\n\"animations\": {\n";

    std::vector<std::string> anims = splitList(e.options.at("anims"));
    for (size_t i = 0; i < anims.size(); ++i) {
        std::string name = anims[i];
        float d = 1.f;
        // An item is a name with an optional duration in seconds after its last colon: "walk:0.8"
        // lasts 0.8, plain "walk" lasts 1.
        size_t colon = name.rfind(':');
        if (colon != std::string::npos) {
            d = float(std::atof(name.c_str() + colon + 1));
            name = name.substr(0, colon);
        }
        // Text that is no number reads as 0 and is refused here. Writing the test as a negation
        // refuses NaN as well.
        if (!(d > 0.f) || d > 60.f) {
            error = e.name + ": animation " + name + " needs a duration";
            return false;
        }
        // Hashed after the duration is cut off, so a new duration keeps the motion's size. The
        // swing is 4 to 12 degrees, the rise 3 to 6 percent of the height and the pulse 1.08 to
        // 1.20.
        uint32_t h = hashOf(name);
        float angle = 4.f + float(h % 9);
        float bob = H * (0.03f + 0.01f * float((h >> 4) % 4));
        float pulse = 1.08f + 0.04f * float((h >> 8) % 4);
        // First and last keys are equal, so the motion loops without a jump. With a duration of 2
        // the body leans one way at 0.5, is highest at 1 and leans the other way at 1.5.
        j << "  \"" << name << "\": {\n    \"bones\": {\n"
          << "      \"body\": {\n"
          << "        \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": " << num(d * 0.25f)
          << ", \"angle\": " << num(angle) << " }, { \"time\": " << num(d * 0.75f) << ", \"angle\": " << num(-angle)
          << " }, { \"time\": " << num(d) << ", \"angle\": 0 } ],\n"
          << "        \"translate\": [ { \"time\": 0, \"x\": 0, \"y\": 0 }, { \"time\": " << num(d * 0.5f)
          << ", \"x\": 0, \"y\": " << num(bob) << " }, { \"time\": " << num(d) << ", \"x\": 0, \"y\": 0 } ]\n      },\n"
          << "      \"" << (figure ? parts[0].name : std::string("badge")) << "\": {\n"
          << "        \"scale\": [ { \"time\": 0, \"x\": 1, \"y\": 1 }, { \"time\": " << num(d * 0.5f)
          << ", \"x\": " << num(pulse) << ", \"y\": " << num(pulse) << " }, { \"time\": " << num(d)
          << ", \"x\": 1, \"y\": 1 } ]\n      }\n    }\n  }" << (i + 1 < anims.size() ? ",\n" : "\n");
    }
    j << "}\n}\n";
    // Opened only once the whole text is built, so a refused body or duration leaves an existing
    // JSON untouched.
    std::ofstream out(dir + "/" + e.name + ".json", std::ios::binary);
    out << j.str();
    if (!out) {
        error = "cannot write " + e.name + ".json";
        return false;
    }
    return true;
}

} // namespace artgen
