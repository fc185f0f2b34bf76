#pragma once
// The goal panel at the top of the stage: a pendant with a title and up to
// three goals, each a picture by its type and a count label. The board counts
// through it and asks it whether every goal is met; the flights fly to its
// pictures. A plain member of the stage scene, built at loading step 1.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Stage;

class Stage_Goal
{
public:
    static constexpr int TARGETS = 3;

    // One goal of the panel. Its picture is null for an empty goal (type 0).
    class Target
    {
    public:
        eng::Sprite* Get_Picture() const { return m_Picture; }
        QN_Font& Get_Label() { return m_Label; }
        uint8_t Get_Type() const { return m_Type; }
        void Set_Type(uint8_t t) { m_Type = t; }
        int32_t Get_Count() const { return m_Count; }
        void Set_Count(int32_t c) { m_Count = c; }

    private:
        friend class Stage_Goal;
        eng::Sprite* m_Picture = nullptr;
        QN_Font m_Label;
        uint8_t m_Type = 0;
        int32_t m_Count = 0;
    };

    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Stage_Goal() = default;
    ~Stage_Goal() = default;
    Stage_Goal(const Stage_Goal&) = delete;
    Stage_Goal& operator=(const Stage_Goal&) = delete;

    // Builds the panel for the loaded map under the parent layer.
    void Init_Stage_Goal(eng::Node* parent, Stage* stage);
    // Counts by the rule of target 0's type, then redraws and pulses.
    void Set_Target_Count(int32_t amount, uint8_t kind);
    bool Target_Complete();
    // Goal i (0-2); null for any other index, which the board reads as "no entry".
    Target* Get_TARGET_TEXT(int32_t i);
    // Goal i's picture in world space; the row's origin for a goal without one.
    float Get_Target_Icon_PosX(int32_t i);
    float Get_Target_Icon_PosY(int32_t i);
    // The first goal of that kind; -1 when none is (kind 0, an empty goal's
    // type, never is).
    int32_t Find_Target(int32_t kind) const;
    int32_t Get_Target_Count(uint8_t kind);

protected:
    // Picture, count label and place of goal i, laid out from x on the row;
    // answers x for the next goal, and b the picture's width the row is laid out by.
    float Build_Target(int i, uint8_t type, int object_goal, float x, float& b);
    // Adds to goal i's count, kept between 0 and the map's target count i.
    void Add_Count(int i, int64_t amount);
    // Goal i's label as "%d" of what is left.
    void Show_Left(int i, int32_t value);
    // Goal i's label as "%d/%d" of its count and the map's target count i.
    void Show_Of_Target(int i);
    void Pulse(int i);
    // The pendant's origin, plus the row's, plus goal i's picture.
    eng::Vec2 Icon_Pos(int32_t i);
    bool Used(int i) const { return m_Target[i].m_Type != 0; }

    Stage* m_Stage = nullptr;
    eng::SpriteFrameCache* m_Frames = nullptr;
    eng::Sprite* m_Pendant = nullptr;
    Target m_Target[TARGETS];
    // Carries the pictures and the labels; a child of the pendant.
    eng::Node* m_Row = nullptr;
};
