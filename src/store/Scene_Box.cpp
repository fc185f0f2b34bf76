// The star box. The lobby has spent the stars in memory before it builds the
// box, and init draws the prize and credits it in one save with them, so a
// stop during the opening loses neither; the reveal only shows the card.
#include "store/Scene_Box.h"

#include <cstdlib>

#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Event.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const char* const SOUND_STAR_BOX = "SOUND_STAR_BOX.wav";
const char* const SOUND_BUG_FLY = "SOUND_BUG_FLY.wav";
const char* const SOUND_REVEAL = "SOUND_BLOCK_CHANGE_BOMB.wav";
const int TEXT_OK = 65;
const float FADE = 0.7f;
const int ANI_Z = 100;
const float CARD_RISE = 370.f;
const float CARD_START = 200.f;
const float ITEM_OVER_CARD = 20.f;

// Starts an animation; false for a skeleton that is not there or lacks it.
bool Play(eng::SkeletonAnimation* node, const char* name, bool loop)
{
    return node && node->setAnimation(0, name, loop) != nullptr;
}

} // namespace

eng::Scene* Scene_Box::createScene()
{
    return Scene_Holding(new Scene_Box());
}

int32_t Scene_Box::Draw_Prize()
{
    return PRIZES[std::rand() % 7];
}

void Scene_Box::onEnterTransitionDidFinish()
{
    setTouchMode(eng::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    eng::Layer::onEnterTransitionDidFinish();
    // a box that cannot play shows its card at once, never a screen without OK
    if (!Play(Ani_Box, "starbox01", false))
        Card_Complete(nullptr);
}

void Scene_Box::onExit()
{
    eng::Layer::onExit();
}

bool Scene_Box::init()
{
    if (!eng::Layer::init())
        return false;
    m_Frame_Cache = &eng::SpriteFrameCache::getInstance();
    Card_Open = false;
    schedule([this](float dt) { updateTime_Process(dt); }, 0.f, "updateTime_Process");

    m_Layer_Ani = eng::Layer::create();
    addChild(m_Layer_Ani, ANI_Z);

    eng::Sprite* bg = eng::Sprite::create("bg_dressroom.jpg", eng::Rect(0.f, 0.f, 679.f, 1020.f));
    bg->setPosition(G.Win_Center);
    bg->setScale(G.BG_Scale);
    addChild(bg, 0);
    eng::Sprite* marker = eng::Sprite::create();
    marker->setTextureRect(eng::Rect(0.f, 0.f, 10.f, 10.f));
    marker->setVisible(false);
    marker->setPosition(At(bg, 0.5f, 0.35f));
    bg->addChild(marker);
    Box_Pos = bg->convertToWorldSpace(marker->getPosition());

    Ani_Box = eng::SkeletonAnimation::createWithJsonFile("boxani.json", "boxani.atlas");
    if (Ani_Box) {
        Ani_Box->setPosition(Box_Pos);
        m_Layer_Ani->addChild(Ani_Box, 0);
        Ani_Box->setEndListener([](eng::TrackEntry*) {});
        Ani_Box->setCompleteListener([this](eng::TrackEntry* e) { Box_Complete(e); });
        Ani_Box->runAction(eng::Sequence::create(eng::DelayTime::create(1.f),
                                                 eng::CallFuncN::create([this](eng::Node* n) { Callback_Sound(n); })));
    }
    Ani_Card = eng::SkeletonAnimation::createWithJsonFile("card_ani.json", "card_ani.atlas");
    if (Ani_Card) {
        Ani_Card->setPosition(Box_Pos.x, Box_Pos.y + CARD_START);
        m_Layer_Ani->addChild(Ani_Card, 0);
        Ani_Card->setCompleteListener([this](eng::TrackEntry* e) { Card_Complete(e); });
    }

    // The prize, handed to the next lobby's fly-in and credited now: the
    // stars it cost are saved in the same save.
    const int32_t kind = Draw_Prize();
    g_Box_Open_Item = kind;
    Item.Init_Item(m_Layer_Ani, kind, 0);
    Item.Set_Visible(false);
    Item.Item_Add();

    eng::MenuItemSprite* ok = Picture_Button("btn_short_blue.png", [this](eng::Ref* s) { Callback_Ok(s); });
    eng::Label* word = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_OK), "Arial", 36.f);
    word->setTextColor(eng::Color4B(255, 255, 255, 255));
    word->enableOutline(G.Outline_Color, G.Outline_Size);
    word->setPosition(At(ok, 0.5f, 0.525f));
    ok->addChild(word);
    ok->setPosition(G.Win_Center.x, G.Win_Size.height * 0.1f);
    Menu_OK = Ex_Menu::create(ok, nullptr);
    Menu_OK->setAnchorPoint(eng::Vec2::ZERO);
    Menu_OK->setPosition(eng::Vec2::ZERO);
    Menu_OK->setVisible(false);
    addChild(Menu_OK, 0);
    return true;
}

bool Scene_Box::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void Scene_Box::onTouchMoved(eng::Touch*, eng::Event*) {}

void Scene_Box::onTouchEnded(eng::Touch*, eng::Event*) {}

void Scene_Box::onKeyReleased(int keyCode, eng::Event*)
{
    if (keyCode == static_cast<int>(eng::KeyCode::BACK) && Menu_OK && Menu_OK->isVisible())
        Callback_Ok(nullptr);
}

void Scene_Box::updateTime_Process(float)
{
    Get_Time_Delta();
}

void Scene_Box::Callback_Sound(eng::Node*)
{
    G.Sound_Play(SOUND_STAR_BOX, false);
}

void Scene_Box::Callback_Ok(eng::Ref*)
{
    if (m_Left)
        return;
    G.Sound_Play(SOUND_BUTTON, false);
    // a lobby that cannot be built leaves the box, and OK, as they are
    m_Left = Scene_Replace(New_Zeroed<Scene_Main>(), FADE);
}

void Scene_Box::Box_Complete(eng::TrackEntry* entry)
{
    const std::string& name = entry->getAnimationName();
    if (name == "starbox01") {
        G.Sound_Play(SOUND_BUG_FLY, false);
        if (!Play(Ani_Box, "starbox02", false))
            Card_Complete(nullptr);
    } else if (name == "starbox02") {
        Play(Ani_Box, "starbox03", false);
        if (!Play(Ani_Card, "turn", false)) {
            Card_Complete(nullptr);
            return;
        }
        Ani_Card->setVisible(true);
        Ani_Card->runAction(eng::EaseOut::create(eng::MoveBy::create(0.5f, eng::Vec2(0.f, CARD_RISE)), 3.f));
    } else if (name == "starbox03") {
        Play(Ani_Box, "starbox04", true);
    }
}

// The card's turn, then its flash, then its face and the prize on it. A null
// entry (a card that cannot play) goes to the face at once.
void Scene_Box::Card_Complete(eng::TrackEntry* entry)
{
    if (Card_Open)
        return;
    const std::string name = entry ? entry->getAnimationName() : "flash";
    if (name == "turn") {
        if (Play(Ani_Card, "flash", false))
            return;
    } else if (name != "flash") {
        return;
    }
    Play(Ani_Card, "front", false);
    Card_Open = true;
    Menu_OK->setVisible(true);
    G.Sound_Play(SOUND_REVEAL, false);
    const eng::Vec2 card = Ani_Card ? Ani_Card->getPosition() : Box_Pos;
    Item.Set_Position(eng::Vec2(card.x, card.y + ITEM_OVER_CARD));
    Item.Set_Visible(true);
}
