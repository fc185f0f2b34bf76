#pragma once
// Walks a tab-separated content text (tables, stage maps) one line at a time.
// Lines go through the game's line rule into a 4096-byte buffer; a line is
// split at runs of TABs, so no field is ever empty.
#include <cstddef>
#include <cstdint>

class Table_Reader
{
public:
    static constexpr int LINE_SIZE = 4096;
    static constexpr int FIELD_MAX = 32;

    Table_Reader(const char* data, size_t size);

    // Takes the next line. False once the text is used up (nothing more was
    // consumed); the line is then empty, so callers may keep reading safely.
    bool Next_Line();
    // Takes n lines and keeps none of them.
    void Skip_Lines(int n);

    int Field_Count() const { return m_Field_Count; }
    // Field i of the current line, "" when the line has fewer fields.
    const char* Field(int i) const;
    // Leading decimal integer of field i; 0 when absent or not a number.
    // Values beyond 32 bits are clamped rather than wrapped.
    int32_t Int(int i) const;
    bool Field_Is(int i, const char* text) const;
    // Copies field i whole into a fixed buffer, cut to fit.
    void Copy(int i, char* out, size_t out_size) const;

private:
    void Split();

    const char* m_Data;
    size_t m_Size;
    long m_Pos = 0;
    char m_Line[LINE_SIZE];
    const char* m_Field[FIELD_MAX];
    int m_Field_Count = 0;
};

// Copies the line at position into line (cut to line_size - 1, zero-filled) and
// moves position past its CR LF. A lone CR is never passed, so every later line
// is empty; a text without CR LF ends at the end of the buffer.
void g_Get_Line(const char* buffer, long size, long& position, char* line, long line_size);

// Leading decimal integer of a text, as the content files write numbers.
int32_t Table_Int(const char* text);
