/*
 * Reads a text atlas into pages and regions in one pass over its lines. pageOpen and regionOpen
 * decide what a line without a colon means: a page name when no page is open, else a region name.
 * Lines with a colon go to setRegionProperty or, before a page's first region, may set the page
 * size. checkRegion runs when a region closes, because its properties may come in any order, and
 * the first error stops the parse.
 */
#include "platform/skeleton/Atlas.h"

#include <cstdlib>
#include <sstream>

namespace eng {
namespace skel {

namespace {

std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

// "12, 34" -> {12, 34}; false when any part is not a whole number.
bool parseInts(const std::string& value, std::vector<int>& out)
{
    out.clear();
    std::stringstream ss(value);
    std::string part;
    while (std::getline(ss, part, ',')) {
        part = trim(part);
        if (part.empty())
            return false;
        char* end = nullptr;
        long v = std::strtol(part.c_str(), &end, 10);
        // *end catches text after the digits, as in "12px", and the limits keep later sums such as
        // x + width well inside an int.
        if (*end != '\0' || v < -1000000 || v > 1000000)
            return false;
        out.push_back(int(v));
    }
    return !out.empty();
}

bool setRegionProperty(AtlasRegion& r, const std::string& key, const std::string& value, std::string& error)
{
    std::vector<int> v;
    if (key == "rotate") {
        if (value == "true" || value == "90")
            r.rotated = true;
        else if (value == "false" || value == "0")
            r.rotated = false;
        else {
            // regionVertices has texture coordinates for an upright picture and for one quarter
            // turn, so another angle is an error here.
            error = "unsupported rotation '" + value + "'";
            return false;
        }
        return true;
    }
    bool known = key == "xy" || key == "size" || key == "bounds" || key == "orig" || key == "offset" ||
                 key == "offsets" || key == "index";
    if (!known)
        return true; // split, pad and newer keys do not change how we draw
    if (!parseInts(value, v)) {
        error = "bad value for '" + key + "'";
        return false;
    }
    // The exact count matters because the branches below index v without checking.
    size_t need = (key == "bounds" || key == "offsets") ? 4 : key == "index" ? 1 : 2;
    if (v.size() != need) {
        error = "bad value for '" + key + "'";
        return false;
    }
    if (key == "xy") {
        r.x = v[0];
        r.y = v[1];
    } else if (key == "size") {
        r.width = v[0];
        r.height = v[1];
    } else if (key == "bounds") {
        // bounds carries in four numbers what xy and size give apart; when both forms occur, the
        // later line wins.
        r.x = v[0];
        r.y = v[1];
        r.width = v[2];
        r.height = v[3];
    } else if (key == "orig") {
        r.originalWidth = v[0];
        r.originalHeight = v[1];
    } else if (key == "offset") {
        r.offsetX = v[0];
        r.offsetY = v[1];
    } else if (key == "offsets") {
        r.offsetX = v[0];
        r.offsetY = v[1];
        r.originalWidth = v[2];
        r.originalHeight = v[3];
    } else
        r.index = v[0];
    return true;
}

bool checkRegion(AtlasRegion& r, const AtlasPage& page, std::string& error)
{
    if (r.width < 0 || r.height < 0 || r.x < 0 || r.y < 0) {
        error = "region '" + r.name + "' has a negative position or size";
        return false;
    }
    // Without an original size the packed size is taken, so with zero offsets regionVertices fills
    // the whole attachment.
    if (r.originalWidth <= 0)
        r.originalWidth = r.width;
    if (r.originalHeight <= 0)
        r.originalHeight = r.height;
    // A rotated 30 x 10 picture covers 10 x 30 page pixels, so at x = 95 on a page 100 wide it
    // fails, as 95 + 10 is 105. A page without a size skips this test.
    int w = r.rotated ? r.height : r.width;
    int h = r.rotated ? r.width : r.height;
    if (page.width > 0 && page.height > 0 && (r.x + w > page.width || r.y + h > page.height)) {
        error = "region '" + r.name + "' lies outside its page";
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& dir, std::string& error)
{
    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    std::stringstream in(text);
    std::string raw;
    bool pageOpen = false;
    bool regionOpen = false;
    int lineNo = 0;
    // Called wherever a region can close: at a blank line, at the next region name and at the end
    // of the text. With no region open it succeeds and does nothing.
    auto finishRegion = [&]() {
        if (!regionOpen)
            return true;
        regionOpen = false;
        return checkRegion(atlas->regions_.back(), atlas->pages_.back(), error);
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty()) {
            if (!finishRegion())
                break;
            pageOpen = false;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (!pageOpen) {
                AtlasPage page;
                page.name = line;
                page.path = dir.empty() ? line : dir + "/" + line;
                atlas->pages_.push_back(page);
                pageOpen = true;
            } else {
                if (!finishRegion())
                    break;
                AtlasRegion r;
                r.name = line;
                // An index, not a pointer, since pages_ can still grow and move its elements.
                r.page = int(atlas->pages_.size()) - 1;
                atlas->regions_.push_back(r);
                regionOpen = true;
            }
            continue;
        }
        if (!pageOpen) {
            error = "property before any page";
            break;
        }
        std::string key = trim(line.substr(0, colon));
        std::string value = trim(line.substr(colon + 1));
        if (regionOpen) {
            if (!setRegionProperty(atlas->regions_.back(), key, value, error))
                break;
        } else if (key == "size") {
            std::vector<int> v;
            if (!parseInts(value, v) || v.size() != 2 || v[0] < 0 || v[1] < 0) {
                error = "bad page size";
                break;
            }
            atlas->pages_.back().width = v[0];
            atlas->pages_.back().height = v[1];
        }
    }
    // error doubles as the failure flag, so callers must pass it in empty. A region that runs to
    // the end of the text has nothing after it to close it, so it is checked here.
    if (error.empty())
        finishRegion();
    if (!error.empty()) {
        // When a region check fails, lineNo is the line that closed the region, not the one that
        // named it.
        error = "atlas line " + std::to_string(lineNo) + ": " + error;
        return nullptr;
    }
    if (atlas->pages_.empty()) {
        error = "atlas has no pages";
        return nullptr;
    }
    return atlas;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const
{
    // When regions share a name, the first one in the file is returned.
    for (const AtlasRegion& r : regions_)
        if (r.name == name)
            return &r;
    return nullptr;
}

} // namespace skel
} // namespace eng
