/*
 * Shows the goals of the loaded map as framed pictures with counts, a line of text below and an
 * optional NEW mark. Init builds the first layout; Refresh hides the old frames, reads the map
 * again and reuses the nodes it finds, so nodes are made once and kept. Both fill the slots first
 * and then place the row and the line, which depend on the types stored in m_Type. Refresh also
 * notes an unseen goal type, which Save_New later records as seen.
 */
#include "stage/Compo_Target.h"

#include <vector>

#include "board/Board_Codes.h"
#include "core/_G.h"
#include "core/ui/Screen_Kit.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"
#include "stage/Goal_Picture.h"

namespace {

constexpr const char* FRAME_PICTURE = "slot_item_big.png";
constexpr float FONT_SIZE = 30.0f;
// Each goal takes its frame's width and a little gap.
constexpr float SLOT_STEP = 1.05f;
// The count's anchor is its lower right corner, so its right edge stays at 92% of the frame's
// width and longer numbers grow to the left.
constexpr float COUNT_X = 0.92f;
constexpr float COUNT_Y = 0.05f;
constexpr float DESCRIPTION_Y = 0.75f;
// The line makes room for the NEW mark between it and the row.
constexpr float DESCRIPTION_NEW_DROP = 15.0f;
constexpr float NEW_MARK_Y = 0.61f;
constexpr int NEW_MARK_Z = 10;

constexpr int TEXT_SCORE = 96;
constexpr int TEXT_COLOR = 97;
constexpr int TEXT_SPECIAL = 98;
constexpr int TEXT_SLATE = 99;
constexpr int TEXT_LIVE_SLATE = 100;
constexpr int TEXT_GOLD = 101;
constexpr int TEXT_STONE = 102;
constexpr int TEXT_ROCK = 103;
constexpr int TEXT_HOLYGRAIL = 104;
constexpr int TEXT_CROWN = 105;
constexpr int TEXT_MONSTER = 106;
constexpr int TEXT_OBJECT_TAIL = 169;
constexpr int TEXT_OBJECT_CROWN = 170;
constexpr int TEXT_SEED = 222;
constexpr int TEXT_COLOR_FRUIT = 339;
constexpr int TEXT_CROWN_AMBER = 497;

// The board treats both petrified goals alike, so the player sees one.
uint8_t Shown_Type(uint8_t type)
{
    return type == GOAL_ROCK_2 ? GOAL_ROCK : type;
}

std::string Text(int id)
{
    return G.Text.Get_Text(id);
}

// The line under the row, by the first goal only.
std::string Description(uint8_t first)
{
    // Story 4 is the one whose colour blocks Goal_Picture draws with the "_fruit" ending, so the
    // text changes along with the picture.
    if (first >= GOAL_COLOR_FIRST && first <= GOAL_COLOR_LAST)
        return Text(G.Info.Get_Story() == 4 ? TEXT_COLOR_FRUIT : TEXT_COLOR);
    // 54-59 have no picture but share the special blocks' line
    if (Map_State::Is_Special_Goal(first))
        return Text(TEXT_SPECIAL);
    if (first >= GOAL_CROWN && first <= GOAL_OBJECT_LAST) {
        // Without object goals on the map, the whole range from the crown to the last object gets
        // a crown line.
        if (!G.Info.Is_Map_Target_Object())
            return Text(G.Info.Is_Amber() ? TEXT_CROWN_AMBER : TEXT_CROWN);
        // The crowns first, then every object the map names, then the tail.
        std::string line = first == GOAL_CROWN ? Text(TEXT_OBJECT_CROWN) : "";
        // Stops at the end of the map's list, at most 16 entries. An entry without a record is
        // skipped before the comma is added, so it leaves no gap: two named objects after a crown
        // give "crown text, first, second tail".
        for (int i = 0; i < GOAL_OBJECT_LIST && Goal_Object_Entry(i) >= 0; ++i) {
            const Object_Info* o = Goal_Object_Record(i);
            if (!o)
                continue;
            if (!line.empty())
                line += ", ";
            line += Text(o->Name_Text);
        }
        return line + " " + Text(TEXT_OBJECT_TAIL);
    }
    // GOAL_ROCK_2 needs no case because the caller passes the type through Shown_Type first. An
    // unlisted type gives an empty line.
    switch (first) {
    case GOAL_SCORE: return Text(TEXT_SCORE);
    case GOAL_SLATE: return Text(TEXT_SLATE);
    case GOAL_HOLYGRAIL: return Text(TEXT_HOLYGRAIL);
    case GOAL_LIVE_SLATE: return Text(TEXT_LIVE_SLATE);
    case GOAL_ROCK: return Text(TEXT_ROCK);
    case GOAL_GOLD: return Text(TEXT_GOLD);
    case GOAL_STONE: return Text(TEXT_STONE);
    case GOAL_MONSTER: return Text(TEXT_MONSTER);
    case GOAL_SEED: return Text(TEXT_SEED);
    default: return "";
    }
}

} // namespace

