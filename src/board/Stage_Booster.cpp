// Boosters at stage start: the one won by an ad, the ones chosen in the
// ready popup and the random booster box, in one chain of actions that ends
// in play.
#include <cstdlib>
#include <string>
#include <vector>

#include "board/CBlock.h"
#include "board/Stage.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/_G.h"
#include "core/ui/Star_Burst.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"

namespace {

// Stands where a role is expected for the five-moves booster. Roles index m_Booster_Target and
// this value must not, so it is tested for before a role is used that way.
constexpr int LAND_MOVES = -1;
constexpr float DROP_FIRST_DELAY = 0.1f;
constexpr float DROP_STEP = 0.2f;

// Ready-popup choice i: its item and its analytics event.
struct Chosen_Booster
{
    int Item;
    const char* Event;
};
// The row number is the choice index given to Get_Booster, and the boosters go out in this order:
// items 3, 5, 4, 6. Item 6 has to stay last, because CHK_Booster leaves its loop when that item
// has run out.
constexpr Chosen_Booster CHOSEN[4] = {
    {3, "BOOSTER_ROKET"},
    {5, "BOOSTER_BOMB"},
    {4, "BOOSTER_COLOR"},
    {6, "BOOSTER_5_MOVES"},
};

uint8_t Special_Of(int role)
{
    // BOOSTER_COLOR ends in the default. LAND_MOVES would end there too, so Booster_Drop_Sprite
    // asks only when it has a target block.
    switch (role) {
    case Stage::BOOSTER_ROW: return SPECIAL_ROCKET_ROW;
    case Stage::BOOSTER_COL: return SPECIAL_ROCKET_COL;
    case Stage::BOOSTER_TIME: return SPECIAL_BOMB;
    default: return SPECIAL_COLOR_BOMB;
    }
}

// Item 3 rocket (row or column by the generator), 5 bomb, 4 colour bomb,
// 6 five moves; -2 for anything else.
int Role_Of_Item(int item)
{
    switch (item) {
    // A second call for the same item may answer the other rocket. Callers therefore ask once and
    // carry the role through target, picture and landing.
    case 3: return std::rand() % 2 == 1 ? Stage::BOOSTER_ROW : Stage::BOOSTER_COL;
    case 5: return Stage::BOOSTER_TIME;
    case 4: return Stage::BOOSTER_COLOR;
    case 6: return LAND_MOVES;
    default: return -2;
    }
}

} // namespace

void Stage::CHK_Booster_AD()
{
    Game_Info& info = G.Info;
    int b = info.Get_AD_Booster();
    if (b == -1) {
        CHK_Booster();
        return;
    }
    // Taken off before the drop starts, so a later call finds -1 and goes straight on to the
    // chosen boosters.
    info.Set_AD_Booster(-1);
    CBlock* target = Find_Item_Make();
    int role = Role_Of_Item(b);
    // a block booster with nothing to land on, or an unknown one: the chain goes on
    if (role == -2 || (role != LAND_MOVES && !target)) {
        CHK_Booster();
        return;
    }
    // Has to be stored before the sprite is made: Booster_Drop_Sprite reads the target for its
    // picture and its place.
    if (role != LAND_MOVES)
        m_Booster_Target[role] = target;
    // The last two arguments make this sprite end the chain in Callback_Booster_AD_Finish, which
    // leads to CHK_Booster and not yet to play.
    Booster_Drop_Run(Booster_Drop_Sprite(role), role, DROP_FIRST_DELAY, true, true);
}

