// Stands in for the terms scene: counts the hand-overs.
#include "story/Scene_Term.h"

#include "core/Scene_Replace.h"

#include "support/doubles/Boot_Next_Calls.h"

int g_Scene_Term_Init_Calls = 0;

Scene_Term* Scene_Term::create()
{
    return Created(new Scene_Term());
}

bool Scene_Term::init()
{
    ++g_Scene_Term_Init_Calls;
    return eng::Layer::init();
}
