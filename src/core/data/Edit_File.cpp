/*
 * Reads the tuning text into an Edit_Info or an editor book, and builds the text again from a
 * book. Both readers take the text line by line through Edit_File_Next_Field, which carries the
 * position in pos, and turn fields into numbers with Edit_File_Int. Game_Field alone ties a
 * section and line to a tuning field; the game's reader and Edit_File_Book_From both go through
 * it, so reading and writing keep the same line order. To write a file, a book is made first, then
 * turned into text and saved.
 */
#include "core/data/Edit_File.h"
#include "core/data/Table_Reader.h"

#include "core/Save_Bytes.h"

#include "platform/files/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Field of the tuning block fed by value line j of section s; null for a line that
// feeds nothing (section 2 line 0 is the review list, handled apart).
int32_t* Game_Field(Edit_Info& e, int s, int j)
{
    // The local arrays only hold addresses of members of e, so the pointer returned stays good as
    // long as e does.
    switch (s) {
    case 1: {
        int32_t* head[8] = {&e.Continue_Gold,     &e.Continue_Moves,  &e.Heart_Charge_Gold, &e.Heart_Max,
                            &e.Heart_Charge_Time, &e.Key_Charge_Gold, &e.Key_Max,           &e.Box_Open_Star};
        if (j >= 0 && j < 8)
            return head[j];
        if (j >= 9 && j <= 15)
            return &e.Item_Price[j - 9];
        int32_t* mid[7] = {&e.Item_Buy_Count,        &e.Score_Block, &e.Score_Make_Rocket, &e.Score_Make_Bomb,
                           &e.Score_Make_Color_Bomb, &e.Score_Move,  &e.Score_Combo};
        if (j >= 16 && j <= 22)
            return mid[j - 16];
        if (j >= 23 && j <= 28)
            return &e.Part_Price[j - 23];
        if (j >= 29 && j <= 34)
            return &e.Part_Resell[j - 29];
        return nullptr;
    }
    case 2: {
        int32_t* open[4] = {&e.Open_Dress_Room, &e.Open_Hidden_Area, &e.Open_Package, &e.Open_Ranking};
        if (j >= 1 && j <= 4)
            return open[j - 1];
        return nullptr;
    }
    case 3: {
        if (j == 0)
            return &e.Daily_Bonus_Use;
        if (j >= 1 && j <= 14)
            return (j % 2 == 1) ? &e.Daily_Bonus_Kind[(j - 1) / 2] : &e.Daily_Bonus_Value[(j - 2) / 2];
        int32_t* tail[6] = {&e.Full_AD_Stage,   &e.AD_Touch_Gold,    &e.Review_Show_Stage,
                            &e.Hard_Mode_Stage, &e.Own_Banner_Stage, &e.Treasure_Box_Open};
        if (j >= 15 && j <= 20)
            return tail[j - 15];
        return nullptr;
    }
    case 4:
        if (j == 0)
            return &e.Start_Gold;
        if (j >= 1 && j <= 7)
            return &e.Start_Item[j - 1];
        return nullptr;
    // Section 0, where the book keeps the player's gold and items, ends up here: its lines are
    // read but change no tuning field.
    default: return nullptr;
    }
}

// Takes up to three numbers divided by commas. "10,20" sets the first two and leaves the third;
// "10," sets the second to 0, since an empty piece still counts as a number.
void Read_Review_List(const std::string& field, Edit_Info& e)
{
    std::string text = field.substr(0, 611);
    size_t start = 0;
    for (int k = 0; k < 3 && start <= text.size(); ++k) {
        size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        e.Review_Stage[k] = Edit_File_Int(piece.c_str());
        if (comma == std::string::npos)
            break; // fewer than three numbers: the rest keep their values
        start = comma + 1;
    }
}

// One value per line: a line break or TAB inside a text would shift every later line.
void Put_Line(std::string& out, const std::string& text)
{
    // Each break or TAB becomes one blank, so the text keeps its length and stays on its line.
    for (char c : text)
        out += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    out += "\r\n";
}

} // namespace

std::string Edit_File_Next_Field(const char* data, long size, long& pos)
{
    char line[Edit_File_Line_Size];
    g_Get_Line(data, size, pos, line, Edit_File_Line_Size);
    // A line without a TAB is a single field and is returned whole.
    const char* tab = std::strchr(line, '\t');
    return tab ? std::string(line, static_cast<size_t>(tab - line)) : std::string(line);
}

