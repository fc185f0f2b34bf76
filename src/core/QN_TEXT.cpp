/*
 * Keeps one language's texts in a block of fixed-size buffers indexed by id. Set_Country reads the
 * file and passes its bytes to Load_Data, which walks the lines, splits each at its tabs and gives
 * the chosen column to Store_Text; Get_Text then returns a pointer into the block. Loading
 * overwrites just the ids it meets, so texts from an earlier load remain wherever a row is absent
 * or too short.
 */
#include "core/QN_TEXT.h"

#include "core/_G.h"
#include "core/data/Table_Reader.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/MessageBox.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Splits at TAB; runs of TABs count as one separator, as the tables are written.
std::vector<const char*> Split_Tabs(char* line)
{
    // The fields point into line, where strtok_r has put terminators, so they are valid only until
    // that buffer is filled again.
    std::vector<const char*> fields;
    char* save = nullptr;
    for (char* tok = strtok_r(line, "\t", &save); tok != nullptr; tok = strtok_r(nullptr, "\t", &save))
        fields.push_back(tok);
    return fields;
}

} // namespace

Text_Table::Text_Table(int count, const char* file_name)
    : Count(count), File_Name(file_name), Texts(new char[count][Text_Size])
{
    // Zero filling makes an id that was never loaded read as an empty text.
    std::memset(Texts, 0, sizeof(char) * Text_Size * static_cast<size_t>(count));
}

Text_Table::~Text_Table()
{
    delete[] Texts;
}

void Text_Table::Set_Country(unsigned char language)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(File_Name);
    std::string data;
    if (!path.empty())
        data = files->getStringFromFile(File_Name);
    if (data.empty()) {
        eng::log(eng::LogLevel::Error, "text table %s %s; the texts stay as they were", File_Name,
                 path.empty() ? "is not in the content" : "is empty");
        eng::MessageBox(path, "파일 없다");
        return;
    }
    Load_Data(data.data(), static_cast<long>(data.size()), language, File_Name);
}

bool Text_Table::Load_Data(const char* data, long size, unsigned char language, const char* file)
{
    std::vector<char> line(Line_Size);
    long pos = 0;
    Table_Note note(file);
    const size_t text_size = size > 0 ? static_cast<size_t>(size) : 0;

    g_Get_Line(data, size, pos, line.data(), Line_Size);
    std::vector<const char*> head = Split_Tabs(line.data());
    note.Columns(1, static_cast<int>(head.size()), 2);
    if (head.size() > 1)
        note.Number(1, 1, head[1]);
    // atoi yields 0 for a count that is not a number, so such a header is refused like a real 0.
    int rows = head.size() > 1 ? std::atoi(head[1]) : 0;
    if (rows == 0) {
        note.No_Row(data, text_size);
        eng::MessageBox("텍스트 정보 (txt) 총 수가 0 에러입니다", "텍스트 파일 정보 오류");
        return false;
    }
    g_Get_Line(data, size, pos, line.data(), Line_Size);

    int line_no = 2;
    int read = 0;
    for (int r = 0; r < rows; ++r) {
        long before = pos;
        if (pos < size)
            g_Get_Line(data, size, pos, line.data(), Line_Size);
        if (pos == before) {
            // the end of the text, or a lone CR: nothing more can be read
            if (read == 0)
                note.No_Row(data, text_size);
            else
                note.Cut_Short(line_no, read, rows);
            break;
        }
        ++line_no;
        ++read;
        std::vector<const char*> fields = Split_Tabs(line.data());
        // Column 0 holds the id, so language 0 is column 1 and its rows need at least two fields.
        size_t column = static_cast<size_t>(language) + 1;
        // no cell for this language: the old text stays
        if (!note.Columns(line_no, static_cast<int>(fields.size()), static_cast<int>(column) + 1))
            continue;
        note.Number(line_no, 0, fields[0]);
        Store_Text(std::atoi(fields[0]), fields[column]);
    }
    return true;
}

char* Text_Table::Get_Text(int id)
{
    static char empty[1];
    if (id < 0 || id >= Count) {
        // Callers get a writable pointer, so the shared empty text is terminated again each time.
        empty[0] = '\0';
        return empty;
    }
    return Texts[id];
}

void Text_Table::Store_Text(int id, const char* text)
{
    if (id < 0 || id >= Count)
        return;
    char* buf = Texts[id];
    std::memset(buf, 0, Text_Size);
    // At most 511 bytes are copied, which leaves the last zero from memset as the terminator.
    std::strncpy(buf, text, Text_Size - 1);

    // A backslash and the character after it become a space and a line break.
    size_t len = std::strlen(buf);
    for (size_t i = 0; i < len; ++i) {
        if (buf[i] != '\\')
            continue;
        buf[i] = ' ';
        // A backslash at the very end has no character to replace, so the line break is appended
        // and len grows by one. The bound keeps index 511 as the terminator.
        if (i + 1 < static_cast<size_t>(Text_Size - 1)) {
            buf[i + 1] = '\n';
            if (i + 1 >= len)
                len = i + 2;
        }
        ++i;
    }
}
