/*
 * Makes the stage scene's inner state reachable from tests without changing how the scene behaves.
 * The subclass adds no data and overrides nothing: its using-declarations republish inherited
 * names as public, so a test reads and writes the very fields the scene itself runs on. A test has
 * to create the scene as this type, as the stage fixture's loading helpers do, and can then step
 * frames and look at the same object between them. The one helper finds the backdrop by searching
 * the child list.
 */
#pragma once
// A test's view of the stage scene: its members, readable and settable, and
// the two background sprites. Start<Scene_Stage_Peek>() builds one.
#include "platform/render/Sprite.h"
#include "stage/Scene_Stage.h"

// A using-declaration compiles only for a name this class may access, so each member listed here
// has to be protected or public in the scene. Renaming one there breaks the build here rather than
// a test at run time.
class Scene_Stage_Peek : public Scene_Stage
{
public:
    using Scene_Stage::AD_Pending;
    using Scene_Stage::AD_Shown;
    using Scene_Stage::Busy;
    using Scene_Stage::Busy_Chain;
    using Scene_Stage::Entered;
    using Scene_Stage::Explosion;
    using Scene_Stage::Input_On;
    using Scene_Stage::Layer_Dim;
    using Scene_Stage::Layer_UI;
    using Scene_Stage::Load_Percent;
    using Scene_Stage::Load_Step;
    using Scene_Stage::m_AD_Button;
    using Scene_Stage::m_AD_Menu;
    using Scene_Stage::m_AD_Wait;
    using Scene_Stage::m_Alarm_Avatar;
    using Scene_Stage::m_Black;
    using Scene_Stage::m_Companion;
    using Scene_Stage::m_Cover;
    using Scene_Stage::m_Effect_ANI;
    using Scene_Stage::m_Effect_Arrow;
    using Scene_Stage::m_Effect_Big_Cross;
    using Scene_Stage::m_Effect_Block;
    using Scene_Stage::m_Effect_Box;
    using Scene_Stage::m_Effect_Circle;
    using Scene_Stage::m_Effect_Crown;
    using Scene_Stage::m_Effect_Direction;
    using Scene_Stage::m_Effect_Explosion;
    using Scene_Stage::m_Effect_Holygrail;
    using Scene_Stage::m_Effect_Monster_Attack;
    using Scene_Stage::m_Effect_Number;
    using Scene_Stage::m_Effect_Object;
    using Scene_Stage::m_Effect_Part;
    using Scene_Stage::m_Effect_Seed;
    using Scene_Stage::m_Effect_SPI;
    using Scene_Stage::m_Effect_Tresure;
    using Scene_Stage::m_Effect_Twinkle;
    using Scene_Stage::m_Effect_UI_Twinkle;
    using Scene_Stage::m_Frames;
    using Scene_Stage::m_Hammer_Pos;
    using Scene_Stage::m_Loading_Label;
    using Scene_Stage::m_Moves_Node;
    using Scene_Stage::m_Moves_Number;
    using Scene_Stage::m_Moves_Number_2;
    using Scene_Stage::m_Moves_Panel_2;
    using Scene_Stage::m_Popup_Continue;
    using Scene_Stage::m_Popup_Fail;
    using Scene_Stage::m_Popup_Stage_Start;
    using Scene_Stage::m_Refill;
    using Scene_Stage::m_Score_Gage;
    using Scene_Stage::m_Score_Label;
    using Scene_Stage::m_Shuffle;
    using Scene_Stage::m_Stage_Goal;
    using Scene_Stage::m_Stage_Label;
    using Scene_Stage::m_Success_Avatar;
    using Scene_Stage::Menu_Bottom;
    using Scene_Stage::Monster_Attack_Run;
    using Scene_Stage::Moves_Pre;
    using Scene_Stage::Moves_Shown;
    using Scene_Stage::Moves_Target_Pos;
    using Scene_Stage::Phase;
    using Scene_Stage::Refill_Target_Pos;
    using Scene_Stage::Start_Armed;

    // The background behind everything: the scene's sprite at z 0.
    eng::Sprite* Background() const
    {
        // Depth alone does not settle it, since another kind of node may also sit at z 0; the cast
        // passes over those and the first sprite found wins.
        for (eng::Node* child : getChildren())
            if (child->getLocalZOrder() == 0)
                if (auto* s = dynamic_cast<eng::Sprite*>(child))
                    return s;
        // Null means no child at z 0 is a sprite, so a test should check the result before using
        // it.
        return nullptr;
    }
};
