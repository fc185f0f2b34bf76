#pragma once
// The goals of the selected stage as a row of up to three framed pictures,
// each with its count in the corner, a line describing the first goal under
// the row and, when the owner wants it, a blinking NEW mark while a goal type
// shows that the player has not met in this range of stages yet. It reads
// the header of the map loaded now, so the owner loads the map first.
//
// The ready popup keeps one for its life; the start banner builds one on
// itself and drops the object. The nodes are children of the owner's node
// and die with it; the component never frees them.
#include <cstdint>

namespace eng {
class Label;
class Node;
class Sprite;
}

class Compo_Target
{
public:
    static constexpr int SLOTS = 3;
    // The goal picture inside a frame.
    static constexpr int PICTURE_TAG = 100;
    // new_type before any goal was found unseen: no goal type at all.
    static constexpr int NEW_NONE = 0;

    // Inline: the owners' doubles link without this folder.
    Compo_Target() = default;
    ~Compo_Target() = default;
    Compo_Target(const Compo_Target&) = delete;
    Compo_Target& operator=(const Compo_Target&) = delete;

    // Builds the row for the loaded map centred at (x, y) of parent. The
    // integer is not used. Makes no NEW mark; Refresh does.
    void Init_Compo_Target(eng::Node* parent, float x, float y, int unused, bool show_new);
    // Lays the row out again for the map loaded now, NEW mark included.
    void Refresh();
    // Shows or hides the frames of the latest layout and the description;
    // the NEW mark keeps its own state.
    void Set_Visible(bool show);
    bool Get_New() const { return m_Has_New; }
    // The stage is really starting: the goal type the NEW mark stood for is
    // seen from now on, and the seen lists are saved.
    void Save_New();

    // Null until first needed.
    eng::Sprite* Get_Frame(int slot) const;
    eng::Label* Get_Count(int slot) const;
    eng::Label* Get_Description() const { return m_Description; }
    eng::Sprite* Get_New_Mark() const { return m_New_Mark; }

private:
    // The frame, its picture and its count label, made when missing.
    void Build_Slot(int slot);
    void Set_Slot(int slot, uint8_t type, int32_t count, int object_goal);
    void Make_New_Mark();
    void Place_Row();
    void Place_Description();

    eng::Node* m_Parent = nullptr;
    eng::Sprite* m_Frame[SLOTS] = {};
    eng::Label* m_Count[SLOTS] = {};
    eng::Label* m_Description = nullptr;
    float m_X = 0;
    float m_Y = 0;
    bool m_Show_New = false;
    eng::Sprite* m_New_Mark = nullptr;
    int32_t m_New_Type = NEW_NONE;
    bool m_Has_New = false;
    // The goal types of the latest layout, 0 for a slot left empty.
    uint8_t m_Type[SLOTS] = {};
};