// Hands out the chosen boosters in two passes, a trial that only finds the last one and a real
// pass that pays and drops. Each way out has to reach Callback_Booster_Finish, directly or as the
// last step of one sprite, or the stage would not get into play.
void Stage::CHK_Booster()
{
    Game_Info& info = G.Info;
    if (!info.IsBooster()) {
        Callback_Booster_Finish(nullptr);
        return;
    }
    for (Slot*& s : m_Booster_Slot)
        s = nullptr;
    m_Booster_Slot_Count = 0;

    // Trial: which booster will be the last one handed out. Its picks stay in
    // the chosen cells, so the real picks below avoid them.
    int last = -1;
    // A block is looked for before the item count is tested, so a chosen booster the player has
    // run out of still takes up a pick in the trial.
    for (int i = 0; i < 4; ++i)
        if (info.Get_Booster(i) && Find_Item_Make() && info.Get_Item_Count(CHOSEN[i].Item) >= 1)
            last = i;
    m_Booster_Slot_Count = 0;

    struct Drop
    {
        eng::Sprite* Sprite;
        int Landing;
        float Delay;
        int Index;
    };
    std::vector<Drop> drops;
    float d = DROP_FIRST_DELAY;
    for (int i = 0; i < 4; ++i) {
        if (!info.Get_Booster(i))
            continue;
        int item = CHOSEN[i].Item;
        CBlock* target = Find_Item_Make();
        if (!target && item != 6)
            break;
        if (info.Get_Item_Count(item) < 1) {
            // Both ways out come to the same here, since item 6 is the last row of CHOSEN.
            if (item == 6)
                break;
            continue;
        }
        // Paid when the drop is queued, not when it lands.
        info.Set_Item_Count(item, info.Get_Item_Count(item) - 1);
        int role = Role_Of_Item(item);
        if (role != LAND_MOVES)
            m_Booster_Target[role] = target;
        // The sprite is made now but stays transparent until its delay is over. The delay grows
        // only for boosters really handed out: with the first and third chosen they start at 0.1
        // and 0.3 seconds.
        drops.push_back({Booster_Drop_Sprite(role), role, d, i});
        sendEventToFirebaseAnalyticsJNI(CHOSEN[i].Event, info.Get_Stage_Select());
        d += DROP_STEP;
    }

    if (drops.empty()) {
        // chosen, but nothing could be handed out
        Callback_Booster_Finish(nullptr);
        return;
    }
    // The end of the chain rides on the trial's last booster; when that one
    // was not handed out after all, on the last one that was.
    size_t carrier = drops.size() - 1;
    // With drops for choices 0 and 2 and a trial result of 2, the carrier is entry 1. If choice 2
    // was not handed out, no entry matches and the last entry keeps the job.
    for (size_t k = 0; k < drops.size(); ++k)
        if (drops[k].Index == last)
            carrier = k;
    // Exactly one sprite gets the end step, so play is entered once however many boosters fall.
    for (size_t k = 0; k < drops.size(); ++k)
        Booster_Drop_Run(drops[k].Sprite, drops[k].Landing, drops[k].Delay, k == carrier, false);

    info.Save(false, true);
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    for (int item = 3; item <= 6; ++item)
        batch.Add_Item(item, info.Get_Item_Count(item));
}

eng::Sprite* Stage::Booster_Drop_Sprite(int landing)
{
    // Stays in use for the five moves, and also when a block booster has no target.
    std::string picture = "block_move_05.png";
    CBlock* target = landing == LAND_MOVES ? nullptr : m_Booster_Target[landing];
    if (target)
        picture = CBlock::Special_Frame_Name(Special_Of(landing), target->Get_Kind());
    eng::Sprite* sp = eng::Sprite::createWithSpriteFrameName(picture);
    // Start values for Booster_Drop_Run, which shrinks the sprite from 7 to 1.1 while it fades in.
    // Without that run it would stay invisible.
    sp->setScale(7.0f);
    sp->setOpacity(0);
    if (landing == BOOSTER_ROW)
        sp->setRotation(90.0f);
    if (target) {
        // Block positions are board coordinates; taking the camera off gives the place on the
        // effect layer.
        sp->setPosition(target->Get_Pos_X() - m_Camera_X, target->Get_Pos_Y() - m_Camera_Y);
        if (m_Layer_Effect)
            m_Layer_Effect->addChild(sp, 100000);
    } else if (m_Scene) {
        sp->setPosition(m_Scene->Get_Moves_Position());
        m_Scene->addChild(sp, 1000);
    }
    return sp;
}

