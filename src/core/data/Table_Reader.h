#pragma once
// Walks a tab-separated content text (tables, stage maps) one line at a time.
// Lines go through the game's line rule into a 4096-byte buffer; a line is
// split at runs of TABs, so no field is ever empty.
#include <cstddef>
#include <cstdint>

// Says what is wrong with a content table, one log line each, naming its file
// and line. After a few lines it says that more follow and keeps quiet; a note
// without a file name says nothing (a table that was never read).
class Table_Note
{
public:
    static constexpr int SAY_MAX = 5;

    explicit Table_Note(const char* file) : m_File(file) {}

    void Say(int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // A row of fewer columns than its layout: false, and said.
    bool Columns(int line, int have, int due);
    // A field that should hold a number and does not start with one: said.
    void Number(int line, int column, const char* text);
    // The table gave no row; a text with LF line ends only gets the hint.
    void No_Row(const char* data, size_t size);
    // Fewer rows than the count line announced.
    void Cut_Short(int line, int rows, int due);
    int Faults() const { return m_Faults; }

private:
    const char* m_File;
    int m_Faults = 0;
};

// Whether a field starts with a decimal integer, as the tables write numbers
// (blanks, then an optional sign, then a digit).
bool Table_Is_Number(const char* text);
// Whether a text breaks lines with LF alone, never CR LF.
bool Table_LF_Only(const char* data, size_t size);

class Table_Reader
{
public:
    static constexpr int LINE_SIZE = 4096;
    static constexpr int FIELD_MAX = 32;

    Table_Reader(const char* data, size_t size);
    // The same, saying faults under the file's name (none when data is null:
    // the file was not read, and that is said where it was read).
    Table_Reader(const char* data, size_t size, const char* file);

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

    // The checked forms: a row short of its columns, and a field present that
    // is not a number, are said with the file's name and this line's number.
    bool Has_Columns(int n) { return m_Note.Columns(m_Line_No, m_Field_Count, n); }
    int32_t Number(int i);
    // The line taken last, counted from 1.
    int Line_No() const { return m_Line_No; }
    Table_Note& Note() { return m_Note; }
    void No_Row() { m_Note.No_Row(m_Data, m_Size); }

private:
    void Split();

    const char* m_Data;
    size_t m_Size;
    long m_Pos = 0;
    char m_Line[LINE_SIZE];
    const char* m_Field[FIELD_MAX];
    int m_Field_Count = 0;
    int m_Line_No = 0;
    Table_Note m_Note{nullptr};
};

// Copies the line at position into line (cut to line_size - 1, zero-filled) and
// moves position past its CR LF. A lone CR is never passed, so every later line
// is empty; a text without CR LF ends at the end of the buffer.
void g_Get_Line(const char* buffer, long size, long& position, char* line, long line_size);

// Leading decimal integer of a text, as the content files write numbers.
int32_t Table_Int(const char* text);
