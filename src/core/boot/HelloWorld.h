#pragma once

#include <cstdint>
#include <string>

#include "core/boot/Util_Load_Gage.h"
#include "platform/scene/Layer.h"

namespace eng {
class HttpClient;
class HttpResponse;
class LayerColor;
class Scene;
class Sprite;
}

// The boot scene: sends the configuration request, routes to the consent
// scene when consent is needed, loads the settings, player files, content
// and sprite sheets one step a frame behind the bar, then hands over to the
// terms scene, the opening story or the lobby.
class HelloWorld : public eng::Layer
{
public:
    static eng::Scene* createScene();
    static HelloWorld* create();

    void onEnterTransitionDidFinish() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(int keyCode, eng::Event* event) override;

    void updateTime_Process(float dt);

    // Remote configuration.
    void configReq();
    void onHttpReqCompleted(eng::HttpClient* sender, eng::HttpResponse* response);
    void readJSON(const std::string& text);

    // Bound to nothing.
    void menuCloseCallback(eng::Ref* sender);
    void SoundCallback(eng::Ref* sender);
    bool CHK_Terms_Agree();
    void GoCallback(eng::Ref* sender);
    void Load_Start();

    // Text language of a device language code ("pt-rBR" is not "pt").
    static int Language_Of_Device(const char* code);

    eng::LayerColor* Back_Layer = nullptr;
    eng::Sprite* Logo = nullptr;
    float Gage_Value = 0.f;
    int32_t Load_Step = 0;
    int32_t Enter_Done = 0;
    int32_t Load_Done = 0;
    Util_Load_Gage Load_Gage;
    int32_t Scene_Switched = 0;

private:
    void Run_Load_Step();
    void Step_Route();
    void Hand_Over();
};
