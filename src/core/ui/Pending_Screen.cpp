/*
 * Builds a notice out of a plain cover, two labels and, when there is somewhere to go, a hint and
 * an input layer. That layer swallows touches and the back key and calls its function once. The
 * popup version puts the same notice on a new layer above the owner's children, and passes a
 * function that removes this layer before it calls give_back.
 */
#include "core/ui/Pending_Screen.h"

#include "core/_G.h"

#include "platform/scene/Event.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/text/Label.h"

#include <climits>
#include <utility>

namespace {

// Takes every touch and the back key over the notice and hands over once.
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
    // Claiming the touch is what brings its end to this layer, where the hand-over happens.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override { Go(); }
    void onKeyReleased(int key, eng::Event* event) override
    {
        if (key != eng::KeyCode::BACK)
            return;
        // the key is the notice's: what lies below it never sees it
        if (event)
            event->stopPropagation();
        Go();
    }

private:
    void Go()
    {
        if (done_ || !next_)
            return;
        // Set before the call, so that a tap or key arriving while next_ runs finds the door
        // already used.
        done_ = true;
        next_();
    }

    std::function<void()> next_;
    bool done_ = false;
};

// Above every child node holds now.
int Top_Z(const eng::Node* node)
{
    // Starts at 0, so no children, or only children below 0, give 0. Children at 0 and 5 give 6. A
    // child at INT_MAX gives INT_MAX, because adding 1 would overflow.
    int z = 0;
    for (const eng::Node* child : node->getChildren())
        if (child->getLocalZOrder() >= z)
            z = child->getLocalZOrder() == INT_MAX ? INT_MAX : child->getLocalZOrder() + 1;
    return z;
}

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
    // Without a function to call there is neither hint nor door, and the notice takes no input.
    if (next) {
        eng::Label* go_on = eng::Label::createWithSystemFont("Tap to go on.", "Arial", 30);
        go_on->setPosition(G.Win_Center.x, G.Win_Center.y - 220.f);
        go_on->setOpacity(170);
        layer->addChild(go_on);
        auto* door = new Pending_Door(std::move(next));
        if (door->init()) {
            // Only a door whose init succeeded goes to the autorelease pool; a failed one is
            // deleted directly.
            door->autorelease();
            layer->addChild(door);
        } else {
            delete door;
        }
    }
}

void Pending_Popup(eng::Node* owner, const std::string& name, const std::string& missing,
                   std::function<void()> give_back)
{
    if (!owner)
        return;
    eng::Layer* notice = eng::Layer::create();
    if (!notice)
        return;
    owner->addChild(notice, Top_Z(owner));
    Pending_Screen(notice, name, missing, [notice, give_back = std::move(give_back)] {
        // The door that runs this is the notice's: kept until the frame ends.
        notice->retain();
        // The notice holds the door, and the door holds this closure with give_back in it. Without
        // the retain above, the removal could destroy all three before give_back is called.
        notice->removeFromParent();
        // Balances the retain.
        notice->autorelease();
        if (give_back)
            give_back();
    });
}
