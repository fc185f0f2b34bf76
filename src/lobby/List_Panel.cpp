/*
 * Builds the parts of a scrolling list popup and joins them by node parentage. The panel hangs on
 * the lobby, a clipping window on the panel, a content layer in the window, and each row's
 * background on that layer with its label and button as children, so moving the content moves
 * whole rows. The close button hangs on the panel itself, outside the clipping. List_Slide_In
 * hides that button and nothing here calls List_Appear, so the caller has to run it once the
 * entrance is over.
 */
#include "lobby/List_Panel.h"

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/QN_Font.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"

namespace {

const int Z_PANEL = 100;
const int Z_DIVIDER = 10;
const int Z_MENU = 1;
const float WINDOW_Y = 70.f;
// The window's top, at its lower corner, in panel heights.
const float WINDOW_TOP = 0.85f;
// Out of 255, so about 4% white.
const uint8_t ROW_OPACITY = 10;

// Anchor and position are zeroed so that a button's position can be given in parent's own
// coordinates.
Ex_Menu* Own_Menu(eng::MenuItemSprite* button, eng::Node* parent)
{
    Ex_Menu* menu = Ex_Menu::create(button, nullptr);
    menu->setAnchorPoint(eng::Vec2::ZERO);
    menu->setPosition(eng::Vec2::ZERO);
    parent->addChild(menu, Z_MENU);
    return menu;
}

} // namespace

eng::Sprite* List_Panel(eng::Node* lobby)
{
    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    panel->setPosition(G.Win_Center);
    lobby->addChild(panel, Z_PANEL);
    return panel;
}

eng::Layer* List_Window(eng::Sprite* panel)
{
    const eng::Size s = panel->getContentSize();
    // The top edge slants: on a panel 1000 high it runs from 850 at the left to 860 at the right,
    // or 920 to 930 on the panel once the window is raised by 70.
    const eng::Vec2 corners[4] = {eng::Vec2(0.f, 0.f), eng::Vec2(s.width, 0.f), eng::Vec2(s.width, 0.86f * s.height),
                                  eng::Vec2(0.f, WINDOW_TOP * s.height)};
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidPoly(corners, 4, eng::Color4F(1.f, 1.f, 1.f, 1.f));
    eng::ClippingNode* window = eng::ClippingNode::create(stencil);
    window->setAnchorPoint(eng::Vec2::ZERO);
    window->setPosition(0.f, WINDOW_Y);
    panel->addChild(window);
    eng::Layer* content = eng::Layer::create();
    window->addChild(content);
    return content;
}

eng::Sprite* List_Row_Background(eng::Layer* content, const eng::Node* panel, float y, float height,
                                 eng::Sprite** divider)
{
    const eng::Size s = panel->getContentSize();
    eng::Sprite* bg = eng::Sprite::create();
    bg->setTextureRect(eng::Rect(0.f, 0.f, 0.9f * s.width, height));
    bg->setColor(eng::Color3B(255, 255, 255));
    bg->setOpacity(ROW_OPACITY);
    bg->setPosition(0.495f * s.width, y);
    content->addChild(bg);

    eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("popup_large_line.png");
    // With y 820 and height 97.5 the line lies at 771.25, just above the next row's top edge at
    // 768.75.
    line->setPosition(0.5f * s.width, y - 0.5f * height);
    content->addChild(line, Z_DIVIDER);
    if (divider)
        *divider = line;
    return bg;
}

eng::MenuItemSprite* List_Row(eng::Layer* content, const eng::Node* panel, int i, QN_Font& label, const char* text,
                              const eng::MenuItem::Callback& pressed, eng::Sprite** background)
{
    const float top = panel->getContentSize().height - 180.f;
    eng::Sprite* bg = List_Row_Background(content, panel, top - LIST_ROW_STEP * static_cast<float>(i), LIST_ROW_HEIGHT);

    label.Init_QN_Font(bg, text, 36.f);
    label.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
    label.Set_Position(At(bg, 0.05f, 0.5f));

    eng::MenuItemSprite* button = Picture_Button("btn_circle_yellow.png", pressed);
    // The tag lets one callback shared by the rows tell which was pressed.
    button->setTag(i);
    button->setPosition(At(bg, 0.91f, 0.5f));
    Own_Menu(button, bg);
    if (background)
        *background = bg;
    return button;
}

bool List_In_Window(const eng::Node* panel, const eng::Node* node)
{
    const eng::Node* parent = node->getParent();
    if (!parent)
        return false;
    // Going through world space takes in how far the content has scrolled. Only the node's
    // position point is tested, not its extent.
    const float y = panel->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition())).y;
    // The lower top corner is the limit, so a point that passes is below the slanted edge at any
    // x.
    return y >= WINDOW_Y && y <= WINDOW_Y + WINDOW_TOP * panel->getContentSize().height;
}

Ex_Menu* List_Close_Button(eng::Sprite* panel, QN_Font& label, const eng::MenuItem::Callback& pressed,
                           eng::MenuItemSprite** button)
{
    eng::MenuItemSprite* close = Picture_Button("btn_long_green.png", pressed);
    label.Init_QN_Font(close, G.Text.Get_Text(27), 36.f);
    label.Set_Position(At(close, 0.5f, 0.5f));
    close->setPosition(At(panel, 0.5f, -0.1f));
    *button = close;
    return Own_Menu(close, panel);
}

void List_Slide_In(eng::Sprite* panel, Ex_Menu* menu, eng::MenuItemSprite* close, std::function<void()> ready)
{
    close->setVisible(false);
    // One panel width left of the screen's edge, level with the centre, so the slide is
    // horizontal.
    const eng::Vec2 from(-panel->getContentSize().width, G.Win_Center.y);
    Popup_Slide_In(panel, menu, menu, Popup_Slide_Across(from, G.Win_Center), std::move(ready));
}

void List_Appear(Ex_Menu* menu, eng::MenuItemSprite* close)
{
    menu->setEnabled(true);
    Popup_Pop_In(close);
}
