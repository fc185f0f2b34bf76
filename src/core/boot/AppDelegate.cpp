#include "core/boot/AppDelegate.h"

#include "core/boot/HelloWorld.h"
#include "core/host/JNI_Entries.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"

#include "platform/scene/Director.h"

void AppDelegate::initGLContextAttrs()
{
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // before the first frame, so the host's launch calls find their entries
    Define_Host_Entries();
    // the director always owns its view here; on the phone the host made it
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    Calculation_Resolution(director, director->getOpenGLView());
    director->runWithScene(HelloWorld::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    eng::Director::getInstance()->stopAnimation();
    if (G.Cur_Scene_Stage != nullptr)
        G.Cur_Scene_Stage->Background();
}

void AppDelegate::applicationWillEnterForeground()
{
    eng::Director::getInstance()->startAnimation();
    G.Time_Step_Reset = 1;
    G.Music_Resume();
}
