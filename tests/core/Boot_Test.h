#pragma once
// Shared by the boot and remote-configuration tests: the shipped content, a
// scripted host, a recorded sound card and a director that steps frames.
#include "Core_Test.h"

#include "core/boot/HelloWorld.h"
#include "core/host/Service_Settings.h"
#include "support/ScriptedHost.h"
#include "support/doubles/Boot_Next_Calls.h"
#include "support/doubles/Scene_Main_Calls.h"

#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <memory>

class Boot_Test : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        Start_Services();
    }

    void TearDown() override
    {
        Stop_Services();
        Core_Test::TearDown();
    }

    // The next case of a table starts as a test does: the last boot gone, a
    // fresh writable directory, G, host, sound card and scene doubles.
    void Next_Case()
    {
        Stop_Services();
        Fresh_Case();
        Start_Services();
    }

    void Start_Services()
    {
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        auto rec = std::make_unique<eng::AudioRecorder>();
        Rec = rec.get();
        eng::AudioEngine::getInstance()->setDevice(std::move(rec));
        Host = std::make_unique<ScriptedHost>();
        Host->answer(
            "checkingEEAUser", "()Z", [this](const eng::HostArgs&) { return eng::HostValue::Boolean(EEA); }, false);
        for (const char* m : {"ThirdPratyInitializingAndSetConsentStatus"})
            Host->answer(m, "()V", eng::HostValue(), false);
        Host->answer("HeartAlarmPush", "(Ljava/lang/String;)V", eng::HostValue());
        Host->answer("AlarmPush", "(Ljava/lang/String;II)V", eng::HostValue());
        Host->answer("setConfigJSONOnJAVA", "(Ljava/lang/String;)V", eng::HostValue());
        g_Load_Once = 0;
        g_Ready_GDPR = 0;
        g_Service_Settings() = Service_Settings();
        g_Scene_GDPR_Init_Calls = g_Scene_Term_Init_Calls = g_SceneStory_Init_Calls = g_Scene_Main_Init_Calls = 0;
        g_SceneStory_Story_Index = -1;
    }

    void Stop_Services()
    {
        if (Boot)
            Boot->release();
        Boot = nullptr;
        eng::HttpClient::getInstance()->cancelAll();
        eng::HttpClient::getInstance()->setCaFile("");
        eng::Director::getInstance()->reset();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        Host.reset();
        g_Service_Settings() = Service_Settings();
        g_Load_Once = 0;
        g_Ready_GDPR = 0;
    }

    // Runs a new boot scene and keeps its layer for the test.
    void Start_Boot()
    {
        eng::Scene* scene = HelloWorld::createScene();
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        Boot = static_cast<HelloWorld*>(scene->getChildren()[0]);
        Boot->retain();
        eng::Director::getInstance()->runWithScene(scene);
        Frame(); // the scene starts running at the end of this frame
    }

    void Frame() { eng::Director::getInstance()->mainLoopStep(1.f / 60); }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // The layer the running scene shows, whatever class it is.
    eng::Node* Running_Layer()
    {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() > 0 ? s->getChildren()[0] : nullptr;
    }

    bool EEA = false;
    HelloWorld* Boot = nullptr;
    eng::AudioRecorder* Rec = nullptr;
    std::unique_ptr<ScriptedHost> Host;
};
