/*
 * Fills a layer with a backdrop and two labels, then, if a callback was given, lays an invisible
 * input layer over them. That layer turns on touch and keys as it enters, and a finished touch or
 * the back key both lead to one guarded function that runs the callback.
 */
#include "app/pending/Pending_Screen.h"

#include "core/_G.h"

#include "platform/scene/Event.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/text/Label.h"

#include <utility>

namespace {

// Takes every touch and the back key over the placeholder and hands over once.
class Pending_Door : public eng::Layer
{
public:
    explicit Pending_Door(std::function<void()> next) : next_(std::move(next)) {}

    void onEnter() override
    {
        eng::Layer::onEnter();
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override { Go(); }
    void onKeyReleased(int key, eng::Event*) override
    {
        if (key == eng::KeyCode::BACK)
            Go();
    }

private:
    void Go()
    {
        if (done_ || !next_)
            return;
        // Set before the call, so that input arriving while the callback runs, or after it, finds
        // the door already used.
        done_ = true;
        next_();
    }

    std::function<void()> next_;
    bool done_ = false;
};

} // namespace

void Pending_Screen(eng::Layer* layer, const std::string& name, const std::string& missing, std::function<void()> next)
{
    layer->addChild(eng::LayerColor::create(eng::Color4B(40, 44, 52, 255), G.Win_Size.width, G.Win_Size.height));
    eng::Label* title = eng::Label::createWithSystemFont(name, "Arial", 48);
    title->setPosition(G.Win_Center.x, G.Win_Center.y + 60.f);
    layer->addChild(title);
    eng::Label* text = eng::Label::createWithSystemFont(missing, "Arial", 30, eng::Size(G.Win_Size.width * 0.8f, 0.f),
                                                        eng::TextHAlignment::CENTER);
    text->setPosition(G.Win_Center.x, G.Win_Center.y - 60.f);
    layer->addChild(text);
    // An empty function adds no door, and the screen then stays until something else replaces it.
    if (next) {
        auto* door = new Pending_Door(std::move(next));
        if (door->init()) {
            door->autorelease();
            layer->addChild(door);
        } else {
            // Not yet autoreleased at this point, so it has to be deleted directly.
            delete door;
        }
    }
}
