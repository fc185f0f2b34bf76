/*
 * Keeps one overlay sprite per picture and tag, and restarts its tint sequence on each call.
 */
#include "board/Board_Flash.h"

#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"

void Flash_Over(eng::Sprite* picture, const char* frame, int tag, eng::FiniteTimeAction* end)
{
    eng::Sprite* flash = static_cast<eng::Sprite*>(picture->getChildByTag(tag));
    if (!flash) {
        flash = eng::Sprite::createWithSpriteFrameName(frame);
        picture->addChild(flash, 0, tag);
    }
    eng::Size size = picture->getContentSize();
    flash->setPosition(size.width / 2, size.height / 2);
    flash->setVisible(true);
    // Blending is additive, so black adds nothing and the flash starts and ends unseen.
    flash->setColor(eng::Color3B(0, 0, 0));
    flash->setBlendFunc({eng::gl::SRC_ALPHA, eng::gl::ONE});
    // A second hit within 0.3 seconds replaces the running tint and its end action.
    flash->stopAllActions();
    flash->runAction(eng::Sequence::create(eng::TintTo::create(0.1f, 250, 250, 250), eng::TintTo::create(0.2f, 0, 0, 0),
                                           end, nullptr));
}
