#pragma once
// The age quiz of the consent scene: a keypad of up to three digits, OK and
// the close button, which leaves for the exit scene. Its texts follow the
// device language.
#include <cstdint>
#include <string>

#include "core/ui/QN_Font.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class MenuItemSprite;
class Ref;
class Sprite;
class SpriteFrameCache;
}
class Ex_Menu;
class Scene_GDPR;

class Popup_Age_Quiz : public eng::Layer
{
public:
    Popup_Age_Quiz() = default;
    ~Popup_Age_Quiz() override = default;

    // The quiz layer goes onto the owner (once); the typed digits are cleared.
    void Init_Popup_Age_Quiz(Scene_GDPR* owner);
    // The first show builds the quiz.
    void Set_Visible(bool show);
    bool Get_Visible();
    // A key: its tag is the digit, -1 clears.
    void Callback_Num(eng::Ref* sender);
    void Callback_Ok(eng::Ref* sender);
    void Callback_Quit(eng::Ref* sender);

    static constexpr int KEY_COUNT = 12;
    static constexpr int TAG_CLEAR = -1;
    static constexpr int TAG_NONE = -10;

protected:
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_GDPR* m_Owner = nullptr;
    eng::Sprite* m_BG = nullptr;
    Ex_Menu* m_Menu = nullptr;
    QN_Font m_Font_Num;
    std::string m_Num;
    int32_t m_Quit = 0;

    eng::Sprite* m_Panel = nullptr;
    eng::Label* m_Message = nullptr;
    eng::MenuItemSprite* m_Keys[KEY_COUNT] = {};
    QN_Font m_Font_Key[KEY_COUNT];
    eng::MenuItemSprite* m_Btn_Ok = nullptr;
    QN_Font m_Font_Ok;
    eng::MenuItemSprite* m_Btn_Quit = nullptr;

private:
    void Build();
};
