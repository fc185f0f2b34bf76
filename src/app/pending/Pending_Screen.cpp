#include "app/pending/Pending_Screen.h"

#include "core/_G.h"

#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/text/Label.h"

void Pending_Screen(eng::Layer* layer, const std::string& name, const std::string& missing)
{
    layer->addChild(eng::LayerColor::create(eng::Color4B(40, 44, 52, 255), G.Win_Size.width, G.Win_Size.height));
    eng::Label* title = eng::Label::createWithSystemFont(name, "Arial", 48);
    title->setPosition(G.Win_Center.x, G.Win_Center.y + 60.f);
    layer->addChild(title);
    eng::Label* text = eng::Label::createWithSystemFont(missing, "Arial", 30, eng::Size(G.Win_Size.width * 0.8f, 0.f),
                                                        eng::TextHAlignment::CENTER);
    text->setPosition(G.Win_Center.x, G.Win_Center.y - 60.f);
    layer->addChild(text);
}
