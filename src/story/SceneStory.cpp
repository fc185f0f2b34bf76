// The story player's creation, its nodes and menus, and its touch and key handlers.
#include "story/SceneStory.h"

#include <string>

#include "core/_G.h"
#include "core/data/Content_File.h"
#include "core/ui/Sub_Menu.h"
#include "platform/action/Actions.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"

namespace {

// the dialogue's typing step
constexpr float TYPE_STEP = 0.05f;

} // namespace

SceneStory::SceneStory() = default;

// The global pointer refers to m_Touch, which dies with this scene, so it is cleared here. The
// comparison leaves it alone when another scene has already installed its own effect.
SceneStory::~SceneStory()
{
    if (g_Touch_Effect == &m_Touch)
        g_Touch_Effect = nullptr;
}

void SceneStory::update(float)
{
    if (m_Script_Loaded)
        processScript();
}

bool SceneStory::init()
{
    if (!eng::Layer::init())
        return false;
    // The nodes and menus come before the script: initMenu empties m_Lines and clears
    // m_Script_Loaded, so a script read earlier would be lost.
    initStory();
    initMenu();
    setTouchMode(eng::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    setKeypadEnabled(true);

    std::string text;
    const std::string name = Script_Name(G.Story_Index, G.Option.Get_Language());
    if (name.empty() || !Content_File_Read(name, text)) {
        eng::log(eng::LogLevel::Error, "story %d: the script %s cannot be read; the story ends", G.Story_Index,
                 name.empty() ? "(none)" : name.c_str());
        // readJSON takes an empty text as a script of no lines, so a failed read goes through the
        // normal end routing instead of leaving a scene that hangs.
        text.clear();
    }
    readJSON(text);

    scheduleUpdate();
    // Typing has its own timer beside the frame step, so a line goes on typing while the script
    // waits.
    schedule([this](float dt) { updateText(dt); }, TYPE_STEP, "updateText");
    m_Touch.Init_Touch_Effect(this);
    g_Touch_Effect = &m_Touch;
    return true;
}

bool SceneStory::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    m_Touch.Touch(touch->getLocation());
    return true;
}

void SceneStory::onTouchMoved(eng::Touch*, eng::Event*) {}

void SceneStory::onTouchEnded(eng::Touch*, eng::Event*) {}

void SceneStory::onKeyReleased(int, eng::Event*) {}

void SceneStory::initStory()
{
    // Lower left corner of a 720 x 1280 design area centred in the window. With G.Win_Center at
    // (400, 640) the origin is (40, 0) and the dialogue box lands at (400, 200).
    const eng::Vec2 origin = G.Win_Center - eng::Vec2(360.f, 640.f);

    m_BG = eng::Sprite::create();
    m_BG->setTextureRect(eng::Rect(0.f, 0.f, 100.f, 100.f));
    m_BG->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_BG->setPosition(eng::Vec2(0.f, 0.f));
    m_BG->setVisible(false);
    addChild(m_BG, 0);

    // Both start from the default skeleton; a script loads its own over them.
    m_Prop = Load_Skeleton("skeleton", 1);
    // Load_Skeleton can return null, which is why the commands test m_Prop and m_Char before they
    // use them.
    if (m_Prop)
        m_Prop->setPosition(eng::Vec2(0.f, 0.f));
    m_Char = Load_Skeleton("skeleton", 2);
    if (m_Char)
        m_Char->setPosition(eng::Vec2(0.f, 0.f));

    m_Box = eng::Sprite::create("base_slot.png");
    m_Box->setPosition(origin + eng::Vec2(360.f, 200.f));
    m_Box->setVisible(false);
    addChild(m_Box, 4);

    m_Next = eng::Sprite::create("img_next.png");
    m_Next->setPosition(origin + eng::Vec2(650.f, 100.f));
    m_Next->setVisible(false);
    // The blink runs from the start, even while the marker is hidden. It drives the opacity, so
    // the rest of the code shows and hides the marker through setVisible alone.
    m_Next->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(0.5f), eng::FadeOut::create(0.5f), nullptr)));
    addChild(m_Next, 5);

    m_Black = eng::Sprite::create();
    m_Black->setTextureRect(eng::Rect(0.f, 0.f, G.Win_Size.width, G.Win_Size.height));
    m_Black->setColor(eng::Color3B::BLACK);
    m_Black->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Black->setPosition(eng::Vec2(0.f, 0.f));
    m_Black->setVisible(false);
    // Covers the picture, the skeletons and the box (0 to 5) but stays below the menus at 999 and
    // 10000, so taps and the skip button still work on a black screen.
    addChild(m_Black, 10);
}

void SceneStory::initMenu()
{
    // A full-screen item of two clear sprites takes every tap.
    auto clear_sprite = [] {
        eng::Sprite* s = eng::Sprite::create();
        // The sprite is invisible, yet its full-window rectangle gives the menu item the area it
        // can be hit in.
        s->setTextureRect(eng::Rect(0.f, 0.f, G.Win_Size.width, G.Win_Size.height));
        s->setOpacity(0);
        return s;
    };
    eng::MenuItemSprite* any = eng::MenuItemSprite::create(clear_sprite(), clear_sprite(),
                                                           [this](eng::Ref* sender) { Callback_TouchAny(sender); });
    any->setAnchorPoint(eng::Vec2(0.f, 0.f));
    any->setPosition(eng::Vec2(0.f, 0.f));
    eng::Menu* catcher = eng::Menu::create(any, nullptr);
    catcher->setPosition(eng::Vec2(0.f, 0.f));
    addChild(catcher, 999);

    m_Btn_Skip = eng::MenuItemSprite::create(
        eng::Sprite::createWithSpriteFrameName("btn_skip.png"), eng::Sprite::createWithSpriteFrameName("btn_skip.png"),
        eng::Sprite::createWithSpriteFrameName("btn_skip.png"), [this](eng::Ref* sender) { Callback_Skip(sender); });
    m_Btn_Skip->setAnchorPoint(eng::Vec2(0.f, 1.f));
    m_Btn_Skip->setPosition(eng::Vec2(16.f, G.Win_Size.height - 16.f));
    m_Btn_Skip->setCascadeOpacityEnabled(true);
    const eng::Size size = m_Btn_Skip->getContentSize();
    m_Skip_Caption = eng::Label::createWithSystemFont(G.Text.Get_Text(226), "Arial", 24.f);
    m_Skip_Caption->setTextColor(eng::Color4B(80, 0, 0, 255));
    m_Skip_Caption->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    m_Skip_Caption->setPosition(eng::Vec2(0.9f * size.width, 0.5f * size.height));
    m_Btn_Skip->addChild(m_Skip_Caption, 1);
    // Button and caption are faded separately, here and in Callback_TouchAny, which brings both up
    // and enables the button after the first acknowledged line.
    m_Btn_Skip->setOpacity(0);
    m_Skip_Caption->setOpacity(0);
    m_Btn_Skip->setEnabled(false);
    Sub_Menu* skip = Sub_Menu::create(m_Btn_Skip, nullptr);
    skip->setPosition(eng::Vec2(0.f, 0.f));
    addChild(skip, 10000);

    m_Lines.clear();
    m_Line = 0;
    m_Typing = false;
    m_Wait_Script = false;
    m_Wait_Touch = false;
    m_Script_Loaded = false;
    m_Char_In = false;
    m_Char_In_X = 0.f;
    // -99 means that no loop has been started; EFL tests for it before stopping one.
    m_Loop_Sound = -99;
    m_Skip_State = 0;
    m_Story_End = 0;
}
