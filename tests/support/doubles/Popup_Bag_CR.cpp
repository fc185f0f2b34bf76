// Stands in for the milestone costume reward: records its calls; whether it
// had a milestone to show is the test's answer.
#include "avatar/Popup_Bag_CR.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Bag_CR::Init_Popup_Bag_CR(Scene_Stage* scene)
{
    g_Neighbours.Bag_CR.Owner = scene;
    g_Neighbours.Log("Popup_Bag_CR::Init_Popup_Bag_CR");
}

bool Popup_Bag_CR::Set_Visible(bool show)
{
    Neighbour_Double& d = g_Neighbours.Bag_CR;
    g_Neighbours.Log(Call_Text("Popup_Bag_CR::Set_Visible", show));
    d.Visible = show && d.Shows;
    return show && d.Shows;
}

bool Popup_Bag_CR::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Bag_CR::CHK_Back_Key");
    return g_Neighbours.Bag_CR.Back_Key;
}
