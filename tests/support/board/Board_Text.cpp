/*
 * Converts one area between three forms: text, the Area_Text struct, and the grids and masks of a
 * map record. Parsing splits the text into lines and tokens and hands each token to Parse_Cell;
 * formatting goes the other way through Format_Cell. Area_Text_To_Map and Area_Text_From_Map do
 * the same for records, with Main_Code folding kind and special into one byte. The number offsets
 * in these pairs mirror each other, so a change to one side must be made on the other.
 */
#include "Board_Text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <vector>

#include "core/data/Map_Info.h"

namespace {

// The position gives the kind: 'r' is 1 and 'p' is 6. Format_Cell indexes it with kind - 1, so the
// order is fixed.
const char kColours[] = "roygbp";

// Leaves i at the first character that is not a digit, so the caller can go on from there: in
// "m3|" it reads 3 and stops at the '|'. Fails without a digit or above 255.
bool Read_Number(const std::string& t, size_t& i, int& v)
{
    size_t start = i;
    v = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        v = v * 10 + (t[i++] - '0');
    return i > start && v <= 255;
}

bool Parse_Cell(const std::string& t, Cell_Text& c)
{
    // Starting from a cleared cell makes "." come out with Use false and every code zero.
    c = Cell_Text();
    if (t == ".")
        return true;
    c.Use = true;
    size_t i = 0;
    int v = 0;
    char k = t[i++];
    // strchr also matches the terminator, so a null character gives a non-null pointer; the
    // *colour test below rules that out.
    const char* colour = std::strchr(kColours, k);
    if (k == '_')
        c.Kind = 0;
    else if (colour && *colour)
        c.Kind = static_cast<uint8_t>(colour - kColours + 1);
    else if (k == 'w')
        c.Kind = 80;
    else if (k == 'h')
        c.Kind = 30;
    else if (k == 'c')
        c.Kind = 100;
    else if (k == 'x')
        c.Kind = 220;
    else if (k == 'z')
        c.Kind = 230;
    else if (k == 'm' || k == 'k' || k == 's' || k == 'j' || k == 'v' || k == 'n') {
        if (!Read_Number(t, i, v))
            return false;
        // Each letter adds its number to the base of its code range: "m3" is 12, "k2" is 91, "s1"
        // is 140.
        if (k == 'm')
            c.Kind = static_cast<uint8_t>(9 + v);
        else if (k == 'k')
            c.Kind = static_cast<uint8_t>(89 + v);
        else if (k == 's')
            c.Kind = static_cast<uint8_t>(139 + v);
        else if (k == 'j')
            c.Kind = static_cast<uint8_t>(100 + v);
        else if (k == 'v')
            c.Kind = v == 3 ? 146 : 145;
        else
            c.Kind = static_cast<uint8_t>(v);
    } else if (k == 't') {
        if (i + 1 >= t.size() + 1 || i + 2 > t.size() || !std::isdigit(static_cast<unsigned char>(t[i])) ||
            !std::isdigit(static_cast<unsigned char>(t[i + 1])))
            return false;
        int col = t[i] - '0', unit = t[i + 1] - '0';
        if (col < 1 || col > 6)
            return false;
        // Ten codes for each colour: "t23" is 150 + 10 + 3 = 163. Colours 1 to 6 with units 0 to 9
        // fill 150 to 209, the range Format_Cell reads back.
        c.Kind = static_cast<uint8_t>(150 + (col - 1) * 10 + unit);
        i += 2;
    } else
        return false;
    // The marks may come in any sequence, and a later one of the same sort replaces the earlier.
    // An unknown character rejects the whole token.
    while (i < t.size()) {
        char s = t[i++];
        switch (s) {
        case '|': c.Special = 1; break;
        case '-': c.Special = 2; break;
        case '*': c.Special = 3; break;
        case '@': c.Special = 5; break;
        case '!':
            if (!Read_Number(t, i, v) || v > 9)
                return false;
            c.Special = static_cast<uint8_t>(v);
            break;
        case '~': c.Cover = 95; break;
        case '&': c.Cover = 120; break;
        case '#':
            if (!Read_Number(t, i, v) || v < 1 || v > 10)
                return false;
            // "#3" becomes 112; the check above keeps boxes within 110 to 119.
            c.Cover = static_cast<uint8_t>(109 + v);
            break;
        case '=':
            if (!Read_Number(t, i, v) || v < 1 || v > 3)
                return false;
            c.Layer = static_cast<uint8_t>(19 + v);
            break;
        case '^': c.Layer = 40; break;
        case '$': c.Layer = 130; break;
        case ':': c.Layer = LAYER_GOLD_ROAD_PLAIN; break;
        default: return false;
        }
    }
    return true;
}

} // namespace

