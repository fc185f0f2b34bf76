/*
 * A scene node that loads a skeleton, plays its animations and draws it. createWithJsonFile finds
 * or parses the data, loads the page textures and builds the node. Each update moves state_,
 * applies it to skeleton_ and refreshes the world matrices, in that order, and draw turns the
 * slots into textured quads. Parsed data is shared between nodes through a cache, while the pose
 * and the tracks belong to the node.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace eng {

namespace {

std::string& lastError()
{
    // A function static is built at first use, so it is ready even when another static object's
    // set-up gets here first.
    static std::string e;
    return e;
}

// Parsed files shared between nodes, by full paths and scale.
std::map<std::string, std::shared_ptr<const skel::SkeletonData>>& dataCache()
{
    static std::map<std::string, std::shared_ptr<const skel::SkeletonData>> cache;
    return cache;
}

SkeletonAnimation* failWith(const std::string& what)
{
    lastError() = what;
    log(LogLevel::Error, "skeleton: %s", what.c_str());
    return nullptr;
}

std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "ui/hero.atlas" gives "ui"; a bare file name gives an empty string, and Atlas::parse then
    // puts no folder before the page names.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

BlendFunc blendFor(skel::SlotBlend blend, bool premultiplied)
{
    switch (blend) {
    // Premultiplied pixels already carry their alpha, so the source factor is ONE; SRC_ALPHA would
    // apply it twice.
    case skel::SlotBlend::ADDITIVE: return {premultiplied ? gl::ONE : gl::SRC_ALPHA, gl::ONE};
    case skel::SlotBlend::MULTIPLY: return {gl::DST_COLOR, gl::ONE_MINUS_SRC_ALPHA};
    case skel::SlotBlend::SCREEN: return {gl::ONE, gl::ONE_MINUS_SRC_COLOR};
    case skel::SlotBlend::NORMAL: break;
    }
    return premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

uint8_t toByte(float v)
{
    // Clamped first, since a value outside 0 to 1 would wrap in the byte. 0.5 becomes 127.5 and
    // rounds to 128.
    return uint8_t(std::lround(std::min(1.f, std::max(0.f, v)) * 255.f));
}

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& json, const std::string& atlas, float scale)
{
    // The search paths refuse names that climb out of them.
    FileUtils* files = FileUtils::getInstance();
    std::string jsonPath = files->fullPathForFilename(json);
    if (jsonPath.empty())
        return failWith("'" + json + "' not found");
    std::string atlasPath = files->fullPathForFilename(atlas);
    if (atlasPath.empty())
        return failWith("'" + atlas + "' not found");

    // The scale is in the key because the JSON is read with it, so the same files at two scales
    // are two entries.
    std::string key = jsonPath + "\n" + atlasPath + "\n" + std::to_string(scale);
    std::shared_ptr<const skel::SkeletonData> data;
    auto cached = dataCache().find(key);
    if (cached != dataCache().end()) {
        data = cached->second;
    } else {
        std::string error;
        long size = files->getFileSize(jsonPath);
        // Tested before the file is read into a string. The check for a positive size keeps a
        // negative one from turning huge in the unsigned cast.
        if (size > 0 && static_cast<unsigned long>(size) > skel::SkeletonJson::kMaxBytes)
            return failWith("'" + json + "': larger than " + std::to_string(skel::SkeletonJson::kMaxBytes) + " bytes");
        // The atlas has to be parsed first, as the JSON reader takes it over.
        auto parsedAtlas = skel::Atlas::parse(files->getStringFromFile(atlasPath), folderOf(atlasPath), error);
        if (!parsedAtlas)
            return failWith("'" + atlas + "': " + error);
        data = skel::SkeletonJson::read(files->getStringFromFile(jsonPath), std::move(parsedAtlas), scale, error);
        if (!data)
            return failWith("'" + json + "': " + error);
    }

    std::vector<Texture2D*> pages;
    // Keeps the atlas's page order, because draw uses a region's page number as an index into this
    // list.
    for (const skel::AtlasPage& page : data->atlas->getPages()) {
        Texture2D* t = TextureCache::getInstance().addImage(page.path);
        if (!t)
            return failWith("'" + atlas + "': page picture '" + page.name + "' does not load");
        pages.push_back(t);
    }
    // Stored once the pages have loaded, so a set that fails here is not added and a later call
    // starts afresh.
    dataCache()[key] = data;

    auto* node = new SkeletonAnimation(data, pages);
    if (!node->init()) {
        delete node;
        return failWith("node set-up failed");
    }
    node->autorelease();
    // Success wipes the old message, so getLastError speaks of the latest creation.
    lastError().clear();
    return node;
}

const std::string& SkeletonAnimation::getLastError()
{
    return lastError();
}

void SkeletonAnimation::prefetchAtlasPages(const std::string& atlas)
{
    FileUtils* files = FileUtils::getInstance();
    std::string atlasPath = files->fullPathForFilename(atlas);
    if (atlasPath.empty())
        return; // creating the skeleton says what is wrong
    std::string error;
    auto parsed = skel::Atlas::parse(files->getStringFromFile(atlasPath), folderOf(atlasPath), error);
    if (!parsed)
        return;
    // Built with the same folder rule as in createWithJsonFile, so these are the paths addImage is
    // given later. The parsed atlas itself is dropped.
    for (const skel::AtlasPage& page : parsed->getPages())
        TextureCache::getInstance().prefetchImage(page.path);
}

void SkeletonAnimation::purgeCache()
{
    // Living nodes keep their data through their own shared pointers; clearing just makes later
    // creations parse again.
    dataCache().clear();
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const skel::SkeletonData> data, std::vector<Texture2D*> pages)
    : data_(data), pages_(std::move(pages)), skeleton_(data), state_(data)
{
    // The node holds its own reference to each page until the destructor, so draw can use the raw
    // pointers.
    for (Texture2D* t : pages_)
        t->retain();
    scheduleUpdate();
}

SkeletonAnimation::~SkeletonAnimation()
{
    for (Texture2D* t : pages_)
        t->release();
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop)
{
    // An unknown name empties the track and gives null, but the steps below still run, so the pose
    // then comes from the tracks left.
    TrackEntry* e = state_.setAnimation(track, name, loop);
    // show the first frame now, not one update later
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
    return e;
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    // Asked before adding, since afterwards the track has an entry either way. Behind a current
    // entry the new one just waits, and the pose need not change.
    bool wasEmpty = !state_.getCurrent(track);
    TrackEntry* e = state_.addAnimation(track, name, loop, delay);
    if (wasEmpty && e) {
        state_.apply(skeleton_);
        skeleton_.updateWorldTransform();
    }
    return e;
}

void SkeletonAnimation::clearTracks()
{
    // The skeleton keeps its last pose, since apply leaves it alone when no track plays.
    state_.clearTracks();
}

void SkeletonAnimation::clearTrack(int track)
{
    state_.clearTrack(track);
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const
{
    return state_.getCurrent(track);
}

const skel::Animation* SkeletonAnimation::findAnimation(const std::string& name) const
{
    return data_->findAnimation(name);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const
{
    const skel::Animation* a = data_->findAnimation(name);
    // 0 means an unknown name or an animation without length; findAnimation tells the two apart.
    return a ? a->duration : 0.f;
}

bool SkeletonAnimation::setSkin(const std::string& name)
{
    return skeleton_.setSkin(name);
}

skel::Bone* SkeletonAnimation::findBone(const std::string& name)
{
    return skeleton_.findBone(name);
}

skel::Slot* SkeletonAnimation::findSlot(const std::string& name)
{
    return skeleton_.findSlot(name);
}

bool SkeletonAnimation::setAttachment(const std::string& slot, const std::string& attachment)
{
    return skeleton_.setAttachment(slot, attachment);
}

void SkeletonAnimation::setToSetupPose()
{
    skeleton_.setToSetupPose();
    skeleton_.updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose()
{
    skeleton_.setBonesToSetupPose();
    skeleton_.updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose()
{
    skeleton_.setSlotsToSetupPose();
}

void SkeletonAnimation::updateWorldTransform()
{
    // Needed after bones from findBone are changed by hand. While a track plays, the next update
    // puts the bones back to the setup pose before applying it.
    skeleton_.updateWorldTransform();
}

void SkeletonAnimation::update(float dt)
{
    // A listener may remove this node from its parent.
    retain();
    state_.update(dt * timeScale_);
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
    // Comes last, as it may delete the node if a listener dropped the other references.
    release();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    Color3B tint = getDisplayedColor();
    float opacity = getDisplayedOpacity() / 255.f;
    if (opacity <= 0.f)
        return;
    for (const skel::Slot& slot : skeleton_.getSlots()) {
        const skel::RegionAttachment* att = slot.attachment;
        if (!att || !att->region)
            continue;
        size_t pageIndex = size_t(att->region->page);
        if (pageIndex >= pages_.size())
            continue;
        Texture2D* tex = pages_[pageIndex];
        const skel::AtlasPage& page = data_->atlas->getPages()[pageIndex];
        // Region coordinates are in the atlas's own page pixels, so dividing by that size keeps
        // them right for a picture loaded at another resolution. The texture's size stands in when
        // the atlas gives none.
        float pw = page.width > 0 ? float(page.width) : float(tex->getPixelsWide());
        float ph = page.height > 0 ? float(page.height) : float(tex->getPixelsHigh());
        skel::SkinVertex v[4];
        if (!skeleton_.regionVertices(slot, pw, ph, v))
            continue;

        // Node, slot and attachment values multiply: with an opacity of 0.5, a slot alpha of 0.5
        // and an attachment alpha of 1, the result is 0.25.
        float a = opacity * slot.color.a * att->color.a;
        float r = tint.r / 255.f * slot.color.r * att->color.r;
        float g = tint.g / 255.f * slot.color.g * att->color.g;
        float b = tint.b / 255.f * slot.color.b * att->color.b;
        bool pma = tex->hasPremultipliedAlpha();
        if (pma) {
            // Normal blending of such a texture does not multiply the source by alpha, so the
            // vertex colour has to fade with it.
            r *= a;
            g *= a;
            b *= a;
        }
        V2F_C4B_T2F verts[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p = transform.apply(Vec2(v[i].x, v[i].y));
            verts[i] = V2F_C4B_T2F{p.x, p.y, toByte(r), toByte(g), toByte(b), toByte(a), v[i].u, v[i].v};
        }
        // Two triangles that share the diagonal from corner 0, bottom-left, to corner 2,
        // top-right.
        static const uint16_t quad[6] = {0, 1, 2, 2, 3, 0};
        renderer.addTriangles(verts, 4, quad, 6, tex, blendFor(slot.getData().blend, pma), getGlobalZOrder());
    }
}

Rect SkeletonAnimation::getBoundingBox() const
{
    float x0, y0, x1, y1;
    AffineTransform t = getNodeToParentTransform();
    // With nothing shown the four values stay unset, so the function leaves before reading them,
    // with an empty box at the node's position.
    if (!skeleton_.getBounds(x0, y0, x1, y1))
        return Rect(getPosition(), Size(0.f, 0.f));
    return t.apply(Rect(x0, y0, x1 - x0, y1 - y0));
}

} // namespace eng
