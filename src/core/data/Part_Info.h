#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One costume part of the catalogue (Parts_Info.txt).
struct Part_Info
{
    int32_t Name_Text; // id in the avatar text table
    char Icon_Name[64];
    uint8_t Kind;    // 0 hat, 1 shirt, 2 pants, 3 glasses, 4 beard, 5 suit
    char Suffix[64]; // skeleton attachments are named slot + "_" + suffix
};

// One pick group: the parts a costume box may draw, in file order.
struct Part_Pick_Group
{
    std::vector<uint16_t> List;
    uint16_t Count = 0;
};

// The groups of one kind and which of them are open.
struct Part_Pick_Info
{
    std::vector<Part_Pick_Group> Group;
    int32_t Count = 0;
    std::vector<uint8_t> Open;
};

// The owned parts in the order they were gained, without duplicates.
struct Save_Parts_Info
{
    static constexpr int Slots = 6000;
    std::unique_ptr<uint16_t[]> List{new uint16_t[Slots]()};
    uint16_t Count = 0;
};
