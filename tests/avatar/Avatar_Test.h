#pragma once
// The avatar's test harness: the stage harness's fresh start, with the
// fixture figure (support/Avatar_Figure.h) and a small part table in its
// content folder and the audio recorder listening. The character's parent is
// a node of a running scene, so actions and the skeleton's frames advance
// with Frames().
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "avatar/Avatar_Character.h"
#include "core/_G.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "social/Popup_Photo.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "support/Audio_Log.h"
#include "support/Avatar_Figure.h"
#include "support/Reset_G.h"
#include "support/TempDir.h"
#include "support/doubles/Stage_Neighbours.h"
#include "support/stage/Stage_Test.h"

// The dressable slots, kind by kind, as the figure has them.
const std::vector<std::string> HAT_SLOTS = {"hair_back", "hair_front"};
const std::vector<std::string> SHIRT_SLOTS = {"torso", "larm", "rarm", "hand", "larm_hi", "thumbup"};
const std::vector<std::string> PANTS_SLOTS = {"pelvis", "lleg", "rleg", "pelvis_back"};
const std::vector<std::string> GLASSES_SLOTS = {"glasses"};
const std::vector<std::string> BEARD_SLOTS = {"face"};

// On the stage harness's fresh start (its own content and data folders, a
// fresh G, the doubles reset, the caches emptied, the virtual clock, srand(1)).
class Avatar_Test : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        Write_Avatar_Figure(Images());
        Write_Avatar_Parts(Images());
        G.Info.Read_Parts_Info();
        G.Option.Set_Volume_Sound(1);
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        Scene = eng::Scene::create();
        Parent = eng::Node::create();
        Scene->addChild(Parent);
        eng::Director::getInstance()->runWithScene(Scene);
        // the scene's first frame, after which actions run from the next
        Frames(1);
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            eng::Director::getInstance()->mainLoopStep(DT);
    }

    // Plays the character's animation on track 0 up to its next completion,
    // as the runtime reports it (a loop, or the end of a one-shot).
    static void Complete(Avatar_Character& avatar)
    {
        eng::SkeletonAnimation* ch = avatar.Get_CHAR();
        const eng::TrackEntry* t = ch->getCurrent(0);
        ASSERT_NE(t, nullptr);
        const float d = t->getDuration();
        ch->update(d - std::fmod(t->getTrackTime(), d) + 0.001f);
    }

    static std::string Playing(Avatar_Character& avatar) { return Avatar_Playing(avatar); }

    // The suffix each slot of the list shows: its attachment less "slot_".
    static std::vector<std::string> Suffixes(Avatar_Character& avatar, const std::vector<std::string>& slots)
    {
        std::vector<std::string> out;
        for (const std::string& s : slots) {
            const eng::skel::Slot* slot = avatar.Get_CHAR()->findSlot(s);
            const std::string name = slot && slot->attachment ? slot->attachment->name : std::string("(none)");
            out.push_back(name.compare(0, s.size() + 1, s + "_") == 0 ? name.substr(s.size() + 1) : name);
        }
        return out;
    }

    eng::Scene* Scene = nullptr;
    eng::Node* Parent = nullptr;
};
