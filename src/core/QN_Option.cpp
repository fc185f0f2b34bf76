/*
 * Keeps the options as a seven-byte file, a four-byte language and one byte each for music, sound
 * and alarm, so Load and Save must share that order.
 */
#include "core/QN_Option.h"

#include "core/Save_Bytes.h"
#include "core/_G.h"

#include "platform/media/AudioEngine.h"

void QN_Option::Load()
{
    std::string data;
    if (!Read_Save_File(g_Get_File_Path("Option.txt"), data, 7))
        return;
    Byte_Reader r(data);
    r.Get_I32(Language) && r.Get_U8(Music) && r.Get_U8(Sound) && r.Get_U8(Alarm);
}

bool QN_Option::Save()
{
    Byte_Writer w;
    w.Put_I32(Language);
    w.Put_U8(Music);
    w.Put_U8(Sound);
    w.Put_U8(Alarm);
    return Write_Save_File(g_Get_File_Path("Option.txt"), w.Bytes());
}

// Takes effect at once but does not save; any nonzero value means full volume.
void QN_Option::Set_Volume_Music(uint8_t v)
{
    Music = v;
    eng::AudioEngine::getInstance()->setBackgroundMusicVolume(v ? 1.0f : 0.0f);
}

void QN_Option::Set_Volume_Sound(uint8_t v)
{
    Sound = v;
    eng::AudioEngine::getInstance()->setEffectsVolume(v ? 1.0f : 0.0f);
}
