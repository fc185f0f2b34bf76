#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace eng {

// A button of a Menu: the menu finds it under a touch, shows it selected
// while the finger is on it and activates it on release.
class MenuItem : public Node
{
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool initWithCallback(const Callback& callback);

    // The item's rectangle in its parent's (the menu's) space.
    Rect rect() const;
    // True when the world point lies on the item.
    bool hitTest(const Vec2& worldPoint) const;

    // Runs the handler with this item; nothing when disabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    void setCallback(const Callback& callback) { _callback = callback; }

protected:
    bool _selected = false;
    bool _enabled = true;
    Callback _callback;
};

// A text (or any node) button; it swells a little while held and greys
// out when disabled.
class MenuItemLabel : public MenuItem
{
public:
    static MenuItemLabel* create(Node* label, const Callback& callback);
    static MenuItemLabel* create(Node* label);
    bool initWithLabel(Node* label, const Callback& callback);

    Node* getLabel() const { return _label; }
    void setLabel(Node* label);
    const Color3B& getDisabledColor() const { return _disabledColor; }
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    static const int kZoomActionTag = 0x5e1ec7;

    Node* _label = nullptr;
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor = Color3B(126, 126, 126);
    float _originalScale = 1.0f;
};

// A button made of image nodes: the normal one, and optionally the one shown
// while held and the one shown when disabled. Other children (icons,
// captions) draw above them.
class MenuItemSprite : public MenuItem
{
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image);

    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

} // namespace eng