int Edit_File_Int(const char* text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = (*p++ == '-');
    long long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        // Digits are added only until v passes INT_MAX + 1, so a long run of digits cannot
        // overflow v. The one extra step lets -2147483648 come through exactly, and the clamps
        // below catch the rest.
        if (v <= static_cast<long long>(INT_MAX) + 1)
            v = v * 10 + (*p - '0');
        ++p;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// Only fields whose line is present are overwritten, so edit should hold its default values before
// the call.
void Edit_File_Read_Game(const char* data, long size, Edit_Info& edit, const char* file)
{
    if (data == nullptr || size <= 0)
        return;
    Table_Note note(file);
    long pos = 0;
    int line_no = 0;
    // Every line goes through this lambda, which keeps line_no in step with pos for the log.
    auto next = [&]() {
        ++line_no;
        return Edit_File_Next_Field(data, size, pos);
    };
    std::string version_field = next();
    note.Number(line_no, 0, version_field.c_str());
    int version = Edit_File_Int(version_field.c_str());
    next();
    int sections = version == Edit_File_Version_Old ? 5 : 6;
    for (int s = 0; s < sections; ++s) {
        if (pos >= size) {
            // the file ended early: what was read stays
            if (s == 0)
                note.No_Row(data, static_cast<size_t>(size));
            else
                note.Say(line_no, "the file ends after section %d of %d", s, sections);
            return;
        }
        std::string count_field = next();
        note.Number(line_no, 0, count_field.c_str());
        int count = Edit_File_Int(count_field.c_str());
        // A count of 0 or less reads no line. A count above the known fields reads the extra lines
        // and drops them, which keeps the next section's count line in place.
        for (int j = 0; j < count; ++j) {
            long before = pos;
            std::string field = pos < size ? next() : std::string();
            if (pos == before) {
                // the end, or a lone CR: every later line would be empty
                note.Say(line_no, "section %d ends after %d of %d lines", s, j, count);
                return;
            }
            // These lines feed no tuning field but still have to be consumed.
            if (s == 5)
                continue;
            if (s == 2 && j == 0) {
                Read_Review_List(field, edit);
                continue;
            }
            if (int32_t* f = Game_Field(edit, s, j)) {
                note.Number(line_no, 0, field.c_str());
                *f = Edit_File_Int(field.c_str());
            }
        }
    }
}

// Only lines that are already in the book are filled, so the pages must be sized beforehand, as
// Edit_File_Book_From does.
void Edit_File_Read_Editor(const char* data, long size, Edit_File_Book& book)
{
    if (data == nullptr || size <= 0)
        return;
    long pos = 0;
    int version = Edit_File_Int(Edit_File_Next_Field(data, size, pos).c_str());
    Edit_File_Next_Field(data, size, pos);
    int pages = version == Edit_File_Version_Old ? 5 : 6;
    for (int p = 0; p < pages; ++p) {
        Edit_File_Next_Field(data, size, pos); // the count: the page knows its own length
        std::vector<Edit_File_Line>& lines = book[static_cast<size_t>(p)].Lines;
        size_t n = std::min<size_t>(lines.size(), Edit_File_Page_Lines);
        for (size_t j = 0; j < n; ++j) {
            std::string field = Edit_File_Next_Field(data, size, pos);
            if (p == 5)
                lines[j].Text = field;
            else
                lines[j].Value = Edit_File_Int(field.c_str());
        }
    }
}

Edit_File_Book Edit_File_Book_From(const Edit_Info& edit, int player_gold, const int player_items[7])
{
    // Game_Field hands out writable pointers, so it works on a copy of the const argument.
    Edit_Info e = edit;
    Edit_File_Book book;
    // These add up to 77 value lines; six count lines and the two head lines make the 85 of the
    // file.
    const int lengths[Edit_File_Pages] = {8, 35, 5, 21, 8, 0};
    for (int p = 0; p < Edit_File_Pages; ++p)
        book[static_cast<size_t>(p)].Lines.resize(static_cast<size_t>(lengths[p]));

    book[0].Lines[0].Value = player_gold;
    for (int k = 0; k < 7; ++k)
        book[0].Lines[static_cast<size_t>(k) + 1].Value = player_items ? player_items[k] : 0;
    for (int s = 1; s <= 4; ++s) {
        for (int j = 0; j < lengths[s]; ++j) {
            if (int32_t* f = Game_Field(e, s, j))
                book[static_cast<size_t>(s)].Lines[static_cast<size_t>(j)].Value = *f;
        }
    }
    // Three numbers of at most 11 characters, two commas and the end mark need 36 bytes.
    char review[64];
    std::snprintf(review, sizeof(review), "%d,%d,%d", e.Review_Stage[0], e.Review_Stage[1], e.Review_Stage[2]);
    book[2].Lines[0].Text = review;
    book[2].Lines[0].Value = e.Review_Stage[0];
    return book;
}

std::string Edit_File_Build(const Edit_File_Book& book)
{
    std::string out;
    Put_Line(out, std::to_string(Edit_File_Version));
    // Both readers skip this line, so its words have no effect on what is read.
    Put_Line(out, "설명");
    for (int p = 0; p < Edit_File_Pages; ++p) {
        const std::vector<Edit_File_Line>& lines = book[static_cast<size_t>(p)].Lines;
        // The count written is the number of lines that follow, which is what the game's reader
        // relies on.
        size_t n = std::min<size_t>(lines.size(), Edit_File_Page_Lines);
        Put_Line(out, std::to_string(n));
        for (size_t j = 0; j < n; ++j) {
            bool text = p == 5 || (p == 2 && j == 0);
            Put_Line(out, text ? lines[j].Text : std::to_string(lines[j].Value));
        }
    }
    return out;
}

bool Edit_File_Write(const std::string& path, const Edit_File_Book& book)
{
    return Write_Save_File(path, Edit_File_Build(book));
}
