#pragma once
// The social popups on the real lobby: the lobby harness with the popups'
// pictures as test frames of known sizes, their texts, a host that answers
// the calls they make, and the names of the player files saved, in order.
#include <filesystem>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Event.h"
#include "social/Social_Peek.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

class Social_Lobby : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("popup_common.png", eng::Size(600, 360));
        Pictures.Add("slot_item_big.png", eng::Size(160, 160));
        Pictures.Add("icon_facebook.png", eng::Size(100, 100));
        Pictures.Add("icon_mark_ok.png", eng::Size(40, 40));
        Pictures.Add("icon_mark_error.png", eng::Size(40, 40));
        Pictures.Add("btn_long_blue.png", eng::Size(360, 110));
        Pictures.Add("btn_circle_yellow.png", eng::Size(120, 120));
        Pictures.Add("icon_close.png", eng::Size(40, 40));
        Pictures.Add("item_gold_front.png", eng::Size(120, 100));
        Load_Texts({{1, "Messages"},
                    {27, "Close"},
                    {65, "OK"},
                    {70, "Reply"},
                    {92, "Accept"},
                    {127, "Facebook"},
                    {128, "You are in"},
                    {129, "Connecting"},
                    {130, "That did not work"},
                    {131, "sent you a heart"},
                    {132, "asks for a heart"},
                    {185, "No messages"},
                    {223, "Logged in"},
                    {248, "Loading"},
                    {273, "Log in?"},
                    {274, "Log in and play with friends"},
                    {304, "Logged out"},
                    {305, "See you soon"},
                    {320, "Tell your friends"},
                    {321, "Share"}});
        G.Option.Set_Language(13);
        G.FB_Login = 0;
        G.FB_Auth_Result = -1;
        for (const char* method : {"initFacebook", "FacebookLogOut", "ShareView"})
            Host->answer(method, "()V", eng::HostValue());
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
    }

    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // A settled lobby, the calls and files so far forgotten.
    Scene_Main* Ready()
    {
        Scene_Main* lobby = Settled();
        if (!lobby)
            return nullptr;
        Host->clearRecords();
        Saved.clear();
        eng::FileUtils::getInstance()->setSavedHook(
            [this](const std::string& path) { Saved.push_back(std::filesystem::path(path).filename().string()); });
        return lobby;
    }

    // Frames until the entrance and the pop-in are over.
    void Settle() { Frames(60); }

    // The back key as the engine hands it to the lobby.
    static void Back_Key(Scene_Main* lobby) { lobby->onKeyReleased(eng::KeyCode::BACK, nullptr); }

    size_t Host_Calls(const char* method) const { return Host->callsTo(method).size(); }

    Goal_Frames Pictures;
    std::vector<std::string> Saved;
};
