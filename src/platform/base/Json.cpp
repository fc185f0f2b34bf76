/*
 * Parses JSON text into a RapidJSON document under limits on size and depth, and reads the
 * program's own JSON files the same way. The reader's events pass through Depth_Guard into the
 * document, so a text nested too deep stops at the bracket that crosses the limit. readOwnJsonFile
 * adds the file handling and sets aside content that is empty, invalid or not an object. Whenever
 * either function returns false, the document is null.
 */
#include "platform/base/Json.h"

#include "platform/files/FileUtils.h"

namespace eng {

namespace {

// Hands every event on to the document and counts how deep it is.
class Depth_Guard
{
public:
    explicit Depth_Guard(rapidjson::Document& doc) : doc_(doc) {}

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc_.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc_.Key(s, n, copy); }
    // Enter comes first, so a refused level never reaches the document; the false result stops the
    // reader.
    bool StartObject() { return Enter() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType n)
    {
        --depth_;
        return doc_.EndObject(n);
    }
    bool StartArray() { return Enter() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType n)
    {
        --depth_;
        return doc_.EndArray(n);
    }

    bool Too_Deep() const { return tooDeep_; }

private:
    bool Enter()
    {
        // Level 64 passes and level 65 is refused. The flag stays set, so parseJson can tell this
        // stop from a syntax error.
        if (++depth_ > kJsonMaxDepth)
            tooDeep_ = true;
        return !tooDeep_;
    }

    rapidjson::Document& doc_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

// RapidJSON takes its parse flags as a template argument, so the run-time choice in parseJson
// needs one instantiation for each set.
template <unsigned Flags>
rapidjson::ParseResult Parse_With(const char* text, size_t size, Depth_Guard& guard)
{
    // Bounded by size, so the text needs no terminating zero. The encoded stream around it skips a
    // UTF-8 byte order mark.
    rapidjson::MemoryStream bytes(text, size);
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
    rapidjson::Reader reader;
    return reader.Parse<Flags>(in, guard);
}

} // namespace

bool parseJson(rapidjson::Document& doc, const char* text, size_t size, const JsonLimits& limits, std::string& error)
{
    doc.SetNull();
    if (size > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    // Both live outside the lambda because the guard is gone by the time the message is built.
    rapidjson::ParseResult result;
    bool tooDeep = false;
    // the reader's own stack lives on the heap; the document is filled only on success
    auto generator = [&](rapidjson::Document& target) {
        Depth_Guard guard(target);
        result =
            limits.utf8Only
                ? Parse_With<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text, size, guard)
                : Parse_With<rapidjson::kParseIterativeFlag>(text, size, guard);
        tooDeep = guard.Too_Deep();
        return !result.IsError();
    };
    doc.Populate(generator);
    if (!result.IsError())
        return true;
    doc.SetNull();
    // Checked first, because the reader reports a refused level only as a parse that its handler
    // terminated.
    if (tooDeep)
        error = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels at byte " +
                std::to_string(result.Offset());
    else
        error = std::string(rapidjson::GetParseError_En(result.Code())) + " at byte " + std::to_string(result.Offset());
    return false;
}

bool readOwnJsonFile(const std::string& path, rapidjson::Document& doc, size_t maxBytes)
{
    doc.SetNull();
    std::string bytes;
    if (!FileUtils::readOwnFile(path, bytes, maxBytes))
        return false;
    std::string error;
    if (bytes.empty())
        FileUtils::setAside(path, "is empty");
    else if (!parseJson(doc, bytes, JsonLimits{maxBytes, true}, error))
        FileUtils::setAside(path, "is not valid JSON (" + error + ")");
    else if (!doc.IsObject())
        FileUtils::setAside(path, "is not a JSON object");
    else
        return true;
    // Needed for valid JSON that is not an object, such as an array, which parseJson has left in
    // doc.
    doc.SetNull();
    return false;
}

} // namespace eng
