// Paths and the small files of G: LogIn.txt, Cloud.txt, id.txt and root_S.txt.
#include "core/_G.h"
#include "core/Save_Bytes.h"
#include "core/data/Edit_File.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool Read_I32_File(const char* name, int32_t& v)
{
    // Asks for the full 4 bytes before anything is decoded. On failure v is left as it was, so the
    // caller's current value serves as the default.
    std::string data;
    if (!Read_Save_File(g_Get_File_Path(name), data, 4))
        return false;
    Byte_Reader r(data);
    r.Get_I32(v);
    return true;
}

bool Write_I32_File(const char* name, int32_t v)
{
    Byte_Writer w;
    w.Put_I32(v);
    return Write_Save_File(g_Get_File_Path(name), w.Bytes());
}

} // namespace

std::string g_Get_File_Path(const char* name)
{
    // A null name gives the writable directory itself.
    return eng::FileUtils::getInstance()->getWritablePath() + (name ? name : "");
}

std::string g_Get_Storage_Path(const char* name)
{
    // No separator is added between directory and name; Edit_File_Tool_Path brings its own leading
    // slash.
    return std::string(G.Storage_Dir) + (name ? name : "");
}

long g_Get_File_Length(const char* path)
{
    if (path == nullptr)
        return -1;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr)
        return -1;
    // Stays -1 when the seek fails, so a null path, a file that does not open and a failed seek
    // all give the same answer.
    long n = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        n = std::ftell(f);
    std::fclose(f);
    return n;
}

void _G::Load_GooglePlay_LogIn()
{
    // When the file cannot be read, the value in memory is written out, so a first start leaves a
    // LogIn.txt behind.
    if (!Read_I32_File("LogIn.txt", GooglePlay_LogIn))
        Save_GooglePlay_LogIn();
}

bool _G::Save_GooglePlay_LogIn()
{
    return Write_I32_File("LogIn.txt", GooglePlay_LogIn);
}

void _G::Set_GooglePlay_LogIn(int v)
{
    GooglePlay_LogIn = v;
    Save_GooglePlay_LogIn();
}

int _G::Get_GooglePlay_LogIn()
{
    return GooglePlay_LogIn;
}

void _G::Set_GooglePlay_Auto_LogIn(int v)
{
    GooglePlay_Auto_LogIn = v;
}

int _G::Get_GooglePlay_Auto_LogIn()
{
    // The stored flag counts only while GooglePlay_LogIn is nonzero; otherwise the answer is 1,
    // whatever was set.
    return GooglePlay_LogIn != 0 ? GooglePlay_Auto_LogIn : 1;
}

void _G::Google_Cloud_Date_Load()
{
    std::string data;
    // The record is the whole 128-byte buffer. A missing or shorter file is replaced with the date
    // now in memory, which Init_Define starts as 00/00/0000.
    if (!Read_Save_File(g_Get_File_Path("Cloud.txt"), data, sizeof(Cloud_Date))) {
        Google_Cloud_Date_Save();
        return;
    }
    std::memcpy(Cloud_Date, data.data(), sizeof(Cloud_Date));
    // The bytes come from a file and may hold no terminator, so the last one is forced.
    Cloud_Date[sizeof(Cloud_Date) - 1] = '\0';
}

void _G::Google_Cloud_Date_Save()
{
    Byte_Writer w;
    w.Put_Bytes(Cloud_Date, sizeof(Cloud_Date));
    Write_Save_File(g_Get_File_Path("Cloud.txt"), w.Bytes());
}

void _G::Set_UUID(const char* text)
{
    // Cleared first, so a short id is followed by zeros in the 13 bytes that go to id.txt.
    std::memset(CS_ID, 0, sizeof(CS_ID));
    std::snprintf(CS_ID, sizeof(CS_ID), "%s", text ? text : "");
    Byte_Writer w;
    w.Put_Bytes(CS_ID, 13);
    Write_Save_File(g_Get_File_Path("id.txt"), w.Bytes());
}

char* _G::Get_UUID()
{
    std::string data;
    if (!Read_Save_File(g_Get_File_Path("id.txt"), data, 13))
        return nullptr;
    // Clearing all 16 bytes leaves zeros behind the 13 copied, so the text ends even if the file's
    // bytes do not. The caller gets a pointer to this member, and the next Set_UUID or Get_UUID
    // overwrites it.
    std::memset(CS_ID, 0, sizeof(CS_ID));
    std::memcpy(CS_ID, data.data(), 13);
    return CS_ID;
}

void _G::Load_AD()
{
    // A failed read leaves AD_Value alone and, unlike the login file, writes no default.
    Read_I32_File("root_S.txt", AD_Value);
}

void _G::Save_AD()
{
    Write_I32_File("root_S.txt", AD_Value);
}

bool Load_Player_File(const char* name, std::string& out)
{
    // Marked before the read, so the mark is made whether or not the file turns out to be usable.
    G.Info.Mark_File_Read(name);
    return Read_Save_File(g_Get_File_Path(name), out);
}

bool Load_Player_File(const char* name, std::string& out, size_t need)
{
    G.Info.Mark_File_Read(name);
    return Read_Save_File(g_Get_File_Path(name), out, need);
}

bool Player_File_Cut_Short(const char* name, const std::string& data, size_t need)
{
    return Save_File_Cut_Short(g_Get_File_Path(name), data, need);
}

bool Save_Player_File(const char* name, const Byte_Writer& w)
{
    // Player files are written through G.Info, not directly with Write_Save_File as the small
    // files above are.
    return G.Info.Write_Player_File(name, w.Bytes());
}

std::string Edit_File_Tool_Path()
{
    return g_Get_Storage_Path("/KZQ_Tool/KZQ_Edit.txt");
}

void _G::Load_Edit()
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string path = files->fullPathForFilename("KZQ_Edit.txt");
    std::string data;
    if (!path.empty())
        data = files->getStringFromFile("KZQ_Edit.txt");
    // Empty data covers both a file that was not found and one with no content; the path tells the
    // log which. Edit is not touched in either case.
    if (data.empty()) {
        eng::log(eng::LogLevel::Error, "the settings file KZQ_Edit.txt %s; the tuning defaults stay",
                 path.empty() ? "is not in the content" : "is empty");
        return;
    }
    Edit_File_Read_Game(data.data(), static_cast<long>(data.size()), Edit, "KZQ_Edit.txt");
}
