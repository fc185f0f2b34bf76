#include "support/Reset_G.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// A _G of its own, built in zeroed storage as Reset_G builds G.
class Fresh_Copy
{
public:
    Fresh_Copy() : m_Storage(new Storage()) { new (m_Storage->Bytes) _G(); }
    ~Fresh_Copy() { Get().~_G(); }
    Fresh_Copy(const Fresh_Copy&) = delete;
    Fresh_Copy& operator=(const Fresh_Copy&) = delete;

    _G& Get() { return *std::launder(reinterpret_cast<_G*>(m_Storage->Bytes)); }
    uint64_t Word(size_t i) const { return Word_Of(m_Storage->Bytes, i); }

    static uint64_t Word_Of(const void* object, size_t i)
    {
        uint64_t w;
        std::memcpy(&w, static_cast<const unsigned char*>(object) + i * sizeof(w), sizeof(w));
        return w;
    }

private:
    struct Storage
    {
        alignas(_G) unsigned char Bytes[sizeof(_G)] = {};
    };
    std::unique_ptr<Storage> m_Storage;
};

// Every field written, some to values no game reaches.
void Dirty_G()
{
    G.Boot_Done = 1;
    std::strcpy(G.Temp_Buf, "left over");
    G.Win_Center = eng::Vec2(-1, -2);
    G.Cur_Scene_Stage = reinterpret_cast<Scene_Stage*>(&G);
    G.Reward_AD_OK = -7;
    G.Notice_On = true;
    G.Notice_Text[13][0] = 'x';
    G.Sound_Object_Hit[0] = 0;
    G.Bomb_Time_Table[5][9] = 0;
    G.Combo_Score = -100;
    G.Outline_Color = eng::Color4B(1, 2, 3, 4);
    G.Edit.Score_Combo = -1;
    G.Info.Set_Stage_Select(777);
    G.Info.Set_Jewel(-5);
    G.Info.Stage_Star[499] = 3;
    G.Info.Map.Map_Info.Target_Type_0 = 200;
    G.Info.FRIEND_INFO.reset(new Friend_Info[Game_Info::Friend_Max]());
    G.Info.FRIEND_INFO_Total = -1;
    G.Info.MSG_Total = -3;
    G.Info.MSG_Mgr[9].Time = -1;
    G.Info.SAVE_PARTS_INFO.List.reset();
    G.Info.SAVE_PARTS_INFO.Count = 9;
    G.Info.PART_INFO[7] = std::make_unique<Part_Info>();
    G.Info.PART_INFO.resize(3);
    G.Info.Tables.Monster.resize(4);
    G.Info.Tables.BG_Index = -9;
    g_Tic_Time_Old = 12345;
}

} // namespace

TEST(Reset_G, EveryFieldIsBackAtItsStartValueWhateverATestLeftInIt)
{
    static_assert(sizeof(_G) % sizeof(uint64_t) == 0, "G is compared word by word");
    Dirty_G();
    Reset_G(false);

    // Two fresh copies differ only in the words that hold their own heap
    // addresses; G must match them in every other word and hold an address
    // (not a cleared pointer) in those.
    Fresh_Copy a, b;
    std::vector<size_t> differ, cleared;
    for (size_t i = 0; i < sizeof(_G) / sizeof(uint64_t); ++i) {
        uint64_t g = Fresh_Copy::Word_Of(&G, i);
        if (a.Word(i) == b.Word(i)) {
            if (g != a.Word(i))
                differ.push_back(i * sizeof(uint64_t));
        } else if (g == 0) {
            cleared.push_back(i * sizeof(uint64_t));
        }
    }
    EXPECT_TRUE(differ.empty()) << "first byte offset off its start value: " << differ.front();
    EXPECT_TRUE(cleared.empty()) << "first byte offset of a pointer left cleared: " << cleared.front();

    // and what the fresh G holds on the heap
    EXPECT_EQ(G.Info.PART_INFO.size(), a.Get().Info.PART_INFO.size());
    EXPECT_EQ(G.Info.PART_INFO[7], nullptr);
    EXPECT_EQ(G.Info.FRIEND_INFO, nullptr);
    ASSERT_NE(G.Info.SAVE_PARTS_INFO.List, nullptr);
    EXPECT_EQ(G.Info.SAVE_PARTS_INFO.List[0], 0);
    EXPECT_TRUE(G.Info.Tables.Monster.empty());
    EXPECT_EQ(g_Tic_Time_Old, 0);
}
