/*
 * Cuts a content text held in memory into lines and TAB-split fields, and logs what is wrong with
 * it. Next_Line has g_Get_Line copy one line into m_Line and move m_Pos, then Split writes
 * terminators into that copy and points m_Field at the pieces. A pointer from Field therefore
 * holds only until the next line is taken. The source text and the file name are kept as bare
 * pointers, so both must outlive the reader.
 */
#include "core/data/Table_Reader.h"

#include "platform/base/Log.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Without a file name nothing is even counted, so Faults stays 0. With one, faults 1 to 5 are
// logged in full, the sixth logs the closing notice, and later ones only raise the count.
void Table_Note::Say(int line, const char* format, ...)
{
    if (!m_File)
        return;
    ++m_Faults;
    if (m_Faults > SAY_MAX + 1)
        return;
    if (m_Faults == SAY_MAX + 1) {
        eng::log(eng::LogLevel::Error, "%s line %d: more faults follow, not said", m_File, line);
        return;
    }
    char what[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(what, sizeof(what), format, args);
    va_end(args);
    if (line > 0)
        eng::log(eng::LogLevel::Error, "%s line %d: %s", m_File, line, what);
    else
        eng::log(eng::LogLevel::Error, "%s %s", m_File, what);
}

bool Table_Note::Columns(int line, int have, int due)
{
    if (have >= due)
        return true;
    Say(line, "%d of %d columns", have, due);
    return false;
}

void Table_Note::Number(int line, int column, const char* text)
{
    // An absent or empty field passes unsaid. Columns are counted from 1 in the message, so field
    // 0 is reported as column 1.
    if (text && text[0] && !Table_Is_Number(text))
        Say(line, "column %d \"%.40s\" is not a number", column + 1, text);
}

void Table_Note::No_Row(const char* data, size_t size)
{
    if (size == 0)
        Say(0, "is empty; it yields no row");
    else if (Table_LF_Only(data, size))
        Say(0, "yields no row: its lines end in LF only, and CR LF is due");
    else
        Say(0, "yields no row");
}

void Table_Note::Cut_Short(int line, int rows, int due)
{
    Say(line, "the table ends after %d of %d rows", rows, due);
}

bool Table_Is_Number(const char* text)
{
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    // Only the first digit is checked, so "12abc" passes. The cast is needed because isdigit is
    // undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(*p)) != 0;
}

bool Table_LF_Only(const char* data, size_t size)
{
    if (!data)
        return false;
    const char* end = data + size;
    bool lf = false;
    for (const char* p = data; p < end; ++p) {
        if (*p == '\r')
            return false;
        if (*p == '\n')
            lf = true;
    }
    return lf;
}


// strtoll itself stops at the 64-bit limits, so longer digit runs clamp too: "3000000000" gives
// 2147483647.
int32_t Table_Int(const char* text)
{
    errno = 0;
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

Table_Reader::Table_Reader(const char* data, size_t size) : m_Data(data ? data : ""), m_Size(data ? size : 0)
{
    m_Line[0] = 0;
}

Table_Reader::Table_Reader(const char* data, size_t size, const char* file) : Table_Reader(data, size)
{
    m_Note = Table_Note(data ? file : nullptr);
}

bool Table_Reader::Next_Line()
{
    // Progress is judged by position, not content: a blank line moves past its CR LF and counts,
    // while the end of the text or a lone CR moves nothing and gives false.
    long before = m_Pos;
    g_Get_Line(m_Data, static_cast<long>(m_Size), m_Pos, m_Line, LINE_SIZE);
    Split();
    if (m_Pos == before)
        return false;
    ++m_Line_No;
    return true;
}

void Table_Reader::Skip_Lines(int n)
{
    for (int i = 0; i < n; ++i)
        if (!Next_Line())
            return;
}

void Table_Reader::Split()
{
    m_Field_Count = 0;
    char* p = m_Line;
    while (*p) {
        while (*p == '\t')
            *p++ = 0;
        if (!*p)
            break;
        // Fields past the 32nd are dropped, so m_Field_Count never exceeds FIELD_MAX. "a", two
        // TABs and "b" make two fields, not three.
        if (m_Field_Count < FIELD_MAX)
            m_Field[m_Field_Count++] = p;
        while (*p && *p != '\t')
            ++p;
    }
}

const char* Table_Reader::Field(int i) const
{
    if (i < 0 || i >= m_Field_Count)
        return "";
    return m_Field[i];
}

int32_t Table_Reader::Int(int i) const
{
    return Table_Int(Field(i));
}

int32_t Table_Reader::Number(int i)
{
    // The fault is only logged; "abc" still yields 0.
    m_Note.Number(m_Line_No, i, Field(i));
    return Int(i);
}

bool Table_Reader::Field_Is(int i, const char* text) const
{
    return std::strcmp(Field(i), text) == 0;
}

void Table_Reader::Copy(int i, char* out, size_t out_size) const
{
    // Needed before out_size - 1, which would wrap round for 0.
    if (out_size == 0)
        return;
    const char* f = Field(i);
    size_t n = std::strlen(f);
    if (n > out_size - 1)
        n = out_size - 1;
    std::memcpy(out, f, n);
    out[n] = 0;
}

void g_Get_Line(const char* buffer, long size, long& position, char* line, long line_size)
{
    if (line == nullptr || line_size <= 0)
        return;
    std::memset(line, 0, static_cast<size_t>(line_size));
    if (buffer == nullptr || position < 0)
        return;
    long n = 0;
    while (position < size) {
        // From position 0, "ab", CR LF, "cd" gives "ab" and position 4. An LF without a CR before
        // it is copied as an ordinary character.
        char c = buffer[position];
        if (c == '\r') {
            if (position + 1 < size && buffer[position + 1] == '\n')
                position += 2;
            // a lone CR stays where it is, so every later line is empty
            return;
        }
        // a line longer than the buffer is cut; the rest of it is skipped
        if (n < line_size - 1)
            line[n++] = c;
        ++position;
    }
}
