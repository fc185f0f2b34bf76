/*
 * Shows a toast with one band sprite and one label, which are built on first use and then reused.
 * Both setters hand over to Run_Toast, which resets the pair and runs a single sequence on the
 * band. The callbacks in that sequence show the label once the band has faded in, hide it before
 * the band fades out and hide the band at the end.
 */
#include "core/ui/CAlarm.h"

#include "core/_G.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace {

const float LINE_HEIGHT = 36;

} // namespace

CAlarm::CAlarm() : Band(nullptr), Label(nullptr) {}

void CAlarm::Set_Alarm_Size(eng::Node* parent, const char* text, float seconds, int z)
{
    if (!Band) {
        if (!parent)
            return;
        Band = eng::Sprite::create();
        Band->setColor(eng::Color3B(0, 0, 0));
        Band->setPosition(G.Win_Center.x, G.Win_Center.y);
        parent->addChild(Band, z);

        float half_height = eng::Director::getInstance()->getVisibleSize().height / 2;
        Label = eng::Label::createWithSystemFont("", "Arial", 36, eng::Size(G.Win_Size.width, half_height),
                                                 eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
        Label->setPosition(G.Win_Center.x, G.Win_Center.y);
        Label->setTextColor(eng::Color4B(255, 255, 255, 255));
        parent->addChild(Label, z);
    }
    Run_Toast(text, seconds, z);
    // Counted after Run_Toast has set the new text, because the number of lines depends on it:
    // three lines give a band 36 x 3 = 108 high.
    float band_height = LINE_HEIGHT * Label->getStringNumLines();
    Band->setTextureRect(eng::Rect(0, 0, G.Win_Size.width, band_height));
    // The text box is top-aligned and taller than the band: line its top up
    // with the band's, so the text sits on the band and not above it.
    float box_height = Label->getContentSize().height;
    // For a box 360 high and two lines, the band is 72 high and the label's centre moves by 36 -
    // 180 = -144, which puts both tops 36 above the screen centre.
    Label->setPosition(G.Win_Center.x, G.Win_Center.y + band_height / 2 - box_height / 2);
}

void CAlarm::Set_Alarm(eng::Node* parent, const char* text, float seconds, int z)
{
    if (!Band) {
        if (!parent)
            return;
        Band = eng::Sprite::create();
        Band->setColor(eng::Color3B(0, 0, 0));
        Band->setTextureRect(eng::Rect(0, 0, G.Win_Size.width, LINE_HEIGHT));
        Band->setPosition(G.Win_Center.x, G.Win_Center.y);
        parent->addChild(Band, z);

        Label = eng::Label::createWithSystemFont("", "Arial", 36);
        Label->setPosition(G.Win_Center.x, G.Win_Center.y);
        Label->setTextColor(eng::Color4B(255, 255, 255, 255));
        parent->addChild(Label, z);
    }
    Run_Toast(text, seconds, z);
}

void CAlarm::Run_Toast(const char* text, float seconds, int z)
{
    Band->setGlobalZOrder(static_cast<float>(z));
    Label->setGlobalZOrder(static_cast<float>(z));

    Label->setString(text ? text : "");
    Label->setVisible(false);
    Band->setVisible(true);
    Band->setOpacity(0);
    // Cuts off a toast that is still running; its remaining callbacks would otherwise hide the new
    // text too early.
    Band->stopAllActions();
    if (seconds < 0)
        seconds = 0;

    // The fades come on top of seconds, so a toast of 2 s takes 2.3 s in all. The band stops at
    // opacity 190 of 255, which lets the scene show through.
    Band->runAction(eng::Sequence::create(
        eng::FadeTo::create(0.15f, 190), eng::CallFuncN::create([this](eng::Node* n) { Callback_TTF_On(n); }),
        eng::DelayTime::create(seconds), eng::CallFuncN::create([this](eng::Node* n) { Callback_TTF_Off(n); }),
        eng::FadeTo::create(0.15f, 0), eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }), nullptr));
}

void CAlarm::Callback_TTF_On(eng::Node*)
{
    if (Label)
        Label->setVisible(true);
}

void CAlarm::Callback_TTF_Off(eng::Node*)
{
    if (Label)
        Label->setVisible(false);
}

void CAlarm::Callback_SPR_End(eng::Node* node)
{
    if (node)
        node->setVisible(false);
}
