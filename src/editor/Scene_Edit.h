#pragma once
// The settings editor (tool mode): the tuning values line by line, written to
// the settings file; quitting fades back to a new lobby. Its pages are
// Edit_Line_Mgr's lines; the choice lines read their names from the scene's
// table, filled when the scene is made.
//   Scene_Edit.cpp    creation, the choice names
#include <cstdint>

#include "platform/scene/Layer.h"

class Scene_Edit : public eng::Layer
{
public:
    // The choice names of line types 4 to 10, one table for all.
    static constexpr int32_t CHOICE_NAMES = 21;

    Scene_Edit();
    ~Scene_Edit() override = default;

    bool init() override;

    // The name of choice value of a choice line type (4 to 10); nothing for
    // other types or a value without a name.
    const char* Get_EDIT_ATRRI(int32_t type, int32_t value) const;

protected:
    char m_Choice_Name[CHOICE_NAMES][128] = {};
};