void Stage::Booster_Drop_Run(eng::Sprite* sprite, int landing, float delay, bool chain_end, bool ad)
{
    using namespace eng;
    // The action holds a plain pointer to the stage, so the stage must outlive every sprite that
    // still runs such a sequence.
    auto step = [this](void (Stage::*fn)(Node*)) { return CallFuncN::create([this, fn](Node* n) { (this->*fn)(n); }); };
    // Kept for LAND_MOVES, which matches none of the cases below.
    void (Stage::*land)(Node*) = &Stage::Callback_MOVE_FIVE;
    switch (landing) {
    case BOOSTER_ROW: land = &Stage::Callback_BOMB_ROW; break;
    case BOOSTER_COL: land = &Stage::Callback_BOMB_COL; break;
    case BOOSTER_TIME: land = &Stage::Callback_BOMB_TIME; break;
    case BOOSTER_COLOR: land = &Stage::Callback_BOMB_COLOR; break;
    default: break;
    }
    // After its delay a sprite needs 0.2 seconds to fall and 0.2 to settle, so with a delay of 0.1
    // the sound comes at 0.3 and the landing at 0.5. The end step follows the landing, so the
    // block is changed before the chain moves on.
    std::vector<FiniteTimeAction*> seq;
    seq.push_back(DelayTime::create(delay));
    seq.push_back(Spawn::create(ScaleTo::create(0.2f, 1.1f), FadeTo::create(0.2f, 255), nullptr));
    seq.push_back(step(&Stage::Callback_Booster_Sound));
    seq.push_back(ScaleTo::create(0.1f, 0.9f));
    seq.push_back(ScaleTo::create(0.1f, 1.0f));
    seq.push_back(step(land));
    if (chain_end)
        seq.push_back(step(ad ? &Stage::Callback_Booster_AD_Finish : &Stage::Callback_Booster_Finish));
    sprite->runAction(Sequence::create(seq));
}

void Stage::Booster_Star(eng::Node* parent, float x, float y)
{
    Star_Burst(parent, "star_eff", eng::Vec2(x, y), 1001);
}

void Stage::Booster_Land(eng::Node* node, int role, uint8_t special)
{
    // Hidden and not removed, because the end of the chain may still have to run on this same
    // node.
    if (node)
        node->setVisible(false);
    CBlock* target = m_Booster_Target[role];
    // a target that is gone gives nothing, and the chain goes on
    if (!target)
        return;
    Booster_Star(m_Layer_Temp, target->Get_Pos_X(), target->Get_Pos_Y());
    // The kind of special must be set first, as Make_Bomb is not told which one to build.
    target->Set_Bomb(special);
    target->Make_Bomb();
}

void Stage::Callback_Booster_Sound(eng::Node* node)
{
    (void)node;
    G.Sound_Play("SOUND_BLOCK_CHANGE_BOMB.wav", false);
}

void Stage::Callback_BOMB_COL(eng::Node* node)
{
    Booster_Land(node, BOOSTER_COL, SPECIAL_ROCKET_COL);
}

void Stage::Callback_BOMB_ROW(eng::Node* node)
{
    Booster_Land(node, BOOSTER_ROW, SPECIAL_ROCKET_ROW);
}

// Despite its name this role lays a plain SPECIAL_BOMB. Like the other landings it serves both the
// falling boosters and the prize of the random box.
void Stage::Callback_BOMB_TIME(eng::Node* node)
{
    Booster_Land(node, BOOSTER_TIME, SPECIAL_BOMB);
}

void Stage::Callback_BOMB_COLOR(eng::Node* node)
{
    Booster_Land(node, BOOSTER_COLOR, SPECIAL_COLOR_BOMB);
}

void Stage::Callback_MOVE_FIVE(eng::Node* node)
{
    if (node)
        node->setVisible(false);
    if (!m_Scene)
        return;
    eng::Vec2 p = m_Scene->Get_Moves_Position();
    Booster_Star(m_Scene, p.x, p.y);
    m_Scene->Set_Moves(m_Scene->Get_Moves() + 5, false);
}

void Stage::Callback_Booster_AD_Finish(eng::Node* node)
{
    (void)node;
    CHK_Booster();
}

