#pragma once
// The story player: plays the script of story G.Story_Index (0 the opening,
// 1-4 the chapter stories, 5 the time machine, 10 the hidden area) in the
// player's text language, one line a frame, typing its dialogue one character
// every 0.05 s; a tap completes or acknowledges a line, and after the first
// acknowledged line the skip button comes up. At the script's end, or on
// skip, it replaces itself by the scene that follows the story.
//
//   SceneStory.cpp          creation, the nodes and menus, touches and keys
//   SceneStory_Script.cpp   reading the script, the frame step, the commands
//   SceneStory_Text.cpp     dialogue, typing, the tap, skip and the end routing
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/Touch_Effect.h"
#include "platform/scene/Layer.h"

namespace eng {
class Event;
class FiniteTimeAction;
class Label;
class MenuItem;
class Ref;
class SkeletonAnimation;
class Sprite;
class Touch;
}

class SceneStory : public eng::Layer
{
public:
    SceneStory();
    ~SceneStory() override;

    // Runs the frame step while the script is loaded.
    void update(float dt) override;
    bool init() override;
    // The touch ring where the screen is touched; the touch is taken.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key does nothing here.
    void onKeyReleased(int keyCode, eng::Event* event) override;

    void initStory();
    void initMenu();
    // Appends every string of the text's "script" array to the lines and
    // counts the script as loaded; a text that is not such a script counts as
    // one of no lines, so the story ends on its first frame.
    void readJSON(const std::string& text);
    // Every backslash-n pair of the text as one line break.
    static std::string removeDblSlash(std::string text);
    // One line of the script, unless the story waits or has ended.
    void processScript();
    // The end of a wait: the script goes on, and a line awaiting its tap no longer can.
    void fScriptGoOn();
    // A character entry set by CHI: slides the character in from its offset.
    void fCheckCharIn();
    std::string getUCSubString(const std::string& text, int n);
    int getUCLength(const std::string& text);
    // One typing step, every 0.05 s.
    void updateText(float dt);
    void Callback_TouchAny(eng::Ref* sender);
    void Callback_Skip(eng::Ref* sender);

    // The script file of a story in a text language, "story_opening_en.json";
    // "" for a story that has none.
    static std::string Script_Name(int32_t story, int32_t language);
    // A script line's command (its first three characters) and argument (from
    // the fifth, at most 999 bytes, never cut inside a character); false for
    // a line shorter than four characters.
    static bool Split_Line(const std::string& line, std::string& command, std::string& argument);

protected:
    using Command = void (SceneStory::*)(const std::string& argument);
    struct Command_Entry
    {
        const char* Name;
        Command Run;
    };
    static const Command_Entry COMMANDS[22];

    void Run_Line(const std::string& line);
    // A skeleton of the name at the design origin on z, or null for a name
    // that is not a plain file name or a skeleton that does not load.
    eng::SkeletonAnimation* Load_Skeleton(const std::string& name, int z);
    // The wait-script flag, ended by fScriptGoOn after the action on target.
    void Wait_For(eng::Node* target, eng::FiniteTimeAction* action);
    void Shake(int count, bool wait);
    // The end routing, once: the data the story's end changes, then the next scene.
    void Story_End();
    // The selected stage once its map reads, else the lobby.
    void To_Stage();

    void BG_(const std::string& a);
    void DLY(const std::string& a);
    void LOD(const std::string& a);
    void ANI(const std::string& a);
    void ANL(const std::string& a);
    void ANH(const std::string& a);
    void LOB(const std::string& a);
    void OBJ(const std::string& a);
    void OBA(const std::string& a);
    void OBL(const std::string& a);
    void OBH(const std::string& a);
    void NAM(const std::string& a);
    void DLG(const std::string& a);
    void DBX(const std::string& a);
    void CHI(const std::string& a);
    void WAT(const std::string& a);
    void FI_(const std::string& a);
    void FO_(const std::string& a);
    void SHK(const std::string& a);
    void SHG(const std::string& a);
    void EFF(const std::string& a);
    void EFL(const std::string& a);

    int32_t m_Skip_State = 0; // 0 hidden, 10 shown
    eng::MenuItem* m_Btn_Skip = nullptr;
    eng::Label* m_Skip_Caption = nullptr;
    int32_t m_Story_End = 0;
    Touch_Effect m_Touch;
    int32_t m_Line = 0;
    int32_t m_Typed = 0;
    std::string m_Name;
    std::string m_Text;
    bool m_Typing = false;
    eng::Label* m_Label_Text = nullptr;
    eng::Sprite* m_BG = nullptr;
    eng::Sprite* m_Black = nullptr;
    eng::Sprite* m_Box = nullptr;
    eng::Sprite* m_Next = nullptr;
    bool m_Wait_Script = false;
    bool m_Wait_Touch = false;
    bool m_Script_Loaded = false;
    std::vector<std::string> m_Lines;
    eng::SkeletonAnimation* m_Char = nullptr;
    eng::SkeletonAnimation* m_Prop = nullptr;
    float m_Char_In_X = 0.f;
    bool m_Char_In = false;
    int32_t m_Loop_Sound = -99;
};
