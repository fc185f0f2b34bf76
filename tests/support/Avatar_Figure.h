#pragma once
// The avatar as tests see it: the fixture figure laid into a content folder
// as "char01" (tests/fixtures/skeletons/char01.json: the fourteen dressable
// slots, each with "default" and a few suffixes, the bone "Larm6" and every
// animation the character plays, of known lengths), and the character's
// members, read through pointers to members: Peek(avatar, Avatar_Peek::Home).
#include <filesystem>
#include <fstream>
#include <string>

#include "avatar/Avatar_Character.h"
#include "platform/skeleton/SkeletonAnimation.h"

inline void Write_Avatar_Figure(const std::string& images)
{
    std::filesystem::create_directories(images);
    for (const char* f : {"char01.json", "char01.atlas", "stage_avatar.png"})
        std::filesystem::copy_file(std::string(KZQ_FIXTURES_DIR "/skeletons/") + f, images + "/" + f,
                                   std::filesystem::copy_options::overwrite_existing);
}

// The suffix the small part table gives a part of 63 characters, the longest a row holds.
const std::string LONG_SUFFIX(63, 'x');

// A small part table: hats 1 and 12 (the long suffix), shirt 1001, pants
// 2001, glasses 3001, beard 4001, suit 5001; 2 is no part.
inline void Write_Avatar_Parts(const std::string& images)
{
    std::ofstream(images + "/Parts_Info.txt", std::ios::binary) << "ID\tKind\tIcon\tName\tSuffix\r\n"
                                                                   "1\t0\ticon_hat01.png\t1\that01\r\n"
                                                                   "12\t0\ticon_hat05.png\t5\t"
                                                                << LONG_SUFFIX
                                                                << "\r\n"
                                                                   "1001\t1\ticon_shirt01.png\t20\tshirt01\r\n"
                                                                   "2001\t2\ticon_pants01.png\t30\tpants01\r\n"
                                                                   "3001\t3\ticon_glasses01.png\t40\tglasses01\r\n"
                                                                   "4001\t4\ticon_beard01.png\t50\tbeard01\r\n"
                                                                   "5001\t5\ticon_suit01.png\t60\tsuit01\r\n";
}

class Avatar_Peek : public Avatar_Character
{
public:
    static constexpr auto Dress_Room = &Avatar_Peek::Room;
    static constexpr auto Idle_Wait = &Avatar_Peek::Idle_Count;
    static constexpr auto Pose_Number = &Avatar_Peek::Pose;
    static constexpr auto Photo_Popup = &Avatar_Peek::Photo;
    static constexpr auto Avatar_Type = &Avatar_Peek::Type;
    static constexpr auto High_Loops = &Avatar_Peek::High_Count;
    static constexpr auto Target = &Avatar_Peek::Spr_Target;
    static constexpr auto Track_Entry = &Avatar_Peek::Track;
    static constexpr auto Home = &Avatar_Peek::Home_Pos;
};

template <class T>
T& Peek(Avatar_Character& avatar, T Avatar_Character::*member)
{
    return avatar.*member;
}

// What plays on track 0 of a built character, "" for nothing.
inline std::string Avatar_Playing(Avatar_Character& avatar)
{
    const eng::TrackEntry* t = avatar.Get_CHAR() ? avatar.Get_CHAR()->getCurrent(0) : nullptr;
    return t ? t->getAnimationName() : std::string();
}
