/*
 * Turns the text of an asset manifest into Entry records that the drawing and writing code can use
 * without parsing anything again. readManifest goes line by line: tokenize splits a line into
 * words, the first word picks how the others are parsed, and expand turns a braced name into
 * several names, each given a copy of the one parsed entry. The current sheet carries over from
 * line to line, so a sheet line has to come before its frames. The first bad line ends the read
 * with false, and entries appended before it stay in out.
 */
#include "Manifest.h"

#include <cstdlib>
#include <sstream>

namespace artgen {

namespace {

// words and quoted grow together, so an index means the same word in both. A bare word holds at
// least one character, which parseLook counts on when it reads w[i][0]; a quoted word can be
// empty.
bool tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error)
{
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // At the start of a word, # before a hex digit begins a colour and otherwise a comment:
        // "#ff0000" is kept, "# note" ends the line.
        if (c == '#' && (i + 1 >= line.size() || !std::isxdigit(static_cast<unsigned char>(line[i + 1]))))
            break;
        std::string w;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash takes the next character as it is, so \" puts a quote into a caption
                // without closing it.
                if (d == '\\' && i < line.size())
                    w += line[i++];
                else if (d == '"') {
                    closed = true;
                    break;
                } else
                    w += d;
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
            words.push_back(w);
            quoted.push_back(true);
            continue;
        }
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            // key="a b": the quoted value may hold spaces
            if (line[i] == '"' && !w.empty() && w.back() == '=') {
                // No escapes here: the value ends at the next quote, and the word then goes on to
                // the next blank.
                size_t close = line.find('"', i + 1);
                if (close == std::string::npos) {
                    error = "unclosed quote";
                    return false;
                }
                w += line.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            w += line[i++];
        }
        words.push_back(w);
        quoted.push_back(false);
    }
    return true;
}

// Reads "64x32". A missing number parses as 0 and fails the range test, as does one too large for
// long, which strtol clamps. w and h are set on success alone.
bool parseSize(const std::string& s, int& w, int& h)
{
    size_t x = s.find('x');
    if (x == std::string::npos)
        return false;
    char* end = nullptr;
    long a = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x)
        return false;
    long b = std::strtol(s.c_str() + x + 1, &end, 10);
    if (*end != '\0')
        return false;
    if (a <= 0 || b <= 0 || a > 4096 || b > 4096)
        return false;
    w = int(a);
    h = int(b);
    return true;
}

bool parseFloat(const std::string& s, float& out)
{
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // Written as !(v >= 0.0) so that NaN, for which each comparison is false, is refused along
    // with negative numbers.
    if (s.empty() || *end != '\0' || !(v >= 0.0) || v > 100000.0)
        return false;
    out = float(v);
    return true;
}

// Shape, colours, mark= and caption, in any order after the size.
bool parseLook(const std::vector<std::string>& w, const std::vector<bool>& q, size_t from, Entry& e, std::string& error)
{
    // The first colour goes to colour and later ones to colour2, so a third replaces the second. A
    // second shape name is not accepted and ends as an unknown word.
    int colours = 0;
    bool shape = false;
    for (size_t i = from; i < w.size(); ++i) {
        // Tested first, so that a quoted caption such as "#1" or "a=b" is not taken for a colour
        // or an option.
        if (q[i]) {
            e.look.caption = w[i];
        } else if (w[i][0] == '#') {
            Rgba c;
            if (!parseColour(w[i], c)) {
                error = "bad colour " + w[i];
                return false;
            }
            (colours++ == 0 ? e.look.colour : e.look.colour2) = c;
        } else if (w[i].find('=') != std::string::npos) {
            size_t eq = w[i].find('=');
            e.options[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        } else if (!shape && knownShape(w[i])) {
            e.look.shape = w[i];
            shape = true;
        } else {
            error = "unknown word " + w[i];
            return false;
        }
    }
    if (e.options.count("mark")) {
        e.look.mark = e.options["mark"];
        if (!knownMark(e.look.mark)) {
            error = "unknown mark " + e.look.mark;
            return false;
        }
    }
    if (e.options.count("window")) {
        // splitList drops empty words, so "0,,1,1" has three parts and is refused. The edges must
        // also leave some area: left below right, bottom below top.
        std::vector<std::string> f = splitList(e.options["window"]);
        bool ok = f.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i)
            ok = parseFloat(f[i], e.look.window[i]) && e.look.window[i] <= 1.f;
        if (!ok || e.look.window[0] >= e.look.window[2] || e.look.window[1] >= e.look.window[3]) {
            error = "window= needs left,bottom,right,top from 0 to 1";
            return false;
        }
    }
    if (e.options.count("caption")) {
        e.look.place = e.options["caption"];
        if (e.look.place != "top" && e.look.place != "bottom") {
            error = "caption= is top or bottom, not " + e.look.place;
            return false;
        }
    }
    return true;
}