// Also called directly with a null node when there was no sprite to wait for, so the node must not
// be relied on. The random box, if one is due, comes before play and then enters play itself.
void Stage::Callback_Booster_Finish(eng::Node* node)
{
    (void)node;
    Game_Info& info = G.Info;
    if (info.Get_Random_Booster_CHK() && info.Get_Random_Booster() >= 1) {
        On_Booster_Random();
        return;
    }
    Set_State(STAGE_PLAY);
    if (m_Scene)
        m_Scene->Game_Start();
}

void Stage::On_Booster_Random()
{
    Game_Info& info = G.Info;
    // Cleared at once, so that Callback_Booster_Finish does not open a second box.
    info.Set_Random_Booster_CHK(false);
    if (info.Get_Random_Booster() < 1)
        return;
    // Spent and saved before the box moves, so the count is already down if the animation is cut
    // short.
    info.Set_Random_Booster(info.Get_Random_Booster() - 1);
    info.Save_Random_Booster();
    if (m_Scene)
        m_Scene->Get_Popup_Success()->Set_CHK_Booster_Bonus(1);
    if (!m_Dim || !m_Booster_Box) {
        // no board was built to show the box on
        Callback_Booster_Random_Finish(nullptr);
        return;
    }
    m_Dim->setVisible(true);
    // Holds the scene while the box is shown; Callback_Booster_Random_Finish lets it run again.
    if (m_Scene)
        m_Scene->Set_Run(false);
    using namespace eng;
    m_Booster_Box->runAction(Sequence::create(
        MoveTo::create(0.17f, G.Win_Center), CallFuncN::create([this](Node* n) { Callback_Booster_Center(n); }),
        DelayTime::create(0.25f), CallFuncN::create([this](Node* n) { Callback_Booster_Open(n); }), nullptr));
}

void Stage::Callback_Booster_Center(eng::Node* node)
{
    (void)node;
    G.Sound_Play("SOUND_STAR_BOX.wav", false);
}

void Stage::Callback_Booster_Open(eng::Node* node)
{
    (void)node;
    Game_Info& info = G.Info;
    // 0 is a rocket, 1 a bomb, 2 a colour bomb, 3 five moves, and 4 and 5 are the two gold prizes.
    // Code below tells block prizes apart by testing for at most 2, so new prizes cannot simply be
    // put in between.
    int prize = std::rand() % 6;
    m_Booster_Prize_Block = Find_Item_Make();
    // a block prize with no block to land on turns into five moves
    if (prize <= 2 && !m_Booster_Prize_Block)
        prize = 3;
    // Stored after the fallback to five moves, since Callback_Booster_Get reads the prize back
    // from here.
    info.Set_Random_Booster_Select(prize);

    std::string picture;
    float rotation = 0.0f;
    uint8_t colour = m_Booster_Prize_Block ? m_Booster_Prize_Block->Get_Kind() : KIND_RED;
    switch (prize) {
    case 0:
        // Remembers the direction for the landing: 1 is the column rocket, 2 the row rocket. The
        // row rocket uses the column picture turned by 90 degrees.
        m_Booster_Word[0] = 1;
        if (std::rand() % 2 == 1) {
            m_Booster_Word[0] = 2;
            m_Booster_Target[BOOSTER_ROW] = m_Booster_Prize_Block;
            rotation = 90.0f;
        } else {
            m_Booster_Target[BOOSTER_COL] = m_Booster_Prize_Block;
        }
        picture = CBlock::Special_Frame_Name(SPECIAL_ROCKET_COL, colour);
        break;
    case 1:
        m_Booster_Target[BOOSTER_TIME] = m_Booster_Prize_Block;
        picture = CBlock::Special_Frame_Name(SPECIAL_BOMB, colour);
        break;
    case 2:
        m_Booster_Target[BOOSTER_COLOR] = m_Booster_Prize_Block;
        picture = "block_special_color.png";
        break;
    case 3: picture = "block_move_05.png"; break;
    case 4: picture = "block_gold_5_time.png"; break;
    default: picture = "block_gold_10_time.png"; break;
    }

    using namespace eng;
    if (!m_Booster_Prize) {
        Sprite* sp = Sprite::createWithSpriteFrameName(picture);
        // Block prizes fly to a block and go on the effect layer; the others fly to the moves
        // counter and go on the scene.
        if (prize <= 2 && m_Layer_Effect)
            m_Layer_Effect->addChild(sp, 100000);
        else if (m_Scene)
            m_Scene->addChild(sp, 1000);
        m_Booster_Prize = sp;
    } else if (Sprite* old = dynamic_cast<Sprite*>(m_Booster_Prize)) {
        // only one box opens in a stage; another one reuses the node
        old->setSpriteFrame(picture);
    }
    m_Booster_Prize->setRotation(rotation);
    m_Booster_Prize->setVisible(true);
    m_Booster_Prize->setOpacity(0);
    m_Booster_Prize->setPosition(G.Win_Center.x, G.Win_Center.y + 30);
    m_Booster_Prize->runAction(Sequence::create(
        Spawn::create(MoveBy::create(0.17f, Vec2(0, 50)), FadeTo::create(0.17f, 255), nullptr),
        CallFuncN::create([this](Node* n) { Callback_Booster_Get_Effect(n); }), DelayTime::create(0.25f),
        CallFuncN::create([this](Node* n) { Callback_Booster_Get(n); }), nullptr));

    if (m_Booster_Box)
        m_Booster_Box->setSpriteFrame("img_random_booster_box_open.png");
}

