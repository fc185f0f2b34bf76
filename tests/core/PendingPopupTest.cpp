#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Widget_Test.h"
#include "core/ui/Pending_Screen.h"

#include "platform/scene/Event.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/text/Label.h"

namespace {

using Phase = eng::Director::TouchPhase;
using widget_test::Frames;

// An owner as popups have one: it takes touches and keys while it runs, and
// its own input is off while a popup shows.
class Owner : public eng::Layer
{
public:
    static Owner* create()
    {
        auto* o = new Owner();
        return eng::autoreleasedIf(o, o->init());
    }
    void onEnter() override
    {
        eng::Layer::onEnter();
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }
    bool onTouchBegan(eng::Touch*, eng::Event*) override
    {
        ++Touches;
        return true;
    }
    void onKeyReleased(int key, eng::Event*) override { Keys.push_back(key); }

    bool Run = false;
    int Given_Back = 0;
    int Touches = 0;
    std::vector<int> Keys;
};

class PendingPopupTest : public widget_test::Screen_Test
{
protected:
    void SetUp() override
    {
        widget_test::Screen_Test::SetUp();
        owner = Owner::create();
        layer->addChild(owner);
        // a panel of the owner's own, high up
        owner->addChild(eng::Layer::create(), 100009);
        Frames(1);
    }

    void Open()
    {
        owner->Run = false;
        Pending_Popup(owner, "Popup_Coin", "The hearts shop is not built yet.", [this] {
            owner->Run = true;
            ++owner->Given_Back;
        });
        Frames(1);
    }

    // The notice: the owner's child above its own panel.
    eng::Node* Notice()
    {
        for (eng::Node* child : owner->getChildren())
            if (child->getLocalZOrder() > 100009)
                return child;
        return nullptr;
    }

    void Tap()
    {
        eng::Director::getInstance()->queueTouch(Phase::BEGAN, eng::Vec2(360, 640));
        Frames(1);
        eng::Director::getInstance()->queueTouch(Phase::ENDED, eng::Vec2(360, 640));
        Frames(1);
    }

    void Key(int key)
    {
        eng::Director::getInstance()->queueKeyReleased(key);
        Frames(1);
    }

    Owner* owner = nullptr;
};

TEST_F(PendingPopupTest, TheNoticeShowsOverItsOwner)
{
    Open();
    eng::Node* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isRunning());
    std::vector<std::string> texts;
    bool screen = false;
    for (eng::Node* child : notice->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child))
            texts.push_back(label->getString());
        if (auto* colour = dynamic_cast<eng::LayerColor*>(child))
            screen = colour->getContentSize().width == 720.f && colour->getContentSize().height == 1280.f;
    }
    EXPECT_TRUE(screen) << "a plain colour over the whole screen";
    EXPECT_EQ(texts, (std::vector<std::string>{"Popup_Coin", "The hearts shop is not built yet.", "Tap to go on."}));
    EXPECT_FALSE(owner->Run);
}

// A tap or the back key closes the notice and gives the owner its input back,
// once; the owner never sees that tap or key, and sees the next ones.
TEST_F(PendingPopupTest, ATapOrTheBackKeyClosesItAndGivesTheOwnerItsInputBack)
{
    enum class Close { TAP, BACK };
    for (Close how : {Close::TAP, Close::BACK}) {
        SCOPED_TRACE(how == Close::TAP ? "tap" : "back key");
        owner->Touches = owner->Given_Back = 0;
        owner->Keys.clear();
        Open();
        ASSERT_NE(Notice(), nullptr);
        Key(eng::KeyCode::MENU); // not a key the notice takes
        ASSERT_NE(Notice(), nullptr);
        EXPECT_EQ(owner->Given_Back, 0);
        if (how == Close::TAP)
            Tap();
        else
            Key(eng::KeyCode::BACK);
        EXPECT_EQ(Notice(), nullptr);
        EXPECT_TRUE(owner->Run);
        EXPECT_EQ(owner->Given_Back, 1);
        EXPECT_EQ(owner->Touches, 0);
        EXPECT_EQ(owner->Keys, std::vector<int>{eng::KeyCode::MENU});

        Tap();
        Key(eng::KeyCode::BACK);
        EXPECT_EQ(owner->Given_Back, 1);
        EXPECT_EQ(owner->Touches, 1);
        EXPECT_EQ(owner->Keys, (std::vector<int>{eng::KeyCode::MENU, eng::KeyCode::BACK}));
    }
}

} // namespace
