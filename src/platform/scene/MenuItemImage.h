#pragma once

#include "platform/scene/MenuItem.h"

#include <string>

namespace eng {

// A sprite item made from picture files; an empty name means no such image.
class MenuItemImage : public MenuItemSprite
{
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage = std::string(),
                                 const Callback& callback = Callback());
    bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const Callback& callback);
};

} // namespace eng
