// Dressing: each part kind owns a list of skeleton slots, and a part shows as
// the attachment slot + "_" + its suffix on every slot of its kind.
#include <iterator>

#include "avatar/Avatar_Character.h"
#include "core/_G.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

const char* const UPPER_SLOTS[] = {"torso", "larm", "rarm", "hand", "larm_hi", "thumbup"};
const char* const LOWER_SLOTS[] = {"pelvis", "lleg", "rleg", "pelvis_back"};
const char* const HAIR_SLOTS[] = {"hair_back", "hair_front"};
const char* const GLASSES_SLOTS[] = {"glasses"};
const char* const FACE_SLOTS[] = {"face"};

const char* const DEFAULT_SUFFIX = "default";

enum Part_Kind { HAT, SHIRT, PANTS, GLASSES, BEARD, SUIT };

// Another player's suit counts only as a costume id.
const uint16_t SUIT_ID_LIMIT = 6000;

} // namespace

void Avatar_Character::Set_Parts()
{
    for (int32_t kind = HAT; kind <= BEARD; ++kind)
        Set_Part(kind, static_cast<uint16_t>(G.Info.Get_My_Part(kind)), false);
    const int suit = G.Info.Get_My_Part(SUIT);
    if (suit != 0)
        Set_Part(SUIT, static_cast<uint16_t>(suit), false);
}

void Avatar_Character::Set_Parts(const uint16_t* parts)
{
    if (!parts)
        return;
    for (int32_t kind = HAT; kind <= BEARD; ++kind)
        Set_Part(kind, parts[kind], false);
    if (parts[SUIT] > 0 && parts[SUIT] < SUIT_ID_LIMIT)
        Set_Part(SUIT, parts[SUIT], true);
}

void Avatar_Character::Set_Part(int32_t kind, uint16_t id, bool flag)
{
    if (kind < HAT || kind > SUIT)
        return;
    const Part_Info* info = id == 0 ? nullptr : G.Info.Get_PART_INFO(id);
    // a string, not a buffer: a suffix may be as long as the table allows
    const std::string suffix = info ? std::string(info->Suffix) : std::string(DEFAULT_SUFFIX);
    switch (kind) {
    case HAT: changeHair(suffix); break;
    case GLASSES: changeGlasses(suffix); break;
    case BEARD: changeFace(suffix); break;
    case SHIRT:
        changeUpper(suffix);
        if (info && flag)
            changeLower(DEFAULT_SUFFIX);
        break;
    case PANTS:
        changeLower(suffix);
        if (info && flag)
            changeUpper(DEFAULT_SUFFIX);
        break;
    default:
        changeUpper(suffix);
        changeLower(suffix);
        break;
    }
}

void Avatar_Character::Off_Parts()
{
    for (int32_t kind = HAT; kind <= BEARD; ++kind)
        Set_Part(kind, 0, false);
}

void Avatar_Character::changeUpper(std::string suffix)
{
    Change_Slots(UPPER_SLOTS, std::size(UPPER_SLOTS), suffix);
}

void Avatar_Character::changeLower(std::string suffix)
{
    Change_Slots(LOWER_SLOTS, std::size(LOWER_SLOTS), suffix);
}

void Avatar_Character::changeHair(std::string suffix)
{
    Change_Slots(HAIR_SLOTS, std::size(HAIR_SLOTS), suffix);
}

void Avatar_Character::changeGlasses(std::string suffix)
{
    Change_Slots(GLASSES_SLOTS, std::size(GLASSES_SLOTS), suffix);
}

void Avatar_Character::changeFace(std::string suffix)
{
    Change_Slots(FACE_SLOTS, std::size(FACE_SLOTS), suffix);
}

void Avatar_Character::Change_Slots(const char* const* slots, size_t count, const std::string& suffix)
{
    if (!Ani_Char)
        return;
    // what a slot shows when the skeleton lacks the name is the runtime's affair
    for (size_t i = 0; i < count; ++i)
        Ani_Char->setAttachment(slots[i], std::string(slots[i]) + "_" + suffix);
}
