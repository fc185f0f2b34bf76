#pragma once
// A built board with the monster and object tables of the tests and the
// placeholder skeletons; frames run the engine and the areas' monsters (the
// turn itself is not needed for these checks).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Board_Fixture.h"
#include "board/Board_Codes.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "platform/scene/Director.h"

class Monster_Fixture : public Board_Fixture
{
protected:
    static constexpr float DT = 1.0f / 60.0f;

    // id name W H HP lead(1/100 s) AT_X AT_Y delay type fly gap hit rotate count
    static constexpr const char* MONSTERS =
        "Monster_Total\t10\r\n"
        "ID\tName\tWidth\tHeight\tHP\tLead\tAT_X\tAT_Y\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
        "0\tmon_slime\t2\t2\t3\t30\t0\t30\t2\t0\t50\t10\t30\t360\t2\r\n"
        "1\tmon_golem\t3\t3\t5\t30\t10\t60\t3\t1\t50\t10\t30\t0\t2\r\n"
        "2\tmon_golem\t3\t3\t5\t30\t0\t60\t0\t1\t50\t10\t30\t0\t2\r\n"
        "3\tmon_golem\t3\t3\t4\t30\t0\t60\t1\t0\t50\t10\t30\t0\t5\r\n"
        "4\tmon_boss\t5\t5\t2\t30\t0\t60\t2\t4\t50\t10\t30\t0\t1\r\n"
        "5\tmon_golem\t3\t3\t4\t30\t0\t60\t1\t3\t50\t10\t30\t0\t3\r\n"
        "6\tmon_golem\t3\t3\t99\t30\t0\t60\t2\t1\t50\t10\t30\t0\t2\r\n"
        "7\tmon_golem\t3\t3\t99\t30\t0\t60\t0\t1\t50\t10\t30\t0\t2\r\n"
        "8\tmon_odd\t3\t3\t99\t30\t0\t60\t1\t1\t50\t10\t30\t0\t2\r\n"
        "10\tmon_book\t3\t3\t10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";

    // 0: a 2 x 3 pot in three stages of two hits; 1: a one-hit crate
    static constexpr const char* OBJECTS =
        "Object_Total\t2\r\n"
        "Label\tID\tWidth\tHeight\tSPR\tANI\tGET_ANI\tHP\tStages\tIcon\tName\tHit\tBreak\tE1\tE2\tE3\r\n"
        "OBJ_POT\t101\t2\t3\tobj_pot\tpot_\tpot_get_\t6\t3\ticon_obj_pot.png\t560\tSOUND_OBJ_HIT.wav\t"
        "SOUND_OBJ_BREAK.wav\t0\t0\t0\r\n"
        "Label\tSound\tPart\tX\tY\tFlag\r\n"
        "STAGE_1\tSOUND_CRACK_1.wav\t1\t5\t20\t0\r\n"
        "STAGE_2\tSOUND_CRACK_2.wav\t2\t-10\t20\t1\r\n"
        "STAGE_3\tSOUND_CRACK_3.wav\t3\t0\t-7\t0\r\n"
        "OBJ_CRATE\t102\t2\t2\tobj_crate\tcrate_\tcrate_get_\t1\t1\ticon_obj_crate.png\t561\tSOUND_OBJ_HIT.wav\t"
        "SOUND_OBJ_BREAK.wav\t0\t0\t0\r\n"
        "Label\tSound\tPart\tX\tY\tFlag\r\n"
        "STAGE_1\tSOUND_CRATE.wav\t4\t0\t0\t0\r\n";

    void SetUp() override
    {
        Board_Fixture::SetUp();
        Write("Monster.txt", MONSTERS);
        Write("Object.txt", OBJECTS);
        namespace fs = std::filesystem;
        const fs::path art = fs::path(KZQ_TEST_CONTENT_DIR) / "Images";
        for (const char* name : {"mon_slime", "mon_golem", "mon_boss", "mon_book", "obj_pot", "obj_crate"})
            for (const char* ext : {".json", ".atlas", ".png"})
                fs::copy_file(art / (std::string(name) + ext), fs::path(Images()) / (std::string(name) + ext),
                              fs::copy_options::overwrite_existing);
        // "mon_odd": the golem's skeleton without its attack and damage animations
        std::string json = Read(art / "mon_golem.json");
        for (const char* name : {"\"sd_attack01\"", "\"sd_attack02\"", "\"sd_damage\""}) {
            size_t at = json.find(name);
            ASSERT_NE(at, std::string::npos) << name;
            json.insert(at + std::strlen(name) - 1, "_gone");
        }
        Write("mon_odd.json", json);
        Write("mon_odd.atlas", Read(art / "mon_golem.atlas"));
        G.Info.Init_Game_Info();
    }

    static std::string Read(const std::filesystem::path& p)
    {
        std::string text;
        if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
                text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }

    void TearDown() override
    {
        if (Scene && Scene->isRunning())
            Scene->onExit();
        Board_Fixture::TearDown();
    }

    void Write(const std::string& name, const std::string& text)
    {
        std::FILE* f = std::fopen((Images() + "/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

    // Builds the stage (the fill gives every cell in use a block, and the
    // monsters and objects their cells), puts every block at rest and starts
    // the scene, so skeletons and actions run with the frames.
    Stage& Play(const Fixture_Stage& f)
    {
        // the fill draws from the C generator: seeded, every run builds the same board
        std::srand(1);
        Stage& s = Build(f);
        Rest_All(s);
        Scene->onEnter();
        g_Scene_Stage.Log.clear();
        return s;
    }

    Area* Cur() { return Scene->Get_Stage()->Get_Area(); }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            eng::Director::getInstance()->mainLoopStep(DT);
            Stage& s = *Scene->Get_Stage();
            for (int a = 0; a < s.Get_Area_Count(); ++a)
                s.Get_Area(a)->Process(DT);
        }
    }

    template <class Done>
    bool Until(Done done, int max_frames = 600)
    {
        for (int i = 0; i < max_frames; ++i) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }

    // The board's end of turn as far as the monsters see it.
    bool Turn()
    {
        Cur()->Reset_Slot_Empty();
        Cur()->Mon_Run(false);
        return Cur()->Mon_Turn();
    }

    static int Shown(const Monster& m) { return static_cast<int>(m.Get_Number().Get_Current()); }
};