// "x_{01..12}.png" -> the names and their numbers as written.
bool expand(const std::string& name, std::vector<std::pair<std::string, std::string>>& out)
{
    size_t open = name.find('{');
    if (open == std::string::npos) {
        out.push_back({name, ""});
        return true;
    }
    // Both the closing brace and the dots are looked for after the opening one, and dots beyond
    // the brace belong to the rest of the name.
    size_t close = name.find('}', open);
    size_t dots = name.find("..", open);
    if (close == std::string::npos || dots == std::string::npos || dots > close)
        return false;
    std::string a = name.substr(open + 1, dots - open - 1), b = name.substr(dots + 2, close - dots - 2);
    if (a.empty() || b.empty())
        return false;
    int from = std::atoi(a.c_str()), to = std::atoi(b.c_str());
    // The ends are inclusive, so the largest range gives 1001 names.
    if (to < from || to - from > 1000)
        return false;
    for (int n = from; n <= to; ++n) {
        std::string num = std::to_string(n);
        // The first number's length sets the padding: {08..10} gives 08, 09, 10, while {8..10}
        // gives 8, 9, 10.
        while (num.size() < a.size())
            num = "0" + num;
        out.push_back({name.substr(0, open) + num + name.substr(close + 1), num});
    }
    return true;
}

// Names are later joined to an output directory, so one that could lead out of it or into a
// subdirectory is refused.
bool safeName(const std::string& n)
{
    return !n.empty() && n.find('/') == std::string::npos && n.find("..") == std::string::npos &&
           n.find('\\') == std::string::npos;
}

} // namespace

bool readManifest(const std::string& text, const std::string& source, std::vector<Entry>& out, std::string& error)
{
    std::stringstream in(text);
    std::string line, sheet;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<std::string> w;
        std::vector<bool> q;
        std::string err;
        auto fail = [&](const std::string& what) {
            error = source + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (!tokenize(line, w, q, err))
            return fail(err);
        if (w.empty())
            continue;
        const std::string& kind = w[0];
        if (kind == "sheet") {
            if (w.size() != 2 || !safeName(w[1]))
                return fail("sheet needs one name");
            sheet = w[1];
            continue;
        }
        if (w.size() < 3)
            return fail("too few words");
        Entry e;
        e.kind = kind;
        e.line = lineNo;
        e.sheet = sheet;
        if (kind == "frame" || kind == "picture" || kind == "charmap" || kind == "skeleton") {
            if (!parseSize(w[2], e.width, e.height))
                return fail("bad size " + w[2]);
            if (kind == "frame" && sheet.empty())
                return fail("frame before any sheet");
            if (!parseLook(w, q, 3, e, err))
                return fail(err);
            if (kind == "skeleton" && !e.options.count("anims"))
                return fail("a skeleton needs anims=");
        } else if (kind == "sound" || kind == "music") {
            // Exactly four words: kind, name, seconds, pitch. The length must be above 0 and at
            // most 60 seconds, which bounds the sample buffer made from it.
            if (w.size() != 4 || !parseFloat(w[2], e.seconds) || !parseFloat(w[3], e.hz) || e.seconds <= 0.f ||
                e.seconds > 60.f)
                return fail("sound needs seconds and a pitch");
        } else {
            return fail("unknown kind " + kind);
        }
        std::vector<std::pair<std::string, std::string>> names;
        if (!expand(w[1], names))
            return fail("bad range in " + w[1]);
        for (auto& n : names) {
            // Checked after expansion, because the ".." of a range would itself fail the test.
            if (!safeName(n.first))
                return fail("bad name " + n.first);
            Entry x = e;
            x.name = n.first;
            // Only the first "{}" and the first "{n}" are replaced. For a name without braces the
            // number is empty, so "{}" vanishes and "{n}" becomes 0.
            size_t at = x.look.caption.find("{}");
            if (at != std::string::npos)
                x.look.caption.replace(at, 2, n.second);
            at = x.look.caption.find("{n}");
            if (at != std::string::npos)
                x.look.caption.replace(at, 3, std::to_string(std::atoi(n.second.c_str())));
            out.push_back(x);
        }
    }
    return true;
}

// Spaces around a word are kept: "a, b" gives "a" and " b".
std::vector<std::string> splitList(const std::string& s)
{
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, ','))
        if (!part.empty())
            out.push_back(part);
    return out;
}

std::vector<std::string> listOption(const Entry& e, const std::string& key)
{
    // find is used because the entry is const and operator[] would add the missing key.
    auto it = e.options.find(key);
    return it != e.options.end() ? splitList(it->second) : std::vector<std::string>();
}

} // namespace artgen
