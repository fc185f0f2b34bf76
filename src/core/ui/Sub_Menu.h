#pragma once

#include <cstdarg>
#include <vector>

#include "platform/scene/Menu.h"

// The engine menu plus the touch ring on a press.
class Sub_Menu : public eng::Menu
{
public:
    // Sub_Menu::create(a, b, nullptr): the list ends at the first null.
    template <typename... I>
    static Sub_Menu* create(eng::MenuItem* first, I... rest)
    {
        return createWithArray(std::vector<eng::MenuItem*>{first, asItem(rest)...});
    }
    static Sub_Menu* create() { return createWithArray(std::vector<eng::MenuItem*>()); }
    static Sub_Menu* createWithItems(eng::MenuItem* first, va_list args);
    static Sub_Menu* createWithArray(const std::vector<eng::MenuItem*>& items);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
};
