/*
 * Draws outlined text as two labels holding the same string: a back label with a wide outline, and
 * a front label with a thin one over it. Build makes the pair, and most methods check Built() and
 * then do the same to both, so that they stay in step. Stop_Ani and NeonSign touch the front label
 * only. Position remembers the last place set, from which the gain effects start, and a
 * Basic_Width above 0 makes Set_String squeeze text that is too wide.
 */
#include "core/ui/QN_Font.h"

#include "core/_G.h"

#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"

namespace {

const eng::Color4B White(255, 255, 255, 255);
const eng::Color4B Black(0, 0, 0, 255);
const eng::Color4B Red(255, 0, 0, 255);
const eng::Color4B Yellow(255, 255, 0, 255);
const eng::Color4B Lilac(208, 165, 231, 255);
const eng::Color4B Green(0, 255, 0, 255);
const eng::Color4B Cyan(0, 255, 255, 255);
const eng::Color4B Gray(166, 166, 166, 255);
const eng::Color4B Magenta(255, 0, 255, 255);

eng::Label* Make_Label(const char* text, float size)
{
    return eng::Label::createWithSystemFont(text ? text : "", "Arial", size, eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                            eng::TextVAlignment::TOP);
}

void Paint(eng::Label* back, eng::Label* front, const eng::Color4B& back_color, const eng::Color4B& text,
           const eng::Color4B& outline)
{
    // Fill and outline of the back label share one colour, so it reads as a solid border around
    // the front text. The widths 4 and 1 are those Build uses.
    back->setTextColor(back_color);
    back->enableOutline(back_color, 4);
    front->setTextColor(text);
    front->enableOutline(outline, 1);
}

// The pop-up of a gain: grow in, settle, then rise and fade away.
eng::FiniteTimeAction* Pop_In()
{
    // Called once for each label: a running action belongs to one node, so the two labels cannot
    // share it.
    return eng::Spawn::create(eng::ScaleTo::create(0.2f, 1.2f), eng::FadeTo::create(0.2f, 255), nullptr);
}

} // namespace

void QN_Font::Init_QN_Font(eng::Node* parent, const char* text, float size)
{
    // A second call changes nothing; ReMake is the way to replace standing labels.
    if (Built())
        return;
    Build(parent, text, size);
}

void QN_Font::ReMake(eng::Node* parent, const char* text, float size)
{
    // The old labels must leave the old parent before Build stores the new one. What was set on
    // them, such as scale, colour or anchor, is not carried over. With a null parent, Build
    // returns early and both labels stay null.
    if (Parent != nullptr) {
        if (Back_Label)
            Parent->removeChild(Back_Label);
        if (Front_Label)
            Parent->removeChild(Front_Label);
    }
    Back_Label = nullptr;
    Front_Label = nullptr;
    Build(parent, text, size);
}

void QN_Font::Build(eng::Node* parent, const char* text, float size)
{
    if (parent == nullptr)
        return;
    Parent = parent;
    Back_Label = Make_Label(text, size);
    Back_Label->setTextColor(G.Outline_Color);
    Back_Label->enableOutline(G.Outline_Color, 4);
    // Both labels have z 0, so the order of adding decides: the back goes in first and the front
    // is drawn over it.
    Parent->addChild(Back_Label, 0);
    Front_Label = Make_Label(text, size);
    Front_Label->setTextColor(White);
    Front_Label->enableOutline(White, 1);
    Parent->addChild(Front_Label, 0);
}

void QN_Font::Set_Font_Size(float size)
{
    if (!Built())
        return;
    Back_Label->setSystemFontSize(size);
    Front_Label->setSystemFontSize(size);
}

void QN_Font::Set_Sacle(float scale)
{
    if (!Built())
        return;
    Back_Label->setScale(scale);
    Front_Label->setScale(scale);
}

void QN_Font::Set_Opacity(uint8_t opacity)
{
    if (!Built())
        return;
    Back_Label->setOpacity(opacity);
    Front_Label->setOpacity(opacity);
}

void QN_Font::Set_Visible(bool visible)
{
    if (!Built())
        return;
    Back_Label->setVisible(visible);
    Front_Label->setVisible(visible);
}

void QN_Font::Set_AnchorPoint(const eng::Vec2& anchor)
{
    if (!Built())
        return;
    Back_Label->setAnchorPoint(anchor);
    Front_Label->setAnchorPoint(anchor);
}

