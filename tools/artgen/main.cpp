// artgen: turns content/art/manifest.txt into the placeholder art pack.
//   artgen [--werror] MANIFEST OUTDIR FONT
// FONT is a fontconfig pattern ("DejaVu Sans:style=Bold"). Writes sprite
// sheets, pictures, character maps, sounds and skeletons into OUTDIR, then
// OUTDIR/.artgen.stamp; any fault in the manifest stops it, naming its line.
// A caption that does not fit its frame at the smallest size is drawn
// shortened and warned of, by line; with --werror the warning stops it too.
#include "Manifest.h"
#include "Output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace artgen;

int main(int argc, char** argv)
{
    bool werror = argc > 1 && std::string(argv[1]) == "--werror";
    if (werror) {
        --argc;
        ++argv;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: artgen [--werror] MANIFEST OUTDIR FONT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "artgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Entry> entries;
    std::string error;
    if (!readManifest(text.str(), argv[1], entries, error)) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    std::set<std::string> seen;
    for (const Entry& e : entries) {
        std::string key = e.kind == "frame" ? "frame:" + e.name : "file:" + e.name;
        if (!seen.insert(key).second) {
            std::fprintf(stderr, "artgen: %s:%d: %s is listed twice\n", argv[1], e.line, e.name.c_str());
            return 1;
        }
    }

    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
        std::fprintf(stderr, "artgen: SDL set-up failed: %s\n", SDL_GetError());
        return 1;
    }
    if (!Canvas::setFont(argv[3], error)) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    int warnings = 0;
    for (const Entry& e : entries) {
        // the box a caption is drawn in: the frame, a picture's row, a plain
        // skeleton's body (a dressable figure draws none)
        int h = e.height;
        if (e.kind == "picture" && e.options.count("rows"))
            h = e.height / std::max(1, std::atoi(e.options.at("rows").c_str()));
        bool drawn = e.kind == "frame" || e.kind == "picture" || (e.kind == "skeleton" && !e.options.count("slots"));
        Look look = e.look;
        if (e.kind == "skeleton") {
            // what its body shows, as SkeletonOut draws it
            if (look.caption.empty())
                look.caption = e.name;
            look.captionMax = h / 3;
        }
        if (!drawn || look.caption.empty())
            continue;
        Caption c = fitCaption(look, e.width, h);
        if (!c.shortened)
            continue;
        ++warnings;
        std::fprintf(stderr, "artgen: %s:%d: warning: %s: the caption \"%s\" does not fit %dx%d at %d px%s\n", argv[1],
                     e.line, e.name.c_str(), e.look.caption.c_str(), e.width, h, kMinCaption,
                     c.size ? (", drawn as \"" + c.text + "\"").c_str() : ", left out");
    }
    if (werror && warnings) {
        std::fprintf(stderr, "artgen: %d warning(s), taken as errors\n", warnings);
        Canvas::closeFont();
        IMG_Quit();
        SDL_Quit();
        return 1;
    }
    const std::string dir = argv[2];
    std::map<std::string, std::vector<const Entry*>> sheets;
    bool ok = true;
    for (const Entry& e : entries) {
        if (e.kind == "frame")
            sheets[e.sheet].push_back(&e);
        else if (e.kind == "picture")
            ok = writePicture(e, dir, error);
        else if (e.kind == "charmap")
            ok = writeCharmap(e, dir, error);
        else if (e.kind == "sound" || e.kind == "music")
            ok = writeSound(e, dir, error);
        else if (e.kind == "skeleton")
            ok = writeSkeleton(e, dir, error);
        if (!ok) {
            error = std::string(argv[1]) + ":" + std::to_string(e.line) + ": " + error;
            break;
        }
    }
    for (auto& kv : sheets) {
        if (!ok)
            break;
        ok = writeSheet(kv.first, kv.second, dir, error);
    }
    Canvas::closeFont();
    IMG_Quit();
    SDL_Quit();
    if (!ok) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    std::ofstream(dir + "/.artgen.stamp") << entries.size() << " assets\n";
    std::printf("artgen: %zu assets in %zu sheets\n", entries.size(), sheets.size());
    return 0;
}