bool Area_Text::operator==(const Area_Text& o) const
{
    for (int i = 0; i < 81; ++i)
        if (!(Cell[i] == o.Cell[i]))
            return false;
    return true;
}

// Blank lines are skipped, so a fixture may begin with a newline. The cells are parsed into a
// local area and copied to out only when all of them are good, so a failure leaves out as it was.
bool Parse_Area_Text(const std::string& text, Area_Text& out, std::string* error)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::vector<std::string> tokens;
        std::string tok;
        while (ls >> tok)
            tokens.push_back(tok);
        if (!tokens.empty())
            lines.push_back(tokens);
    }
    if (lines.size() != 9) {
        if (error)
            *error = "expected 9 lines, got " + std::to_string(lines.size());
        return false;
    }
    Area_Text a;
    for (int k = 0; k < 9; ++k) {
        if (lines[k].size() != 9) {
            if (error)
                *error = "line " + std::to_string(k + 1) + " has " + std::to_string(lines[k].size()) + " tokens";
            return false;
        }
        // Text runs from the top down, so line k fills col 8 - k: the first line is col 8, the
        // last col 0.
        for (int row = 0; row < 9; ++row)
            if (!Parse_Cell(lines[k][row], a.At(8 - k, row))) {
                if (error)
                    *error = "bad token '" + lines[k][row] + "' on line " + std::to_string(k + 1);
                return false;
            }
    }
    out = a;
    return true;
}

// EXPECT_TRUE does not stop the test: after a bad fixture the caller gets an area with no cell in
// play.
Area_Text Area_From_Text(const std::string& text)
{
    Area_Text a;
    std::string error;
    EXPECT_TRUE(Parse_Area_Text(text, a, &error)) << error;
    return a;
}

// Undoes Parse_Cell. A kind without a letter of its own is written as "n" and its number, and a
// special without a mark as "!" and its number; cover and layer codes without a mark are left out.
std::string Format_Cell(const Cell_Text& c)
{
    if (!c.Use)
        return ".";
    std::string s;
    int k = c.Kind;
    if (k == 0)
        s = "_";
    else if (k <= 6)
        s = kColours[k - 1];
    else if (k == 80)
        s = "w";
    else if (k == 30)
        s = "h";
    else if (k == 100)
        s = "c";
    else if (k == 220)
        s = "x";
    else if (k == 230)
        s = "z";
    else if (k >= 10 && k <= 19)
        s = "m" + std::to_string(k - 9);
    else if (k >= 90 && k <= 94)
        s = "k" + std::to_string(k - 89);
    else if (k >= 140 && k <= 142)
        s = "s" + std::to_string(k - 139);
    else if (k >= 101 && k <= 109)
        s = "j" + std::to_string(k - 100);
    else if (k == 145)
        s = "v1";
    else if (k == 146)
        s = "v3";
    else if (k >= 150 && k <= 209)
        s = "t" + std::to_string((k - 150) / 10 + 1) + std::to_string(k % 10);
    else
        s = "n" + std::to_string(k);
    switch (c.Special) {
    case 0: break;
    case 1: s += "|"; break;
    case 2: s += "-"; break;
    case 3: s += "*"; break;
    case 5: s += "@"; break;
    default: s += "!" + std::to_string(c.Special); break;
    }
    if (c.Cover == 95)
        s += "~";
    else if (c.Cover == 120)
        s += "&";
    else if (c.Cover >= 110 && c.Cover <= 119)
        s += "#" + std::to_string(c.Cover - 109);
    if (c.Layer >= 20 && c.Layer <= 22)
        s += "=" + std::to_string(c.Layer - 19);
    else if (c.Layer == 40)
        s += "^";
    else if (c.Layer == 130)
        s += "$";
    else if (c.Layer == LAYER_GOLD_ROAD_PLAIN)
        s += ":";
    return s;
}

std::string Format_Area_Text(const Area_Text& a)
{
    std::string out;
    for (int col = 8; col >= 0; --col) {
        std::string line;
        for (int row = 0; row < 9; ++row) {
            std::string t = Format_Cell(a.At(col, row));
            // Pads every token but the last to at least five characters, and longer ones by one
            // blank, so neighbours never run together.
            if (row < 8)
                t.resize(t.size() < 5 ? 5 : t.size() + 1, ' ');
            line += t;
        }
        out += line + "\n";
    }
    return out;
}

