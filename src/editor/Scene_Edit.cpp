// The choice names are the scene's from its making. Until its pages are
// built the scene shows the not-built notice; a tap or the back key quits it
// to a new lobby, writing no setting.
#include "editor/Scene_Edit.h"

#include <cstdio>

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

namespace {

// The names in table order: types 4 to 10, each type's values from 0.
const char* const kChoice_Names[Scene_Edit::CHOICE_NAMES] = {
    "없음",     "골드",     "컬러망치",        "망치",   "십자망치", // 4: bonus kind
    "일반",     "젤리",     "튕긴다",                                // 5: block drop
    "크기변화", "반짝인다", "반짝 + 크기변화",                       // 6: hint
    "번개",     "탄환",                                              // 7: boom colour
    "사용안함", "사용함",                                            // 8: bug
    "직선",     "곡선",                                              // 9: mission object
    "일반",     "별빛",     "4조각",           "반으로",             // 10: block match
};

// First slot and count of each choice type, 4 to 10.
struct Choice_Run
{
    int32_t First;
    int32_t Count;
};
const Choice_Run kRuns[7] = {{0, 5}, {5, 3}, {8, 3}, {11, 2}, {13, 2}, {15, 2}, {17, 4}};

} // namespace

Scene_Edit::Scene_Edit()
{
    for (int32_t i = 0; i < CHOICE_NAMES; ++i)
        std::snprintf(m_Choice_Name[i], sizeof(m_Choice_Name[i]), "%s", kChoice_Names[i]);
}

bool Scene_Edit::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Edit", "The settings editor is not built yet.",
                   [] { Scene_Replace(New_Zeroed<Scene_Main>(), 0.7f); });
    return true;
}

const char* Scene_Edit::Get_EDIT_ATRRI(int32_t type, int32_t value) const
{
    if (type < 4 || type > 10)
        return nullptr;
    const Choice_Run& run = kRuns[type - 4];
    if (value < 0 || value >= run.Count)
        return nullptr;
    return m_Choice_Name[run.First + value];
}
