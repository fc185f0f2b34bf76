/*
 * Picks a design resolution from the window's shape, then runs a single scene made of a dark
 * backdrop and a centred node that carries the note as text. Node and outside callers read that
 * text from the same static function. Animation stops in the background and starts again on
 * return.
 */
#include "app/pending/PendingApp.h"

#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"

#include <string>

namespace {

// Shows the note to scripts (expect text); labels will draw it.
class NoteNode : public eng::Node
{
public:
    static NoteNode* create()
    {
        auto* n = new NoteNode();
        n->init();
        n->autorelease();
        return n;
    }
    std::string getVisibleText() const override { return PendingApp::note(); }
};

} // namespace

const char* PendingApp::note()
{
    return "kzq: the game is not built yet";
}

void PendingApp::initGLContextAttrs()
{
    setGLContextAttrs(eng::GLContextAttrs{});
}

bool PendingApp::applicationDidFinishLaunching()
{
    eng::Director* d = eng::Director::getInstance();
    d->setAnimationInterval(1.0 / 60.0);
    eng::Size f = d->getFrameSize();
    float wide = 1280.f * f.width / f.height;
    // The design area never drops below 720 by 1280. A 1080 by 1920 frame gives exactly that; 1080
    // by 2400 would give a width of 576, so width is held at 720 and height becomes 1600.
    if (wide >= 720.f)
        d->setDesignResolutionSize(wide, 1280.f, eng::ResolutionPolicy::SHOW_ALL);
    else
        d->setDesignResolutionSize(720.f, 720.f * f.height / f.width, eng::ResolutionPolicy::SHOW_ALL);

    eng::Scene* scene = eng::Scene::create();
    scene->setName("Pending");
    scene->addChild(eng::LayerColor::create(eng::Color4B(24, 32, 64, 255)));
    NoteNode* note = NoteNode::create();
    eng::Size s = d->getVisibleSize();
    note->setPosition(s.width / 2, s.height / 2);
    scene->addChild(note, 1);
    d->runWithScene(scene);
    return true;
}

void PendingApp::applicationDidEnterBackground()
{
    eng::Director::getInstance()->stopAnimation();
}

void PendingApp::applicationWillEnterForeground()
{
    eng::Director::getInstance()->startAnimation();
}
