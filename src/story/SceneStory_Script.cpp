// The story player's script: reading it, the frame step and the commands
// (the dialogue's own, NAM and DLG, are with the typing).
#include "story/SceneStory.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Util.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8_Fit.h"
#include "platform/media/AudioEngine.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// no script comes near this
constexpr size_t MAX_SCRIPT_BYTES = 1 << 20;
constexpr size_t MAX_ARGUMENT = 999;

// A duration of the script: a negative or endless one counts as none.
float Seconds(const std::string& a)
{
    // atof gives 0 for text that is no number but also accepts "inf" and "nan", which isfinite
    // turns into 0. So "1.5" stays 1.5, while "-2" and "inf" become 0.
    const double s = std::atof(a.c_str());
    return std::isfinite(s) && s > 0.0 ? static_cast<float>(s) : 0.f;
}

// Story sounds go straight to the audio engine, whatever the sound switch.
unsigned int Story_Sound(const std::string& file, bool loop)
{
    return eng::AudioEngine::getInstance()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

} // namespace

// Run_Line looks commands up here by exact name. Names are three characters long because
// Split_Line cuts three, hence the underscore in BG_, FI_ and FO_. The size must match the number
// of entries: a spare one would have a null Name, which the comparison in Run_Line cannot take.
const SceneStory::Command_Entry SceneStory::COMMANDS[22] = {
    {"BG_", &SceneStory::BG_}, {"DLY", &SceneStory::DLY}, {"LOD", &SceneStory::LOD}, {"ANI", &SceneStory::ANI},
    {"ANL", &SceneStory::ANL}, {"ANH", &SceneStory::ANH}, {"LOB", &SceneStory::LOB}, {"OBJ", &SceneStory::OBJ},
    {"OBA", &SceneStory::OBA}, {"OBL", &SceneStory::OBL}, {"OBH", &SceneStory::OBH}, {"NAM", &SceneStory::NAM},
    {"DLG", &SceneStory::DLG}, {"DBX", &SceneStory::DBX}, {"CHI", &SceneStory::CHI}, {"WAT", &SceneStory::WAT},
    {"FI_", &SceneStory::FI_}, {"FO_", &SceneStory::FO_}, {"SHK", &SceneStory::SHK}, {"SHG", &SceneStory::SHG},
    {"EFF", &SceneStory::EFF}, {"EFL", &SceneStory::EFL},
};

void SceneStory::readJSON(const std::string& text)
{
    rapidjson::Document doc;
    std::string error;
    if (!text.empty()) {
        // Problems are logged and leave m_Lines as it was. Entries of the array that are not
        // strings are skipped without a message.
        if (!eng::parseJson(doc, text, eng::JsonLimits{MAX_SCRIPT_BYTES, true}, error))
            eng::log(eng::LogLevel::Error, "story %d: the script is not read: %s", G.Story_Index, error.c_str());
        else if (!doc.IsObject() || !doc.HasMember("script") || !doc["script"].IsArray())
            eng::log(eng::LogLevel::Error, "story %d: the script has no \"script\" array", G.Story_Index);
        else
            for (const rapidjson::Value& line : doc["script"].GetArray())
                if (line.IsString())
                    m_Lines.emplace_back(line.GetString(), line.GetStringLength());
    }
    // even an unread script is done with: the story ends on its first frame
    m_Script_Loaded = true;
}

std::string SceneStory::removeDblSlash(std::string text)
{
    // Searching from the start again still ends, because each pass removes one backslash and the
    // line break put in cannot form a new pair. The four characters a, backslash, n, b become
    // three.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n"))
        text.replace(at, 2, "\n");
    return text;
}

void SceneStory::processScript()
{
    if (m_Story_End == 0 && m_Line >= static_cast<int32_t>(m_Lines.size())) {
        Story_End();
        return;
    }
    if (m_Story_End != 0 || m_Wait_Script)
        return;
    // At most one line runs per frame. A command that sets m_Wait_Script stops the next frame's
    // call at the test above, and m_Line already points to the line to resume with.
    Run_Line(m_Lines[static_cast<size_t>(m_Line)]);
    ++m_Line;
}

// Wait_For calls this when its action is over. Since it drops the tap as well, a DLG followed by
// "DLY 2" instead of WAT moves on by itself after about two seconds.
void SceneStory::fScriptGoOn()
{
    if (m_Next)
        m_Next->setVisible(false);
    m_Wait_Script = false;
    m_Wait_Touch = false;
}

void SceneStory::fCheckCharIn()
{
    if (!m_Char_In)
        return;
    // Cleared before the character is tested, so an entry requested while there is none is not
    // kept for a character loaded later.
    m_Char_In = false;
    if (!m_Char)
        return;
    // Steps back by the offset, then moves forward by it while fading in. With an offset of 200, a
    // character at x 0 starts at -200 and is back at 0 after 0.2 s.
    m_Char->setPositionX(m_Char->getPositionX() - m_Char_In_X);
    m_Char->runAction(eng::MoveBy::create(0.2f, eng::Vec2(m_Char_In_X, 0.f)));
    m_Char->setOpacity(0);
    m_Char->runAction(eng::FadeIn::create(0.2f));
}

