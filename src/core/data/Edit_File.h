#pragma once

#include "core/Edit_Info.h"

#include <array>
#include <string>
#include <vector>

// KZQ_Edit.txt: version line, description line, then six sections, each a count line
// and that many value lines. A line's value is its first TAB-separated field.
//
// Two readers meet in it on purpose: the game's honours each count line; the settings
// editor's follows its own page lengths.

constexpr int Edit_File_Version = 20170530;
constexpr int Edit_File_Version_Old = 20170000; // no section 5
constexpr int Edit_File_Pages = 6;
constexpr int Edit_File_Page_Lines = 64;
constexpr long Edit_File_Line_Size = 4096;

struct Edit_File_Line
{
    int Value = 0;
    std::string Text; // used on page 5 and on line 0 of page 2
};

// One editor page: as many lines as the page holds (at most 64).
struct Edit_File_Page
{
    std::vector<Edit_File_Line> Lines;
};

using Edit_File_Book = std::array<Edit_File_Page, Edit_File_Pages>;

// Shared by both readers: reads one line into a zeroed 4096-byte buffer and returns
// its first TAB field.
std::string Edit_File_Next_Field(const char* data, long size, long& pos);
// Leading-integer parse: blanks skipped, optional sign, digits up to the first other
// character; no digits reads 0, out of range is clamped.
int Edit_File_Int(const char* text);

// The game's reader. With a file name, a file that holds no section (the hint
// when its lines end in LF only), a section cut short and a value that is not a
// number are said in the log by file and line.
void Edit_File_Read_Game(const char* data, long size, Edit_Info& edit, const char* file = nullptr);

// The editor's reader: fills the lines each page already holds, whatever the counts say.
void Edit_File_Read_Editor(const char* data, long size, Edit_File_Book& book);

// The pages the editor writes for a tuning block (85 lines in all).
Edit_File_Book Edit_File_Book_From(const Edit_Info& edit, int player_gold, const int player_items[7]);
// The file bytes for a book: UTF-8, CR LF, no TAB.
std::string Edit_File_Build(const Edit_File_Book& book);
// False when the file could not be written (the folder is not created here).
bool Edit_File_Write(const std::string& path, const Edit_File_Book& book);
