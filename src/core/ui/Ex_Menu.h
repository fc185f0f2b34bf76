#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"

// The game's button menu: a pressed button grows by 0.1, shrinks back when
// the finger lifts and only then runs its handler; while a press is in
// progress the menu takes no other.
class Ex_Menu : public eng::Menu
{
public:
    // Ex_Menu::create(a, b, nullptr): the list ends at the first null.
    template <typename... I>
    static Ex_Menu* create(eng::MenuItem* first, I... rest)
    {
        return createWithArray(std::vector<eng::MenuItem*>{first, asItem(rest)...});
    }
    static Ex_Menu* create() { return createWithArray(std::vector<eng::MenuItem*>()); }
    static Ex_Menu* createWithItems(eng::MenuItem* first, va_list args);
    static Ex_Menu* createWithArray(const std::vector<eng::MenuItem*>& items);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onExit() override;

    // End of the release animation: the handler runs now.
    void TouchBegan_End();

    bool Is_Busy() const { return Busy != 0; }
    eng::MenuItem* Get_Pressed_Item() const { return Pressed_Item; }

    Ex_Menu() = default;
    ~Ex_Menu() override;

private:
    void Cancel_Press();

    float Scale_X = 1;
    float Scale_Y = 1;
    eng::MenuItem* Pressed_Item = nullptr;
    int32_t Busy = 0;
};

// A button of three sprites of one picture (normal, pressed, disabled), each
// at the opacity given.
eng::MenuItemSprite* Picture_Button(const char* frame, const eng::MenuItem::Callback& callback, uint8_t opacity = 255);

// A button of three sprites from picture files cropped to size: normal and
// pressed from one file, disabled from another.
eng::MenuItemSprite* File_Button(const char* file, const char* disabled_file, const eng::Size& size,
                                 const eng::MenuItem::Callback& callback);