void QN_Font::Set_HorizontalAlignment(eng::TextHAlignment alignment)
{
    if (!Built())
        return;
    Back_Label->setHorizontalAlignment(alignment);
    Front_Label->setHorizontalAlignment(alignment);
}

void QN_Font::Set_Z(int z)
{
    if (!Built())
        return;
    Back_Label->setLocalZOrder(z);
    Front_Label->setLocalZOrder(z);
}

void QN_Font::Set_Position(const eng::Vec2& position)
{
    if (!Built())
        return;
    // Kept for Effect_Get and Effect_Get2, which return the labels here. Move_To does not update
    // it.
    Position = position;
    Back_Label->setPosition(position);
    Front_Label->setPosition(position);
}

void QN_Font::Set_Color(int scheme)
{
    if (!Built())
        return;
    switch (scheme) {
    // The same look that Build gives. This is the one scheme whose border follows G.Outline_Color;
    // an unknown number leaves the colours as they are.
    case 0: Paint(Back_Label, Front_Label, G.Outline_Color, White, White); break;
    case 1: Paint(Back_Label, Front_Label, Red, Yellow, Yellow); break;
    case 2: Paint(Back_Label, Front_Label, Black, Yellow, Yellow); break;
    case 3: Paint(Back_Label, Front_Label, Black, Lilac, Lilac); break;
    case 4: Paint(Back_Label, Front_Label, Black, Green, Green); break;
    case 5: Paint(Back_Label, Front_Label, Black, Cyan, Green); break;
    case 6: Paint(Back_Label, Front_Label, Black, Red, Red); break;
    case 7: Paint(Back_Label, Front_Label, Black, Gray, Gray); break;
    default: break;
    }
}

void QN_Font::Set_String(const char* text)
{
    if (!Built())
        return;
    const char* t = text ? text : "";
    Back_Label->setString(t);
    Front_Label->setString(t);
    // The content size does not include the label's scale, so an earlier squeeze does not add up.
    // With Basic_Width 200, a text 250 wide gets 200 / 250 = 0.8, and one 150 wide gets 1, which
    // undoes an earlier squeeze. This replaces any x scale given through Set_Sacle; at Basic_Width
    // 0 the scale is left alone.
    if (Basic_Width > 0.f) {
        float width = Front_Label->getContentSize().width;
        float sx = width > Basic_Width ? Basic_Width / width : 1.0f;
        Back_Label->setScaleX(sx);
        Front_Label->setScaleX(sx);
    }
}

void QN_Font::StopAllActions()
{
    if (!Built())
        return;
    Back_Label->stopAllActions();
    Front_Label->stopAllActions();
}

float QN_Font::Get_Position_Y()
{
    return Front_Label ? Front_Label->getPositionY() : 0.f;
}

bool QN_Font::Get_Visible()
{
    return Front_Label ? Front_Label->isVisible() : false;
}

eng::Size QN_Font::Get_ContentSize()
{
    return Back_Label ? Back_Label->getContentSize() : eng::Size::ZERO;
}

eng::Rect QN_Font::Get_BoundingBox()
{
    return Back_Label ? Back_Label->getBoundingBox() : eng::Rect();
}

void QN_Font::Text_Refresh()
{
    // Text_ID wins when both are set, and 0 is a valid number in either. With both negative the
    // string stays. Going through Set_String fits the new text to Basic_Width again.
    if (Text_ID >= 0)
        Set_String(G.Text.Get_Text(Text_ID));
    else if (Avatar_Text_ID >= 0)
        Set_String(G.Avatar_Text.Get_Text(Avatar_Text_ID));
}

void QN_Font::Stop_Ani()
{
    // Actions on the back label go on. Stopping NeonSign this way leaves the text in the colour it
    // had at that moment.
    if (Front_Label)
        Front_Label->stopAllActions();
}

void QN_Font::Fade_To(float delay, float duration, uint8_t opacity)
{
    if (!Built())
        return;
    // Each label gets its own sequence with the same times, so text and border fade together.
    for (eng::Label* l : {Back_Label, Front_Label})
        l->runAction(
            eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(duration, opacity), nullptr));
}

void QN_Font::Move_To(float duration, const eng::Vec2& p)
{
    if (!Built())
        return;
    // Overshoots and settles: for p.x 200 the labels go to 225, back to 185 and then to 200, which
    // takes duration plus 0.2 s.
    for (eng::Label* l : {Back_Label, Front_Label})
        l->runAction(eng::Sequence::create(eng::MoveTo::create(duration, eng::Vec2(p.x + 25.f, p.y)),
                                           eng::MoveTo::create(0.1f, eng::Vec2(p.x - 15.f, p.y)),
                                           eng::MoveTo::create(0.1f, p), nullptr));
}

