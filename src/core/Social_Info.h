#pragma once

#include <cstdint>

// Rows of the social tables the host fills; part ids in part-kind order
// (hat, shirt, pants, glasses, beard, suit).

struct Friend_Info
{
    char Name[128];
    char ID[128];
    int32_t Stage;
    uint16_t Parts[6];
    uint8_t Send;
};

struct Rank_Info
{
    char Name[128];
    char ID[128];
    char Country[8];
    int32_t Reserved;
    uint16_t Parts[6];
    int32_t Score;
};

struct Msg_Info
{
    char Name[128];
    char ID[128];
    int32_t Type;
    uint8_t Done;
    int32_t Value;
    uint16_t Parts[6];
};

// A local delayed message; Time 0 marks a free slot.
struct Msg_Mgr_Info
{
    char Name[128];
    char ID[128];
    int32_t Type;
    int64_t Time;
};
