#include "core/data/Table_Reader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>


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

bool Table_Reader::Next_Line()
{
    long before = m_Pos;
    g_Get_Line(m_Data, static_cast<long>(m_Size), m_Pos, m_Line, LINE_SIZE);
    Split();
    return m_Pos != before;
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

bool Table_Reader::Field_Is(int i, const char* text) const
{
    return std::strcmp(Field(i), text) == 0;
}

void Table_Reader::Copy(int i, char* out, size_t out_size) const
{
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