void Stage::Callback_Booster_Get_Effect(eng::Node* node)
{
    if (node) {
        eng::Size size = node->getContentSize();
        // The star is a child of the prize, so its place is given in the prize's own space, at the
        // middle of the picture.
        Booster_Star(node, size.width / 2, size.height / 2);
    }
    G.Sound_Play("SOUND_LEVELUP.wav", false);
}

void Stage::Callback_Booster_Get(eng::Node* node)
{
    using namespace eng;
    if (m_Dim)
        m_Dim->setVisible(false);
    if (!node) {
        Callback_Booster_Random_Finish(nullptr);
        return;
    }
    auto step = [this](void (Stage::*fn)(Node*)) { return CallFuncN::create([this, fn](Node* n) { (this->*fn)(n); }); };
    int prize = G.Info.Get_Random_Booster_Select();
    std::vector<FiniteTimeAction*> seq;
    // Each branch flies for 0.2 seconds and then, for a block prize or the five moves, calls the
    // same landing as a falling booster. A gold prize has no landing and no Hide, so it stays in
    // view beside the counter.
    if (prize <= 2 && m_Booster_Prize_Block) {
        seq.push_back(MoveTo::create(0.2f, Vec2(m_Booster_Prize_Block->Get_Pos_X() - m_Camera_X,
                                                m_Booster_Prize_Block->Get_Pos_Y() - m_Camera_Y)));
        if (prize == 0)
            seq.push_back(step(m_Booster_Word[0] != 1 ? &Stage::Callback_BOMB_ROW : &Stage::Callback_BOMB_COL));
        else
            seq.push_back(step(prize == 1 ? &Stage::Callback_BOMB_TIME : &Stage::Callback_BOMB_COLOR));
        seq.push_back(Hide::create());
    } else if (prize == 3) {
        seq.push_back(MoveTo::create(0.2f, m_Scene ? m_Scene->Get_Moves_Position() : node->getPosition()));
        seq.push_back(step(&Stage::Callback_MOVE_FIVE));
        seq.push_back(Hide::create());
    } else {
        Vec2 p = node->getPosition();
        if (m_Scene) {
            Node* moves = m_Scene->Get_Moves_Node();
            p = moves ? moves->getPosition() : m_Scene->Get_Moves_Position();
        }
        float left = G.Info.Get_VCB_Frame() ? 225.0f : 125.0f;
        seq.push_back(MoveTo::create(0.2f, Vec2(p.x - left, p.y - 15.0f)));
    }
    // Added whatever the prize was: this step lets the scene run again and starts play.
    seq.push_back(step(&Stage::Callback_Booster_Random_Finish));
    node->runAction(Sequence::create(seq));
}

void Stage::Callback_Booster_Random_Finish(eng::Node* node)
{
    (void)node;
    if (m_Scene)
        m_Scene->Set_Run(true);
    Set_State(STAGE_PLAY);
    if (m_Scene)
        m_Scene->Game_Start();
}