std::string SceneStory::Script_Name(int32_t story, int32_t language)
{
    const char* name = nullptr;
    switch (story) {
    case 0: name = "story_opening_%s.json"; break;
    case 1: name = "story_2school_%s.json"; break;
    case 2: name = "story_3kingdom_%s.json"; break;
    case 3: name = "story_4highland_%s.json"; break;
    case 4: name = "story_5nabi_%s.json"; break;
    case 5: name = "story_6timemachine_%s.json"; break;
    case 10: name = "story_hiddenarea_%s.json"; break;
    default: return std::string();
    }
    // Languages without a case below fall back to English. Story 2 in language 1 gives
    // "story_3kingdom_ja.json"; in language 7 it gives "story_3kingdom_en.json".
    const char* code = "en";
    switch (language) {
    case 0: code = "ko"; break;
    case 1: code = "ja"; break;
    case 11: code = "zh-rCN"; break;
    case 12: code = "zh-rTW"; break;
    default: break;
    }
    char out[64];
    std::snprintf(out, sizeof(out), name, code);
    return out;
}

bool SceneStory::Split_Line(const std::string& line, std::string& command, std::string& argument)
{
    // The fourth character is a separator and is dropped unread: "DLY 0.5" gives "DLY" and "0.5".
    // Commands without an argument need it too, so "ANH" alone is ignored while "ANH " runs with
    // an empty argument.
    if (line.size() < 4)
        return false;
    command = line.substr(0, 3);
    argument = line.substr(4);
    argument.resize(eng::utf8Fit(argument.data(), argument.size(), MAX_ARGUMENT));
    return true;
}

void SceneStory::Run_Line(const std::string& line)
{
    std::string command, argument;
    if (!Split_Line(line, command, argument))
        return;
    // An unknown command matches nothing and is passed over; it only costs its frame.
    for (const Command_Entry& c : COMMANDS)
        if (command == c.Name) {
            (this->*c.Run)(argument);
            return;
        }
}

eng::SkeletonAnimation* SceneStory::Load_Skeleton(const std::string& name, int z)
{
    if (!Is_Plain_File_Name(name.c_str()))
        return nullptr;
    eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile(name + ".json", name + ".atlas", 1.f);
    if (!s)
        return nullptr;
    s->setPosition(G.Win_Center - eng::Vec2(360.f, 640.f));
    addChild(s, z);
    return s;
}

void SceneStory::Wait_For(eng::Node* target, eng::FiniteTimeAction* action)
{
    // The target has to stay in the scene until the action ends. Removing it would drop the
    // sequence together with the call that ends the wait, so the callers use the layer, the box or
    // the black sprite, never a picture or skeleton that a command can replace.
    m_Wait_Script = true;
    target->runAction(eng::Sequence::create(action, eng::CallFunc::create([this] { fScriptGoOn(); }), nullptr));
}

void SceneStory::Shake(int count, bool wait)
{
    // Up 20 and down 20 in 0.1 s, so the layer ends where it began. With a count of 3 and waiting,
    // the script resumes after 0.3 s of shaking and 0.2 s of rest.
    eng::FiniteTimeAction* once = eng::Sequence::create(eng::MoveBy::create(0.05f, eng::Vec2(0.f, 20.f)),
                                                        eng::MoveBy::create(0.05f, eng::Vec2(0.f, -20.f)), nullptr);
    // A count of zero or less becomes an empty delay; cast to unsigned, a negative count would
    // repeat almost without end.
    eng::FiniteTimeAction* shake =
        count > 0 ? static_cast<eng::FiniteTimeAction*>(eng::Repeat::create(once, static_cast<unsigned>(count)))
                  : static_cast<eng::FiniteTimeAction*>(eng::DelayTime::create(0.f));
    if (!wait) {
        runAction(shake);
        return;
    }
    Wait_For(this, eng::Sequence::create(shake, eng::DelayTime::create(0.2f), nullptr));
}

void SceneStory::BG_(const std::string& a)
{
    if (m_BG)
        m_BG->removeFromParent();
    m_BG = eng::Sprite::create(a);
    m_BG->setPosition(G.Win_Center);
    m_BG->setScale(G.BG_Scale);
    addChild(m_BG, 0);
    if ((G.Story_Index == 3 && a == "bg_lobby_04.jpg") || (G.Story_Index == 2 && a == "bg_lobby_03.jpg"))
        G.Music_Stop("MUSIC_LOBBY.mp3");
}

void SceneStory::DLY(const std::string& a)
{
    Wait_For(this, eng::DelayTime::create(Seconds(a)));
}