void QN_Font::Focus()
{
    if (!Built())
        return;
    for (eng::Label* l : {Back_Label, Front_Label}) {
        // Stopped first, so that no earlier scaling works against this one. The labels drop from 5
        // times their size to 0.8 and end at exactly 1 on both axes after 0.3 s, whatever their
        // scale was before.
        l->stopAllActions();
        l->setScale(5.0f);
        l->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.8f), eng::ScaleTo::create(0.1f, 1.0f), nullptr));
    }
}

void QN_Font::Blink()
{
    if (!Built())
        return;
    // Shown for 0.5 s and hidden for 0.2 s, until stopped. StopAllActions during the hidden part
    // leaves the labels hidden until Set_Visible(true).
    for (eng::Label* l : {Back_Label, Front_Label})
        l->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::Hide::create(),
                                                                      eng::DelayTime::create(0.2f), eng::Show::create(),
                                                                      nullptr)));
}

void QN_Font::NeonSign()
{
    if (!Built())
        return;
    eng::Label* l = Front_Label;
    // Without this a second call would run two colour cycles at once.
    l->stopAllActions();
    // One round takes 0.45 s and changes the text colour only, not the outline. The lambdas hold
    // the label, not this object, and the label itself runs the action that owns them.
    l->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(0.15f), eng::CallFunc::create([l] { l->setTextColor(Magenta); }),
        eng::DelayTime::create(0.15f), eng::CallFunc::create([l] { l->setTextColor(Yellow); }),
        eng::DelayTime::create(0.15f), eng::CallFunc::create([l] { l->setTextColor(Cyan); }), nullptr)));
}

void QN_Font::Effect_Get2()
{
    if (!Built())
        return;
    for (eng::Label* l : {Back_Label, Front_Label}) {
        l->stopAllActions();
        // An earlier run ends 70 higher, hidden and at opacity 0, so place, visibility, scale and
        // opacity are all set again before the new one.
        l->setPosition(Position);
        l->setVisible(true);
        l->setScale(1.0f);
        l->setOpacity(0);
        // Grows and settles in 0.3 s, rises by 70 over 1.5 s, and only then fades over 0.5 s: 2.3
        // s in all.
        l->runAction(eng::Sequence::create(Pop_In(), eng::ScaleTo::create(0.1f, 1.0f),
                                           eng::MoveBy::create(1.5f, eng::Vec2(0.f, 70.f)),
                                           eng::FadeTo::create(0.5f, 0), eng::Hide::create(), nullptr));
    }
}

void QN_Font::Effect_Get()
{
    if (!Built())
        return;
    for (eng::Label* l : {Back_Label, Front_Label}) {
        l->setPosition(Position);
        l->setVisible(true);
        l->setScale(1.0f);
        l->setOpacity(0);
        // The shorter variant: the rise of 100 and the fade share the same 0.5 s, so it is over
        // after 0.8 s.
        l->runAction(eng::Sequence::create(
            Pop_In(), eng::ScaleTo::create(0.1f, 1.0f),
            eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0.f, 100.f)), eng::FadeTo::create(0.5f, 0), nullptr),
            eng::Hide::create(), nullptr));
    }
}

void QN_Font::HighLite()
{
    if (!Built() || Parent == nullptr)
        return;
    // A third label that copies the text, size, place and anchor of this moment. No field keeps
    // it, so later calls such as Set_String, Set_Position or ReMake do not reach it.
    eng::Label* glow = Make_Label(Front_Label->getString().c_str(), Front_Label->getSystemFontSize());
    glow->setTextColor(White);
    glow->setPosition(Front_Label->getPosition());
    glow->setAnchorPoint(Front_Label->getAnchorPoint());
    eng::BlendFunc additive;
    additive.src = eng::gl::SRC_ALPHA;
    // With ONE as the destination factor the glow adds its light to the text below. Tinted black
    // it adds nothing, so it dies away in 0.5 s and returns in 0.3 s.
    additive.dst = eng::gl::ONE;
    glow->setBlendFunc(additive);
    // Above the two labels, which Build adds at z 0.
    Parent->addChild(glow, 10);
    glow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::TintTo::create(0.5f, 0, 0, 0), eng::TintTo::create(0.3f, 255, 255, 255), nullptr)));
}