void Compo_Target::Init_Compo_Target(eng::Node* parent, float x, float y, int unused, bool show_new)
{
    (void)unused;
    m_Parent = parent;
    m_X = x;
    m_Y = y;
    m_Show_New = show_new;
    m_New_Mark = nullptr;
    m_Has_New = false;
    if (!m_Parent)
        return;
    // A map without a first goal has no preview: nothing is built for it.
    if (G.Info.Get_Map_Target_Type(0) == GOAL_NONE)
        return;
    // Counts the object goals met so far, which is the index into the map's object list. Goals of
    // colour, object, object make the first object take entry 0 and the second entry 1.
    int objects = 0;
    for (int k = 0; k < SLOTS; ++k) {
        uint8_t type = G.Info.Get_Map_Target_Type(static_cast<uint8_t>(k));
        m_Type[k] = type;
        if (type == GOAL_NONE)
            continue;
        Build_Slot(k);
        Set_Slot(k, type, G.Info.Get_Map_Target_Count(static_cast<uint8_t>(k)), objects);
        if (Is_Object_Goal(type))
            ++objects;
    }
    Place_Row();
    Place_Description();
}

void Compo_Target::Refresh()
{
    m_Has_New = false;
    if (!m_Parent)
        return;
    // An empty first goal blanks the whole row, even if a later slot of the map holds a type.
    bool blank = G.Info.Get_Map_Target_Type(0) == GOAL_NONE;
    int objects = 0;
    for (int k = 0; k < SLOTS; ++k) {
        // Frames outlive a change of map, so each one is hidden first and only the slots in use
        // are shown again. Going from three goals to one would otherwise leave two old pictures
        // standing.
        if (m_Frame[k])
            m_Frame[k]->setVisible(false);
        uint8_t type = blank ? GOAL_NONE : G.Info.Get_Map_Target_Type(static_cast<uint8_t>(k));
        m_Type[k] = type;
        if (type == GOAL_NONE)
            continue;
        Build_Slot(k);
        m_Frame[k]->setVisible(true);
        Set_Slot(k, type, G.Info.Get_Map_Target_Count(static_cast<uint8_t>(k)), objects);
        if (Is_Object_Goal(type))
            ++objects;
        if (m_Show_New && !G.Info.CHK_Target_New(type)) {
            // the last unseen type in slot order is the one the mark stands for
            m_Has_New = true;
            m_New_Type = type;
            if (!m_New_Mark)
                Make_New_Mark();
        }
    }
    // The mark is made once and kept, so a layout without an unseen type has to hide it here.
    if (m_New_Mark)
        m_New_Mark->setVisible(m_Has_New);
    Place_Row();
    // Comes after the loop because the line drops further when m_Has_New is set.
    Place_Description();
}

void Compo_Target::Set_Visible(bool show)
{
    // A frame may be left from an earlier map with more goals. Testing the stored type keeps such
    // a frame hidden when the row is shown again.
    for (int k = 0; k < SLOTS; ++k)
        if (m_Frame[k])
            m_Frame[k]->setVisible(show && m_Type[k] != GOAL_NONE);
    if (m_Description)
        m_Description->setVisible(show);
}

void Compo_Target::Save_New()
{
    // Only a type the latest layout found unseen is recorded: never the
    // "none" of a component that found nothing, nor a type of an earlier stage.
    if (!m_Has_New || G.Info.CHK_Target_New(m_New_Type))
        return;
    G.Info.Add_Target_New(m_New_Type);
    G.Info.Save_BTN_New();
}

