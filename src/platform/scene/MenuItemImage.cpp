/*
 * Builds sprite menu items from picture file names. Both create overloads end in
 * initWithNormalImage, which turns each name into a sprite, or into null for an empty name, and
 * leaves the switching between images to the base class.
 */
#include "platform/scene/MenuItemImage.h"

#include "platform/render/Sprite.h"

namespace eng {

namespace {
Node* spriteOrNull(const std::string& file)
{
    return file.empty() ? nullptr : Sprite::create(file);
}
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback)
{
    // The explicit empty name selects the four-argument overload and sets no disabled image, so
    // the item keeps its normal image when disabled.
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback)
{
    auto* item = new MenuItemImage();
    item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const Callback& callback)
{
    return initWithNormalSprite(spriteOrNull(normalImage), spriteOrNull(selectedImage), spriteOrNull(disabledImage),
                                callback);
}

} // namespace eng
