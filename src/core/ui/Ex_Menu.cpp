/*
 * Makes a menu whose pressed item grows, and runs the item's handler once it has shrunk back.
 * onTouchBegan saves the item's scale and sets Busy; onTouchEnded starts the shrink, whose last
 * step calls TouchBegan_End to activate the item and clear Busy. While Busy is 1, new touches are
 * refused. A cancelled touch, or leaving the screen during a press, goes through Cancel_Press,
 * which calls no handler. The two functions at the end build picture buttons.
 */
#include "core/ui/Ex_Menu.h"

#include "core/ui/Touch_Effect.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"

namespace {

const float PRESS_TIME = 0.05f;
const float PRESS_GROW = 0.1f;

} // namespace

Ex_Menu* Ex_Menu::createWithItems(eng::MenuItem* first, va_list args)
{
    return createWithArray(collectItems(first, args));
}

Ex_Menu* Ex_Menu::createWithArray(const std::vector<eng::MenuItem*>& items)
{
    return createOfKind<Ex_Menu>(items);
}

Ex_Menu::~Ex_Menu() = default;

bool Ex_Menu::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (!canTakeTouch())
        return false;

    eng::MenuItem* item = getItemForTouch(touch);
    if (Busy == 1) {
        // The last press is still shrinking back; its item keeps the selection
        // so that its handler still runs.
        Pressed_Item = nullptr;
        return false;
    }
    _selectedItem = item;
    if (!item) {
        Pressed_Item = nullptr;
        return false;
    }

    _state = State::TRACKING_TOUCH;
    item->selected();
    if (g_Touch_Effect)
        g_Touch_Effect->Touch(touch->getLocation());

    Busy = 1;
    // Saved before the growth starts, as the scale to return to. PRESS_GROW is added and not
    // multiplied: an item at 1 grows to 1.1, one at 0.5 to 0.6.
    Scale_X = item->getScaleX();
    Scale_Y = item->getScaleY();
    item->stopAllActions();
    item->runAction(eng::ScaleTo::create(PRESS_TIME, Scale_X + PRESS_GROW, Scale_Y + PRESS_GROW));

    Pressed_Item = item;
    return true;
}

void Ex_Menu::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    eng::MenuItem* item = getItemForTouch(touch);
    // Movement within the same item ends here, so its growth is not restarted.
    if (item == _selectedItem)
        return;
    if (_selectedItem) {
        _selectedItem->stopAllActions();
        _selectedItem->runAction(eng::ScaleTo::create(PRESS_TIME, Scale_X, Scale_Y));
        // Cleared here because the shrink of an item that was slid off has no callback to do it.
        Busy = 0;
        _selectedItem->unselected();
    }
    _selectedItem = item;
    if (_selectedItem)
        _selectedItem->selected();
}

void Ex_Menu::onTouchEnded(eng::Touch*, eng::Event*)
{
    // Keeps the menu alive to the end of the function, which still writes _state after its work on
    // the item.
    retain();
    // Null when the finger was lifted outside the items; onTouchMoved has then cleared Busy
    // already, so no callback is needed.
    if (_selectedItem) {
        _selectedItem->stopAllActions();
        // Through the item's parent, so a menu that went away meanwhile is never called.
        _selectedItem->runAction(eng::Sequence::create(eng::ScaleTo::create(PRESS_TIME, Scale_X, Scale_Y),
                                                       eng::CallFuncN::create([](eng::Node* node) {
                                                           // The cast gives null when the item has no parent or
                                                           // sits under another kind of node, and the press
                                                           // then ends without a handler.
                                                           if (auto* menu = dynamic_cast<Ex_Menu*>(node->getParent()))
                                                               menu->TouchBegan_End();
                                                       }),
                                                       nullptr));
    }
    _state = State::WAITING;
    release();
}

void Ex_Menu::onTouchCancelled(eng::Touch*, eng::Event*)
{
    retain();
    Cancel_Press();
    release();
}

void Ex_Menu::onExit()
{
    // A press still held when the menu leaves the screen ends like a cancel.
    if (_state == State::TRACKING_TOUCH)
        Cancel_Press();
    eng::Menu::onExit();
}

void Ex_Menu::Cancel_Press()
{
    // Put the button back and run nothing, so the menu is never left busy.
    if (_selectedItem) {
        // Only the pressed item was grown; one slid onto keeps its own scale.
        if (_selectedItem == Pressed_Item) {
            _selectedItem->stopAllActions();
            _selectedItem->setScaleX(Scale_X);
            _selectedItem->setScaleY(Scale_Y);
        }
        _selectedItem->unselected();
        _selectedItem = nullptr;
    }
    Busy = 0;
    _state = State::WAITING;
}

void Ex_Menu::TouchBegan_End()
{
    if (eng::MenuItem* item = _selectedItem) {
        item->unselected();
        item->activate();
    }
    Busy = 0;
}

eng::MenuItemSprite* Picture_Button(const char* frame, const eng::MenuItem::Callback& callback, uint8_t opacity)
{
    // A node can have just one parent, so the normal, selected and disabled states each need a
    // sprite of their own, even with the same picture.
    eng::Sprite* state[3];
    for (eng::Sprite*& s : state) {
        s = eng::Sprite::createWithSpriteFrameName(frame);
        s->setOpacity(opacity);
    }
    return eng::MenuItemSprite::create(state[0], state[1], state[2], callback);
}

eng::MenuItemSprite* File_Button(const char* file, const char* disabled_file, const eng::Size& size,
                                 const eng::MenuItem::Callback& callback)
{
    // One rectangle serves all three states, so the disabled picture takes the same area as the
    // others. Normal and selected share a file.
    const eng::Rect rect(0.f, 0.f, size.width, size.height);
    return eng::MenuItemSprite::create(eng::Sprite::create(file, rect), eng::Sprite::create(file, rect),
                                       eng::Sprite::create(disabled_file, rect), callback);
}
