/*
 * A menu that shows the touch effect when a press lands on an item. Both factories end in
 * createWithArray, and only the start of a touch is overridden here.
 */
#include "core/ui/Sub_Menu.h"

#include "core/ui/Touch_Effect.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"

Sub_Menu* Sub_Menu::createWithItems(eng::MenuItem* first, va_list args)
{
    return createWithArray(collectItems(first, args));
}

Sub_Menu* Sub_Menu::createWithArray(const std::vector<eng::MenuItem*>& items)
{
    return createOfKind<Sub_Menu>(items);
}

bool Sub_Menu::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (!canTakeTouch())
        return false;
    eng::MenuItem* item = getItemForTouch(touch);
    if (!item)
        return false;
    if (g_Touch_Effect)
        g_Touch_Effect->Touch(touch->getLocation());
    // Records the pressed item for the rest of the touch.
    _state = State::TRACKING_TOUCH;
    _selectedItem = item;
    item->selected();
    return true;
}
