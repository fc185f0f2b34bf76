/*
 * Turns one touch at a time into the selection and activation of child items. A touch that begins
 * on a usable item moves the state from WAITING to TRACKING_TOUCH, moves shift the selection as
 * the finger crosses items, and the end or a cancel goes back to WAITING. The selected item is a
 * bare pointer that the menu does not retain for it, so removing that item or leaving the stage in
 * mid-touch has to clear it. The layout methods centre the items on the menu's origin, in draw
 * order.
 */
#include "platform/scene/Menu.h"

#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"

#include <algorithm>

namespace eng {

Menu* Menu::create()
{
    return createWithArray(std::vector<MenuItem*>());
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    return createOfKind<Menu>(items);
}

Menu* Menu::createWithItem(MenuItem* item)
{
    return createWithArray(std::vector<MenuItem*>{item});
}

Menu* Menu::createWithItems(MenuItem* first, va_list args)
{
    return createWithArray(collectItems(first, args));
}

std::vector<MenuItem*> Menu::collectItems(MenuItem* first, va_list args)
{
    std::vector<MenuItem*> list;
    // Reads pointers until the first null, so the caller's list must end with a null pointer. A
    // null first gives an empty list without touching args.
    for (MenuItem* item = first; item; item = va_arg(args, MenuItem*))
        list.push_back(item);
    return list;
}

bool Menu::init()
{
    return initWithArray(std::vector<MenuItem*>());
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init())
        return false;
    _enabled = true;
    _state = State::WAITING;
    _selectedItem = nullptr;

    // The origin sits at the screen's centre until the screen moves it.
    Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);

    int z = 0;
    for (MenuItem* item : items) {
        // A null ends the list: {a, nullptr, b} adds only a. Each item's z order is its place in
        // the list, so later items draw above earlier ones and are hit first.
        if (!item)
            break;
        addChild(item, z++);
    }

    // Claimed touches are swallowed; a touch off every item is not claimed.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Cleared before the base call, which may free the child, so that no later touch event uses a
    // dead pointer.
    if (child && child == _selectedItem)
        _selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup)
{
    _selectedItem = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit()
{
    // Leaving in mid-touch must return the state to WAITING; otherwise canTakeTouch would refuse
    // every touch once the menu is shown again.
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem) {
            _selectedItem->unselected();
            _selectedItem = nullptr;
        }
        _state = State::WAITING;
    }
    Layer::onExit();
}

MenuItem* Menu::getItemForTouch(Touch* touch)
{
    return touch ? getItemAt(touch->getLocation()) : nullptr;
}

MenuItem* Menu::getItemAt(const Vec2& worldPoint)
{
    // Topmost first: the reverse of the draw order.
    std::vector<MenuItem*> list = items();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        MenuItem* item = *it;
        // A hidden or disabled item is passed over, so a usable one beneath it can still be hit.
        if (item->isVisible() && item->isEnabled() && item->hitTest(worldPoint))
            return item;
    }
    return nullptr;
}

bool Menu::canTakeTouch() const
{
    return _state == State::WAITING && _enabled && isVisible() && !isAnyAncestorInvisible();
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    if (!canTakeTouch())
        return false;
    // Overwritten even when nothing is hit, so a missed touch leaves no old selection behind.
    _selectedItem = getItemForTouch(touch);
    if (!_selectedItem)
        return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    // Null once the finger is off every item; the selection then empties, and a release there
    // activates nothing.
    MenuItem* current = getItemForTouch(touch);
    if (current == _selectedItem)
        return;
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = current;
    if (_selectedItem)
        _selectedItem->selected();
}

void Menu::onTouchEnded(Touch*, Event*)
{
    // A handler may close the screen holding this menu.
    retain();
    // The item is deselected before its handler runs, because the handler may remove it; the item
    // is not used after activate().
    if (MenuItem* item = _selectedItem) {
        item->unselected();
        item->activate();
    }
    // Until here the state stays TRACKING_TOUCH, unless onExit resets it, so a touch that begins
    // while the handler runs is refused.
    _state = State::WAITING;
    release();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    retain();
    if (_selectedItem)
        _selectedItem->unselected();
    _state = State::WAITING;
    release();
}

void Menu::alignItemsVertically()
{
    alignItemsVerticallyWithPadding(5.0f);
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    std::vector<MenuItem*> list = items();
    // Starting at -padding cancels the gap added after the last item. Heights 40 and 20 with
    // padding 5 give -5 + 45 + 25 = 65, so y starts at 32.5 and the items are centred at 12.5 and
    // -22.5.
    float height = -padding;
    for (MenuItem* item : list)
        height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2.0f;
    for (MenuItem* item : list) {
        float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(Vec2(0.0f, y - h / 2.0f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally()
{
    alignItemsHorizontallyWithPadding(5.0f);
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    std::vector<MenuItem*> list = items();
    // The same sum along x, running left to right: widths 40 and 20 with padding 5 give 65, so x
    // starts at -32.5 and the centres are -12.5 and 22.5.
    float width = -padding;
    for (MenuItem* item : list)
        width += item->getContentSize().width * item->getScaleX() + padding;
    float x = -width / 2.0f;
    for (MenuItem* item : list) {
        float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(Vec2(x + w / 2.0f, 0.0f));
        x += w + padding;
    }
}

// The children that are items, in draw order.
std::vector<MenuItem*> Menu::items() const
{
    // Sorting changes only the order of the stored children, hence the cast in a const method.
    // Without it, children added or reordered since the last sort would be listed out of draw
    // order.
    const_cast<Menu*>(this)->sortAllChildren();
    std::vector<MenuItem*> list;
    for (Node* child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child))
            list.push_back(item);
    return list;
}

} // namespace eng
