// Dressing: each part kind onto its slots, the saved and another player's
// outfits, and taking everything off.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>

#include "Avatar_Test.h"

namespace {

// Holds one character, built without a photo popup, that the tests dress with Set_Part or
// Set_Parts and read back with Worn. The table tests call Next_Case for a new character per row,
// so a part from one row can't show in the next.
class Avatar_Dress : public Avatar_Test
{
protected:
    void SetUp() override
    {
        Avatar_Test::SetUp();
        Avatar = std::make_unique<Avatar_Character>();
        Avatar->Init_Avatar_Character(Parent, eng::Vec2(300.f, 200.f), 5, nullptr);
        ASSERT_NE(Avatar->Get_CHAR(), nullptr);
    }
    void Next_Case()
    {
        Avatar_Test::Next_Case();
        Avatar = std::make_unique<Avatar_Character>();
        Avatar->Init_Avatar_Character(Parent, eng::Vec2(300.f, 200.f), 5, nullptr);
        ASSERT_NE(Avatar->Get_CHAR(), nullptr);
    }

public:
    // What the five groups of slots show, each group one suffix (or, when
    // its slots differ, the first that differs, which fails the compare).
    struct Outfit
    {
        // The tables' braces and Worn fill these fields by position, so a new group must take the
        // same place in all of them.
        std::string Hat, Shirt, Pants, Glasses, Beard;
        bool operator==(const Outfit& o) const
        {
            return Hat == o.Hat && Shirt == o.Shirt && Pants == o.Pants && Glasses == o.Glasses && Beard == o.Beard;
        }
    };

protected:
    // The list must not be empty, since all[0] is read unchecked. Slots showing suit01 and default
    // give "suit01 and default", a text no row expects, so a half-dressed group fails and names
    // both.
    static std::string One(const std::vector<std::string>& all)
    {
        for (const std::string& s : all)
            if (s != all[0])
                return all[0] + " and " + s;
        return all[0];
    }
    Outfit Worn()
    {
        return {One(Suffixes(*Avatar, HAT_SLOTS)), One(Suffixes(*Avatar, SHIRT_SLOTS)),
                One(Suffixes(*Avatar, PANTS_SLOTS)), One(Suffixes(*Avatar, GLASSES_SLOTS)),
                One(Suffixes(*Avatar, BEARD_SLOTS))};
    }

    std::unique_ptr<Avatar_Character> Avatar;
};

// Outfit has to be public for this function to name it, and the operator stands in the same
// namespace so that GoogleTest finds it and prints the fields of a failed compare.
std::ostream& operator<<(std::ostream& out, const Avatar_Dress::Outfit& o)
{
    return out << "{" << o.Hat << ", " << o.Shirt << ", " << o.Pants << ", " << o.Glasses << ", " << o.Beard << "}";
}

struct Dress_Step
{
    int32_t Kind;
    uint16_t Id;
    // Matters where a shirt or pants follow a suit: true also clears the suit's other half, false
    // leaves it on.
    bool Flag;
};

const char* const D = "default";

} // namespace

// Kinds 0 to 4 dress hat, shirt, pants, glasses and beard; kind 5 writes both the shirt and the
// pants group. An id without a part puts the kind's own slots back to default. After suit 5001,
// kind 1 with id 2 and the flag set leaves a default shirt but suit01 pants, so the flag needs a
// real part to work.
TEST_F(Avatar_Dress, EachKindDressesItsOwnSlots)
{
    struct Row
    {
        const char* What;
        std::vector<Dress_Step> Steps;
        Outfit Want;
    };
    const Row rows[] = {
        {"nothing worn", {}, {D, D, D, D, D}},
        {"a hat", {{0, 1, false}}, {"hat01", D, D, D, D}},
        {"a hat of the longest suffix", {{0, 12, false}}, {LONG_SUFFIX, D, D, D, D}},
        {"a shirt", {{1, 1001, false}}, {D, "shirt01", D, D, D}},
        {"pants", {{2, 2001, false}}, {D, D, "pants01", D, D}},
        {"glasses", {{3, 3001, false}}, {D, D, D, "glasses01", D}},
        {"a beard", {{4, 4001, false}}, {D, D, D, D, "beard01"}},
        {"a suit covers shirt and pants",
         {{1, 1001, false}, {2, 2001, false}, {5, 5001, false}},
         {D, "suit01", "suit01", D, D}},
        {"id 0 takes the hat off", {{0, 1, false}, {0, 0, false}}, {D, D, D, D, D}},
        {"an id past the table is no part", {{0, 1, false}, {0, 7000, false}}, {D, D, D, D, D}},
        {"an id without a row is no part", {{1, 1001, false}, {1, 2, false}}, {D, D, D, D, D}},
        {"a suit of no part takes both halves off", {{5, 5001, false}, {5, 0, false}}, {D, D, D, D, D}},
        {"a shirt with the flag after a suit", {{5, 5001, false}, {1, 1001, true}}, {D, "shirt01", D, D, D}},
        {"pants with the flag after a suit", {{5, 5001, false}, {2, 2001, true}}, {D, D, "pants01", D, D}},
        {"a shirt without the flag keeps the suit's pants",
         {{5, 5001, false}, {1, 1001, false}},
         {D, "shirt01", "suit01", D, D}},
        {"the flag with no part clears nothing else", {{5, 5001, false}, {1, 2, true}}, {D, D, "suit01", D, D}},
        {"kind 6 changes nothing", {{0, 1, false}, {6, 1001, false}, {6, 5001, true}}, {"hat01", D, D, D, D}},
        {"a negative kind changes nothing", {{2, 2001, false}, {-1, 1, false}}, {D, D, "pants01", D, D}},
    };
    for (const Row& r : rows) {
        Next_Case();
        for (const Dress_Step& s : r.Steps)
            Avatar->Set_Part(s.Kind, s.Id, s.Flag);
        EXPECT_EQ(Worn(), r.Want) << r.What;
    }
}