// A colour and its special share one code: a blue bomb, kind 5 with special 3, is 69 + 5 = 74. A
// colour bomb is 80 whatever its colour, so the colour does not come back from a record. Other
// kinds are returned without their special.
uint8_t Main_Code(const Cell_Text& c)
{
    if (c.Kind >= 1 && c.Kind <= 6) {
        switch (c.Special) {
        case 1: return static_cast<uint8_t>(49 + c.Kind);
        case 2: return static_cast<uint8_t>(59 + c.Kind);
        case 3: return static_cast<uint8_t>(69 + c.Kind);
        case 5: return 80;
        default: break;
        }
    }
    return c.Kind;
}

void Area_Text_To_Map(const Area_Text& a, DATA_AREA_INFO& info)
{
    // The trailing () zeroes the new grids.
    info.Top_Grid.reset(new uint8_t[MAP_CELLS]());
    info.Bottom_Grid.reset(new uint8_t[MAP_CELLS]());
    std::vector<MAP_POINT> from, to;
    for (int col = 0; col < 9; ++col) {
        int row = 0;
        while (row < 9) {
            if (!a.At(col, row).Use) {
                ++row;
                continue;
            }
            // One mask covers one unbroken run in a col: with rows 0-2 and 5-8 in play, two masks
            // are made, 0 to 2 and 5 to 8.
            int start = row;
            while (row < 9 && a.At(col, row).Use)
                ++row;
            from.push_back({static_cast<uint8_t>(col), static_cast<uint8_t>(start)});
            to.push_back({static_cast<uint8_t>(col), static_cast<uint8_t>(row - 1)});
        }
    }
    for (int i = 0; i < 81; ++i) {
        const Cell_Text& c = a.Cell[i];
        info.Main_Grid[i] = Main_Code(c);
        info.Top_Grid[i] = c.Cover;
        // Plain gold road is known only to the board text, so the record gets 0 for it.
        info.Bottom_Grid[i] = c.Layer == LAYER_GOLD_ROAD_PLAIN ? 0 : c.Layer;
    }
    info.Mask_Total = static_cast<int32_t>(from.size());
    // The extra element means the arrays hold at least one point even when no cell is in play.
    info.Mask_From.reset(new MAP_POINT[from.size() + 1]);
    info.Mask_To.reset(new MAP_POINT[from.size() + 1]);
    for (size_t j = 0; j < from.size(); ++j) {
        info.Mask_From[j] = from[j];
        info.Mask_To[j] = to[j];
    }
}

// Masks are read first, as they alone decide which cells are in play; in a mask point y is the col
// and x the row.
Area_Text Area_Text_From_Map(const DATA_AREA_INFO& info)
{
    Area_Text a;
    for (int m = 0; m < info.Mask_Total; ++m)
        for (int col = info.Mask_From[m].y; col <= info.Mask_To[m].y; ++col)
            for (int row = info.Mask_From[m].x; row <= info.Mask_To[m].x; ++row)
                a.At(col, row).Use = true;
    for (int i = 0; i < 81; ++i) {
        Cell_Text& c = a.Cell[i];
        uint8_t code = info.Main_Grid[i];
        // Splits what Main_Code joined: 63 becomes kind 4 with special 2. Code 80 stays a kind, as
        // the token "w" gives it.
        if (code >= 50 && code <= 55) {
            c.Kind = static_cast<uint8_t>(code - 49);
            c.Special = 1;
        } else if (code >= 60 && code <= 65) {
            c.Kind = static_cast<uint8_t>(code - 59);
            c.Special = 2;
        } else if (code >= 70 && code <= 75) {
            c.Kind = static_cast<uint8_t>(code - 69);
            c.Special = 3;
        } else
            c.Kind = code;
        // Top codes from 240 up are not taken as covers; the cell keeps cover 0.
        if (info.Top_Grid && info.Top_Grid[i] < 240)
            c.Cover = info.Top_Grid[i];
        if (info.Bottom_Grid)
            c.Layer = info.Bottom_Grid[i];
        // Whatever the grids hold outside the masks is dropped, so such a cell equals a parsed
        // ".".
        if (!c.Use)
            c = Cell_Text();
    }
    return a;
}
