#pragma once

#include <cstddef>

// A table of texts by id, one language at a time, read from a TAB-separated file:
// line 1 a label and the row count, line 2 headings, then id and one column per language.
class Text_Table
{
public:
    static constexpr int Text_Size = 512;
    static constexpr long Line_Size = 9024;

    Text_Table(int count, const char* file_name);
    virtual ~Text_Table();
    Text_Table(const Text_Table&) = delete;
    Text_Table& operator=(const Text_Table&) = delete;

    // Loads the column of language from the file found through the search paths.
    void Set_Country(unsigned char language);
    // Loads the column of language from file bytes; false when the row count is 0.
    // With a file name, a table that gives no row (the hint when its lines end
    // in LF only), a row short of the language's column and an id that is not
    // a number are said in the log by file and line.
    bool Load_Data(const char* data, long size, unsigned char language, const char* file = nullptr);
    // "" for an id outside the table.
    char* Get_Text(int id);
    void Init_Text() {}
    int Get_Count() const { return Count; }

private:
    void Store_Text(int id, const char* text);

    int Count;
    const char* File_Name;
    char (*Texts)[Text_Size];
};

class QN_TEXT : public Text_Table
{
public:
    static constexpr int Total = 600;
    QN_TEXT() : Text_Table(Total, "Text_Data.txt") {}
};

class AVATAR_TEXT : public Text_Table
{
public:
    static constexpr int Total = 299;
    AVATAR_TEXT() : Text_Table(Total, "Text_Avatar.txt") {}
};
