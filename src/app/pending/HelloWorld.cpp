// Placeholder boot scene until the real one is built: loads the settings, options and
// texts, and shows plainly that the game goes no further yet.
#include "core/HelloWorld.h"

#include "core/QN_Font.h"
#include "core/_G.h"

#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"

namespace {

// The placeholder has no members of its own: the real boot scene's header is kept clean.
QN_Font Title_Font;
QN_Font Note_Font;

} // namespace

eng::Scene* HelloWorld::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    if (HelloWorld* layer = create())
        scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create()
{
    HelloWorld* layer = new HelloWorld();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HelloWorld::init()
{
    if (!eng::Layer::init())
        return false;
    G.Load_Edit();
    G.Init_Define();
    addChild(eng::LayerColor::create(eng::Color4B(69, 178, 95, 255), G.Win_Size.width, G.Win_Size.height));

    Title_Font.ReMake(this, G.Text.Get_Text(0), 60);
    Title_Font.Text_ID = 0;
    Title_Font.Set_AnchorPoint(eng::Vec2(0.5f, 0.5f));
    Title_Font.Set_Position(eng::Vec2(G.Win_Center.x, G.Win_Center.y + 60));
    Title_Font.Set_Color(2);

    Note_Font.ReMake(this, "Boot scene not built yet", 32);
    Note_Font.Set_AnchorPoint(eng::Vec2(0.5f, 0.5f));
    Note_Font.Set_Position(eng::Vec2(G.Win_Center.x, G.Win_Center.y - 40));
    Note_Font.Set_Basic_Width(G.Win_Size.width - 80);
    Note_Font.Set_String("Boot scene not built yet");
    return true;
}
