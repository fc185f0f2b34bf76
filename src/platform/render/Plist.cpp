/*
 * Turns XML property lists into a tree of PlistValue and reads numbers out of it. parsePlist has
 * pugixml parse the bytes, finds the first element inside <plist> and passes it to readNode, which
 * calls itself for the values of dictionaries and arrays. The first error ends the whole read, and
 * its message travels up through the shared error string. Coordinates arrive as plain strings in
 * that tree and are split later by parsePlistNumbers.
 */
#include "platform/render/Plist.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

// The top value has depth 0, so a value at depth 64 is still read and one at 65 is refused. The
// limit bounds the recursion, and with it the stack a deeply nested input can use.
const int kMaxDepth = 64;

bool readNode(const pugi::xml_node& n, PlistValue& v, int depth, std::string& error)
{
    if (depth > kMaxDepth) {
        error = "nested too deep";
        return false;
    }
    const char* name = n.name();
    if (!std::strcmp(name, "dict")) {
        v.type = PlistValue::DICT;
        std::string key;
        bool haveKey = false;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            // Keys and values are siblings in the XML, so haveKey carries a key over to the next
            // element. Two keys in a row, a value without a key, and a key at the end are all
            // errors.
            if (!std::strcmp(c.name(), "key")) {
                if (haveKey) {
                    error = "key \"" + key + "\" has no value";
                    return false;
                }
                key = c.child_value();
                haveKey = true;
                continue;
            }
            if (!haveKey) {
                error = std::string("value <") + c.name() + "> without a key";
                return false;
            }
            PlistValue child;
            if (!readNode(c, child, depth + 1, error))
                return false;
            // A repeated key is appended, not replaced; find() then returns the first of them.
            v.dict.emplace_back(key, std::move(child));
            haveKey = false;
        }
        if (haveKey) {
            error = "key \"" + key + "\" has no value";
            return false;
        }
        return true;
    }
    if (!std::strcmp(name, "array")) {
        v.type = PlistValue::ARRAY;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            PlistValue child;
            if (!readNode(c, child, depth + 1, error))
                return false;
            v.array.push_back(std::move(child));
        }
        return true;
    }
    if (!std::strcmp(name, "string")) {
        v.type = PlistValue::STRING;
        v.text = n.child_value();
        return true;
    }
    if (!std::strcmp(name, "integer") || !std::strcmp(name, "real")) {
        v.type = name[0] == 'i' ? PlistValue::INTEGER : PlistValue::REAL;
        v.text = n.child_value();
        char* end = nullptr;
        // strtod sets errno on a range error but does not reset it on success, so an older ERANGE
        // would reject a good number.
        errno = 0;
        v.number = std::strtod(v.text.c_str(), &end);
        if (end == v.text.c_str() || errno == ERANGE || !std::isfinite(v.number)) {
            error = "bad number \"" + v.text + "\"";
            return false;
        }
        return true;
    }
    if (!std::strcmp(name, "true") || !std::strcmp(name, "false")) {
        v.type = PlistValue::BOOL;
        v.flag = name[0] == 't';
        return true;
    }
    if (!std::strcmp(name, "date") || !std::strcmp(name, "data")) {
        v.type = PlistValue::STRING;
        v.text = n.child_value();
        return true;
    }
    error = std::string("unknown element <") + name + ">";
    return false;
}

} // namespace

const PlistValue* PlistValue::find(const std::string& key) const
{
    if (type != DICT)
        return nullptr;
    for (const auto& kv : dict)
        if (kv.first == key)
            return &kv.second;
    return nullptr;
}

double PlistValue::asNumber(double fallback) const
{
    if (type == INTEGER || type == REAL)
        return number;
    // A number stored as a string is accepted too, and text after it is ignored: "12px" gives 12,
    // while "px" gives the fallback.
    if (type == STRING) {
        char* end = nullptr;
        double d = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && std::isfinite(d))
            return d;
    }
    return fallback;
}

bool PlistValue::asBool(bool fallback) const
{
    if (type == BOOL)
        return flag;
    if (type == INTEGER)
        return number != 0.0;
    if (type == STRING)
        return text == "true" || text == "1";
    return fallback;
}

bool parsePlist(const char* data, size_t size, PlistValue& out, std::string& error)
{
    out = PlistValue();
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_auto);
    if (!r) {
        error = std::string("not XML: ") + r.description();
        return false;
    }
    pugi::xml_node root = doc.child("plist");
    if (!root) {
        error = "no <plist> element";
        return false;
    }
    // Text and other non-element nodes before the value are skipped. Siblings after the first
    // element are not read.
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element)
        top = top.next_sibling();
    if (!top) {
        error = "empty plist";
        return false;
    }
    return readNode(top, out, 0, error);
}

// Braces, commas, spaces and tabs are all just separators, so nesting is not checked:
// "{{1,2},{3,4}}" with count 4 gives 1, 2, 3, 4. Too few or too many numbers return false, and out
// may by then be partly written.
bool parsePlistNumbers(const std::string& text, float* out, int count)
{
    int n = 0;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double d = std::strtod(p, &end);
        if (end == p || !std::isfinite(d) || std::fabs(d) > 1e7)
            return false;
        if (n >= count)
            return false;
        out[n++] = float(d);
        p = end;
    }
    return n == count;
}

} // namespace eng