TEST_F(Avatar_Dress, TheSavedOutfitWearsItsSuitOnlyWhenThereIsOne)
{
    struct Row
    {
        int Suit;
        Outfit Want;
    };
    const Row rows[] = {
        {0, {"hat01", "shirt01", "pants01", "glasses01", "beard01"}},
        {5001, {"hat01", "suit01", "suit01", "glasses01", "beard01"}},
    };
    for (const Row& r : rows) {
        Next_Case();
        // The index is the kind, so the suit sits last, at 5.
        const int worn[6] = {1, 1001, 2001, 3001, 4001, r.Suit};
        for (int kind = 0; kind < 6; ++kind)
            G.Info.Set_My_Part(kind, worn[kind]);
        Avatar->Set_Parts();
        EXPECT_EQ(Worn(), r.Want) << "suit " << r.Suit;
    }
    // a later outfit without the suit puts the halves back
    for (int kind = 0; kind < 6; ++kind)
        G.Info.Set_My_Part(kind, 0);
    // No Next_Case comes before this, so the character still wears suit01 from the last row. Only
    // a shirt is saved now, and the pants must fall to default instead of staying suit01.
    G.Info.Set_My_Part(1, 1001);
    Avatar->Set_Parts();
    EXPECT_EQ(Worn(), (Outfit{D, "shirt01", D, D, D}));
}

TEST_F(Avatar_Dress, AnotherPlayersOutfitShowsASuitOnlyOfACostumeId)
{
    struct Row
    {
        // Indexed by kind. Suit ids 0, 6000 and 65535, the largest a uint16_t holds, leave the
        // shirt and pants parts showing; 5001 covers them.
        uint16_t Ids[6];
        Outfit Want;
    };
    const Row rows[] = {
        {{1, 1001, 2001, 3001, 4001, 0}, {"hat01", "shirt01", "pants01", "glasses01", "beard01"}},
        {{1, 1001, 2001, 3001, 4001, 5001}, {"hat01", "suit01", "suit01", "glasses01", "beard01"}},
        {{1, 1001, 2001, 3001, 4001, 6000}, {"hat01", "shirt01", "pants01", "glasses01", "beard01"}},
        {{1, 1001, 2001, 3001, 4001, 65535}, {"hat01", "shirt01", "pants01", "glasses01", "beard01"}},
        {{7000, 0, 2001, 0, 0, 0}, {D, D, "pants01", D, D}},
    };
    for (const Row& r : rows) {
        Next_Case();
        Avatar->Set_Parts(r.Ids);
        EXPECT_EQ(Worn(), r.Want) << "suit " << r.Ids[5];
    }
}

TEST_F(Avatar_Dress, TakingEverythingOffLeavesEverySlotDefault)
{
    // The suit goes on last, because a shirt or pants after it would replace its half.
    for (const Dress_Step& s : std::initializer_list<Dress_Step>{
             {0, 12, false}, {1, 1001, false}, {2, 2001, false}, {3, 3001, false}, {4, 4001, false}, {5, 5001, false}})
        Avatar->Set_Part(s.Kind, s.Id, s.Flag);
    // Checked first and fatally, as a character that never got dressed would pass the default
    // check below.
    ASSERT_EQ(Worn(), (Outfit{LONG_SUFFIX, "suit01", "suit01", "glasses01", "beard01"}));
    Avatar->Off_Parts();
    EXPECT_EQ(Worn(), (Outfit{D, D, D, D, D}));
}
