/*
 * Implements the buttons that a menu drives. The base item holds the callback with the enabled and
 * selected flags, and two subclasses turn those flags into a look: one scales itself with a tagged
 * action and recolours its label, the other shows one of up to three images. Their overrides call
 * the base versions to keep the flags right. The label and images are children of the item, and
 * its content size, which is also its touch area, comes from the label or the normal image.
 */
#include "platform/scene/MenuItem.h"

#include "platform/action/ActionInterval.h"

namespace eng {

// ---- MenuItem ---------------------------------------------------------------

MenuItem* MenuItem::create()
{
    return create(Callback());
}

MenuItem* MenuItem::create(const Callback& callback)
{
    auto* item = new MenuItem();
    item->initWithCallback(callback);
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const Callback& callback)
{
    Node::init();
    // With a centre anchor the label item's zoom grows evenly around its middle, and the menu's
    // layout can place items by their centres.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

Rect MenuItem::rect() const
{
    return getBoundingBox();
}

bool MenuItem::hitTest(const Vec2& worldPoint) const
{
    const Size& size = getContentSize();
    // The point is brought into the item's own space, so the test follows the scale and rotation
    // of the item and of its ancestors.
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

void MenuItem::activate()
{
    if (!_enabled || !_callback)
        return;
    // The handler may close the screen that holds this item.
    retain();
    // The copy keeps the running function alive if the handler calls setCallback on this item,
    // which would otherwise replace it in mid-call.
    Callback callback = _callback;
    callback(this);
    release();
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

// ---- MenuItemLabel ----------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback)
{
    auto* item = new MenuItemLabel();
    item->initWithLabel(label, callback);
    item->autorelease();
    return item;
}

MenuItemLabel* MenuItemLabel::create(Node* label)
{
    return create(label, Callback());
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback)
{
    initWithCallback(callback);
    _originalScale = 1.0f;
    _colorBackup = Color3B::WHITE;
    setCascadeColorEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label)
{
    // Without this check the current label would be refused by addChild, as it already has a
    // parent, and then be removed below.
    if (label == _label)
        return;
    if (label) {
        addChild(label);
        label->setAnchorPoint(Vec2(0.0f, 0.0f));
        label->setPosition(Vec2(0.0f, 0.0f));
        // Only a new label sets the size; setting a null label leaves the old size in place.
        setContentSize(label->getContentSize());
    }
    if (_label)
        removeChild(_label, true);
    _label = label;
}

void MenuItemLabel::activate()
{
    if (!_enabled)
        return;
    // Ends the zoom at once, so the item is back at its resting scale before the handler runs.
    // This also stops any other action running on the item.
    stopAllActions();
    setScale(_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected()
{
    if (!_enabled)
        return;
    MenuItem::selected();
    // The resting scale is read only when no zoom is under way. Reading it in mid-zoom could
    // record 1.1 instead of 1.0, and quick repeated presses would make the item grow for good.
    if (Action* zoom = getActionByTag(kZoomActionTag))
        stopAction(zoom);
    else
        _originalScale = getScale();
    Action* zoom = ScaleTo::create(0.1f, _originalScale * 1.2f);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void MenuItemLabel::unselected()
{
    if (!_enabled)
        return;
    MenuItem::unselected();
    // The earlier zoom goes first; two scale actions running together would both write the item's
    // scale.
    stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(0.1f, _originalScale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // The colour is swapped only on a real change. A second setEnabled(false) would otherwise back
    // up the disabled colour and lose the label's own.
    if (_enabled != enabled && _label) {
        if (!enabled) {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        } else {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

// ---- MenuItemSprite ---------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled)
{
    return create(normal, selected, disabled, Callback());
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback)
{
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback)
{
    auto* item = new MenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, callback);
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback)
{
    initWithCallback(callback);
    setCascadeColorEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(_normalImage, image);
    // The normal image alone decides the size, so the touch area stays the same while another
    // image shows. A null image leaves the earlier size.
    if (_normalImage)
        setContentSize(_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(_disabledImage, image);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    // A state without an image of its own falls back to the normal one: an item held with no
    // selected image keeps showing its normal image.
    bool showSelected = _enabled && _selected && _selectedImage;
    bool showDisabled = !_enabled && _disabledImage;
    if (_normalImage)
        _normalImage->setVisible(!showSelected && !showDisabled);
    if (_selectedImage)
        _selectedImage->setVisible(showSelected);
    if (_disabledImage)
        _disabledImage->setVisible(showDisabled);
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image)
{
    // An image set twice must stay: it already has this item as parent, so it would not be added
    // again but would be removed as the old one.
    if (image == slot)
        return;
    if (image) {
        addChild(image, 0);
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
        image->setPosition(Vec2(0.0f, 0.0f));
    }
    if (slot)
        removeChild(slot, true);
    slot = image;
    // A new image comes with whatever visibility it had, so it is matched to the item's present
    // state at once.
    updateImagesVisibility();
}

} // namespace eng
