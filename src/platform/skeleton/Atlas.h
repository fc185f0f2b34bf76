#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace skel {

// One texture of an atlas. The texture itself is looked up by the node that
// draws, so the atlas stays plain data and loads without a GL context.
struct AtlasPage
{
    std::string name; // file name as written in the atlas
    std::string path; // resolved against the atlas file's folder
    int width = 0;
    int height = 0;
};

// A picture inside a page. x, y is the top-left corner in page pixels (y
// down). width and height are the picture's own size after any whitespace
// strip; when rotated it lies in the page turned 90 degrees clockwise and
// so covers height x width pixels there. The original size and the offset
// (from the bottom-left of the original) place a stripped picture back.
struct AtlasRegion
{
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool rotated = false;
    int originalWidth = 0;
    int originalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int index = -1;
};

// The text atlas the skeleton exporter writes next to its JSON: blank-line
// separated pages, each a file name, page properties, then regions with
// indented properties.
class Atlas
{
public:
    // Parses the atlas text; dir is prepended to page names. On failure
    // returns null and says why in error.
    static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& dir, std::string& error);

    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

} // namespace skel
} // namespace eng
