#pragma once

#include "platform/scene/Layer.h"

#include <cstdarg>
#include <cstddef>
#include <vector>

namespace eng {

class Event;
class MenuItem;
class Touch;

// A layer of MenuItems that takes a touch only when it lands on an enabled,
// visible item (so touches elsewhere reach the layers below), shows that
// item selected while the finger stays on it and activates it on release.
// Subclasses may take over the touch handlers; the state and the selected
// item are theirs to use.
class Menu : public Layer
{
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // Menu::create(a, b, c, nullptr): the list ends at the first null.
    template <typename... I>
    static Menu* create(MenuItem* first, I... rest)
    {
        return createWithArray(std::vector<MenuItem*>{first, asItem(rest)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    // The C variable-argument form, for subclasses that keep that signature.
    static Menu* createWithItems(MenuItem* first, va_list args);
    // Collects a null-terminated variable-argument list.
    static std::vector<MenuItem*> collectItems(MenuItem* first, va_list args);

    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

    // The enabled, visible item under the touch, topmost first; or null.
    MenuItem* getItemForTouch(Touch* touch);
    MenuItem* getItemAt(const Vec2& worldPoint);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    Menu() = default;

protected:
    // A menu of kind M over the items, handed to the pool; null when it will not init.
    template <typename M>
    static M* createOfKind(const std::vector<MenuItem*>& items)
    {
        auto* menu = new M();
        return autoreleasedIf(menu, menu->initWithArray(items));
    }
    // The items of a create(a, b, nullptr) list, the null included.
    static MenuItem* asItem(MenuItem* item) { return item; }
    static MenuItem* asItem(std::nullptr_t) { return nullptr; }

    // Whether a touch may start on this menu at all: waiting, enabled and
    // shown with every ancestor shown.
    bool canTakeTouch() const;

    bool _enabled = true;
    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr;

private:
    std::vector<MenuItem*> items() const;
};

} // namespace eng
