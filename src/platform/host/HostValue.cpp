/*
 * Builds, compares and prints the tagged values passed between game and host, and parses the
 * method signatures that say which kinds a call takes and returns. The kind decides which field
 * counts; the others keep their defaults. HostSignature::parse turns the text into a list of kinds
 * once, and accepts() then checks each call's arguments against that list.
 */
#include "platform/host/HostValue.h"

#include <cstdio>

namespace eng {

HostValue HostValue::Boolean(bool v)
{
    HostValue h;
    h.kind = HostKind::Boolean;
    h.z = v;
    return h;
}

HostValue HostValue::Int(int32_t v)
{
    HostValue h;
    h.kind = HostKind::Int;
    h.i = v;
    return h;
}

HostValue HostValue::Float(float v)
{
    HostValue h;
    h.kind = HostKind::Float;
    h.f = v;
    return h;
}

HostValue HostValue::String(const std::string& v)
{
    HostValue h;
    h.kind = HostKind::String;
    h.s = v;
    return h;
}

HostValue HostValue::Object(int handle)
{
    HostValue h;
    h.kind = HostKind::Object;
    h.object = handle;
    return h;
}

bool HostValue::operator==(const HostValue& o) const
{
    // Values of different kinds are never equal, so Int 1 differs from Float 1 and from Boolean
    // true.
    if (kind != o.kind)
        return false;
    switch (kind) {
    case HostKind::Void: return true;
    case HostKind::Boolean: return z == o.z;
    case HostKind::Int: return i == o.i;
    case HostKind::Float: return f == o.f;
    case HostKind::String: return s == o.s;
    case HostKind::Object: return object == o.object;
    }
    return false;
}

std::string HostValue::describe() const
{
    char buf[64];
    switch (kind) {
    case HostKind::Void: return "void";
    case HostKind::Boolean: return z ? "true" : "false";
    case HostKind::Int: return std::to_string(i);
    // %g drops trailing zeros, so 2.0 prints as 2f, and the suffix tells it from the Int 2.
    case HostKind::Float: std::snprintf(buf, sizeof buf, "%gf", static_cast<double>(f)); return buf;
    case HostKind::String: return "\"" + s + "\"";
    case HostKind::Object: return "object#" + std::to_string(object);
    }
    return "?";
}

std::string describeArgs(const HostArgs& args)
{
    std::string out = "(";
    for (size_t n = 0; n < args.size(); ++n) {
        if (n)
            out += ", ";
        out += args[n].describe();
    }
    return out + ")";
}

namespace {

// Reads one type at pos; false on anything the bridge does not pass.
bool readKind(const std::string& sig, size_t& pos, HostKind& kind)
{
    if (pos >= sig.size())
        return false;
    switch (sig[pos]) {
    case 'V':
        kind = HostKind::Void;
        ++pos;
        return true;
    case 'Z':
        kind = HostKind::Boolean;
        ++pos;
        return true;
    case 'I':
        kind = HostKind::Int;
        ++pos;
        return true;
    case 'F':
        kind = HostKind::Float;
        ++pos;
        return true;
    case 'L': {
        // A class name runs to its semicolon, which belongs to the type; without one the signature
        // is refused. pos moves only on success.
        size_t end = sig.find(';', pos);
        if (end == std::string::npos)
            return false;
        kind = sig.compare(pos, end + 1 - pos, "Ljava/lang/String;") == 0 ? HostKind::String : HostKind::Object;
        pos = end + 1;
        return true;
    }
    default: return false;
    }
}

} // namespace

HostSignature HostSignature::parse(const std::string& signature)
{
    HostSignature s;
    if (signature.empty() || signature[0] != '(')
        return s;
    size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        HostKind k;
        // Void is good only as a result, so "(V)V" fails. Each failure returns a fresh object, so
        // no half-read argument list gets out.
        if (!readKind(signature, pos, k) || k == HostKind::Void)
            return HostSignature();
        s.args.push_back(k);
    }
    if (pos >= signature.size())
        return HostSignature();
    ++pos;
    // The result must end the text: "()" has none and "()VV" has one too many, so both fail.
    if (!readKind(signature, pos, s.result) || pos != signature.size())
        return HostSignature();
    s.valid = true;
    return s;
}

bool HostSignature::accepts(const HostArgs& given) const
{
    if (!valid || given.size() != args.size())
        return false;
    // Kinds must match exactly, with no conversion: an Int is refused where a Float is named. A
    // null object still passes, since only the kind is compared.
    for (size_t n = 0; n < args.size(); ++n)
        if (given[n].kind != args[n])
            return false;
    return true;
}

} // namespace eng