eng::Sprite* Compo_Target::Get_Frame(int slot) const
{
    // Gives null for a slot outside 0 to 2 as well as for one not built yet.
    return slot >= 0 && slot < SLOTS ? m_Frame[slot] : nullptr;
}

eng::Label* Compo_Target::Get_Count(int slot) const
{
    return slot >= 0 && slot < SLOTS ? m_Count[slot] : nullptr;
}

void Compo_Target::Build_Slot(int slot)
{
    // Makes the nodes once per slot; Set_Slot fills in the picture and the number for each layout.
    if (m_Frame[slot])
        return;
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(FRAME_PICTURE);
    m_Parent->addChild(frame, 0);
    const eng::Size& size = frame->getContentSize();
    eng::Sprite* picture = eng::Sprite::create();
    picture->setPosition(size.width / 2, size.height / 2);
    frame->addChild(picture, 0, PICTURE_TAG);
    eng::Label* count = eng::Label::createWithSystemFont("", "Arial", FONT_SIZE);
    count->setTextColor(eng::Color4B::WHITE);
    count->enableOutline(G.Outline_Color, G.Outline_Size);
    count->setAnchorPoint(eng::Vec2(1, 0));
    count->setPosition(COUNT_X * size.width, COUNT_Y * size.height);
    frame->addChild(count);
    m_Frame[slot] = frame;
    m_Count[slot] = count;
}

void Compo_Target::Set_Slot(int slot, uint8_t type, int32_t count, int object_goal)
{
    // Build_Slot must have run for this slot: the frame is used unchecked, and the picture is
    // found by the tag given there.
    auto* picture = static_cast<eng::Sprite*>(m_Frame[slot]->getChildByTag(PICTURE_TAG));
    std::string name = Goal_Picture(type, object_goal);
    // A goal without a picture is the bare frame, not missing art.
    picture->setVisible(!name.empty());
    if (!name.empty())
        picture->setSpriteFrame(name);
    m_Count[slot]->setString(std::to_string(count));
}

void Compo_Target::Make_New_Mark()
{
    m_New_Mark = eng::Sprite::createWithSpriteFrameName("icon_new_01.png");
    // Frame 0 is there by now: a blank first goal empties all slots, so any unseen type means that
    // slot 0 was built earlier in the same loop.
    m_New_Mark->setPosition(m_X, m_Y - NEW_MARK_Y * m_Frame[0]->getContentSize().height);
    m_Parent->addChild(m_New_Mark, NEW_MARK_Z);
    Cycle_New_Badge(m_New_Mark);
}

void Compo_Target::Place_Row()
{
    if (!m_Frame[0])
        return;
    float w = m_Frame[0]->getContentSize().width;
    // For two goals 100 wide at m_X 300 the total is 210, so the pictures stand at 245 and 350.
    // The place follows the slot's index and the total follows the number of goals, so goals are
    // expected to fill the slots from 0 without gaps.
    float total = 0;
    for (uint8_t type : m_Type)
        if (type != GOAL_NONE)
            total += SLOT_STEP * w;
    for (int k = 0; k < SLOTS; ++k)
        if (m_Frame[k])
            m_Frame[k]->setPosition(m_X - total / 2 + w / 2 + static_cast<float>(k) * SLOT_STEP * w, m_Y);
}

void Compo_Target::Place_Description()
{
    if (m_Type[0] == GOAL_NONE) {
        // no preview for this map: the line says nothing
        if (m_Description)
            m_Description->setString("");
        return;
    }
    if (!m_Description) {
        m_Description =
            eng::Label::createWithSystemFont("", "Arial", FONT_SIZE, eng::Size::ZERO, eng::TextHAlignment::CENTER);
        m_Description->setTextColor(eng::Color4B(80, 0, 0, 255));
        m_Parent->addChild(m_Description, 0);
    }
    m_Description->setString(Description(Shown_Type(m_Type[0])));
    float drop = m_Has_New ? DESCRIPTION_NEW_DROP : 0.0f;
    // With a frame 100 high the line sits 75 below the row, or 90 with the mark, which itself sits
    // at 61.
    m_Description->setPosition(m_X, m_Y - DESCRIPTION_Y * m_Frame[0]->getContentSize().height - drop);
}