void SceneStory::LOD(const std::string& a)
{
    // The old node is removed and the pointer replaced in the same call, by null if loading fails,
    // so no later command meets a removed skeleton.
    if (m_Char)
        m_Char->removeFromParent();
    m_Char = Load_Skeleton(a, 2);
}

void SceneStory::ANI(const std::string& a)
{
    if (m_Char) {
        m_Char->setVisible(true);
        m_Char->setAnimation(0, a, false);
    }
    // Runs after the character is made visible, so an entry requested by an earlier CHI plays
    // together with this animation.
    fCheckCharIn();
}

void SceneStory::ANL(const std::string& a)
{
    if (m_Char) {
        m_Char->setVisible(true);
        m_Char->setAnimation(0, a, true);
    }
    fCheckCharIn();
}

void SceneStory::ANH(const std::string&)
{
    if (m_Char)
        m_Char->setVisible(false);
}

void SceneStory::LOB(const std::string& a)
{
    if (m_Prop)
        m_Prop->removeFromParent();
    m_Prop = Load_Skeleton(a, 1);
}

void SceneStory::OBJ(const std::string& a)
{
    if (m_Prop)
        m_Prop->setAnimation(0, a, false);
}

void SceneStory::OBA(const std::string& a)
{
    // Queued behind the current animation and looped: OBJ followed by OBA plays a movement once
    // and then settles into a loop.
    if (m_Prop)
        m_Prop->addAnimation(0, a, true, 0.f);
}

void SceneStory::OBL(const std::string& a)
{
    if (m_Prop)
        m_Prop->setAnimation(0, a, true);
}

void SceneStory::OBH(const std::string&)
{
    // Unlike ANI and ANL for the character, OBJ and OBL do not make the prop visible again; LOB
    // brings in a new one.
    if (m_Prop)
        m_Prop->setVisible(false);
}

void SceneStory::DBX(const std::string& a)
{
    if (a == "on") {
        m_Box->removeAllChildren();
        // The label was a child of the box and has just been removed; null keeps updateText from
        // writing to it.
        m_Label_Text = nullptr;
        // Starts below the screen and rises by 400 to y 200 in 0.1 s; with the pause the script
        // waits 0.2 s.
        m_Box->setPositionY(-200.f);
        m_Box->setVisible(true);
        Wait_For(m_Box, eng::Sequence::create(eng::MoveBy::create(0.1f, eng::Vec2(0.f, 400.f)),
                                              eng::DelayTime::create(0.1f), nullptr));
    } else if (a == "off") {
        m_Box->setVisible(false);
    }
}

void SceneStory::CHI(const std::string& a)
{
    // "lf" enters from the left, "rt" from the right. Another argument keeps the previous offset,
    // which is 0 at first and gives a fade without a slide.
    if (a == "lf")
        m_Char_In_X = 200.f;
    else if (a == "rt")
        m_Char_In_X = -200.f;
    m_Char_In = true;
}

// DLG itself does not stop the script, so commands placed between DLG and WAT play while the line
// is being typed. WAT then holds the script until the tap.
void SceneStory::WAT(const std::string&)
{
    // with no line awaiting its tap nothing would ever end the wait
    if (m_Wait_Touch)
        m_Wait_Script = true;
}

void SceneStory::FI_(const std::string& a)
{
    m_Black->setOpacity(255);
    m_Black->setVisible(true);
    Wait_For(m_Black, eng::Sequence::create(eng::FadeOut::create(Seconds(a)), eng::Hide::create(), nullptr));
}

void SceneStory::FO_(const std::string& a)
{
    m_Black->setOpacity(0);
    m_Black->setVisible(true);
    // The black sprite stays visible and opaque afterwards, so the screen remains dark until FI_
    // fades it out and hides it.
    Wait_For(m_Black, eng::FadeIn::create(Seconds(a)));
}

void SceneStory::SHK(const std::string& a)
{
    Shake(std::atoi(a.c_str()), true);
}

void SceneStory::SHG(const std::string& a)
{
    Shake(std::atoi(a.c_str()), false);
}

void SceneStory::EFF(const std::string& a)
{
    Story_Sound(a, false);
    // In the opening the lobby music starts with this sound; the Cur_Music test keeps it from
    // restarting when it is already the current music.
    if (a == "portalopen.wav" && G.Story_Index == 0 && G.Cur_Music != 1) {
        G.Cur_Music = 1;
        G.Music_Play("MUSIC_LOBBY.mp3", true);
    }
}

void SceneStory::EFL(const std::string& a)
{
    if (a == "off") {
        if (m_Loop_Sound != -99)
            eng::AudioEngine::getInstance()->stopEffect(static_cast<unsigned int>(m_Loop_Sound));
        return;
    }
    // Only the latest loop's id is kept, and that is the one "off" stops.
    m_Loop_Sound = static_cast<int32_t>(Story_Sound(a, true));
    if (G.Story_Index == 1 && a == "school_loop.wav")
        G.Music_Stop("MUSIC_LOBBY.mp3");
}
