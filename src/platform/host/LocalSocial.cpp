/*
 * Reads a player, friends, two rankings and messages from a local JSON file, deletes single
 * messages from it, and supplies the text of a starter file. load() builds a fresh snapshot from
 * the file and keeps no link to it. removeMessage() works on the file alone, so a snapshot loaded
 * earlier still holds the deleted message until the file is loaded again. Both read fields through
 * the same helpers and so agree on defaults.
 */
#include "platform/host/LocalSocial.h"

#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"

namespace eng {

namespace {

// The game's tables hold this many rows; more would only be dropped there.
const size_t kMaxFriends = 100, kMaxRanks = 105, kMaxMessages = 100;
// Some four hundred short entries at most; anything near this is not ours.
const size_t kMaxFileBytes = 1u << 20;

// A missing member and one of another type both read as empty, so one bad field does not cost the
// whole entry.
std::string text(const rapidjson::Value& o, const char* key)
{
    auto it = o.FindMember(key);
    return it != o.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

// A number with a fraction or too large for an int gives the fallback as well.
int number(const rapidjson::Value& o, const char* key, int fallback = 0)
{
    auto it = o.FindMember(key);
    return it != o.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

std::vector<LocalSocial::Person> people(const rapidjson::Value& root, const char* key, size_t max)
{
    std::vector<LocalSocial::Person> out;
    auto it = root.FindMember(key);
    if (it == root.MemberEnd() || !it->value.IsArray())
        return out;
    for (const auto& e : it->value.GetArray()) {
        // Entries that are not objects are skipped and do not count towards the limit; once max
        // rows are held, the rest are passed over.
        if (!e.IsObject() || out.size() >= max)
            continue;
        LocalSocial::Person p;
        p.name = text(e, "name");
        p.id = text(e, "id");
        p.country = text(e, "country");
        p.stage = number(e, "stage");
        p.score = number(e, "score");
        // The fallback must match the one in removeMessage(), or a message stored without a type
        // would be listed as 3 and then not found for deletion.
        p.type = number(e, "type", 3);
        p.value = number(e, "value");
        auto parts = e.FindMember("parts");
        if (parts != e.MemberEnd() && parts->value.IsArray()) {
            size_t k = 0;
            // Only the first six parts are read. One that is not an int becomes 0 but still takes
            // its place, so [2, "x", 5] gives 2, 0, 5, 0, 0, 0.
            for (const auto& v : parts->value.GetArray())
                if (k < p.parts.size())
                    p.parts[k++] = v.IsInt() ? v.GetInt() : 0;
        }
        out.push_back(p);
    }
    return out;
}

} // namespace

LocalSocial LocalSocial::load(const std::string& path)
{
    LocalSocial s;
    rapidjson::Document doc;
    if (!readOwnJsonFile(path, doc, kMaxFileBytes))
        return s;
    // Each section is read on its own: without "me" the id and name stay empty, and the lists
    // still load.
    auto me = doc.FindMember("me");
    if (me != doc.MemberEnd() && me->value.IsObject()) {
        s.myId = text(me->value, "id");
        s.myName = text(me->value, "name");
    }
    s.friends = people(doc, "friends", kMaxFriends);
    s.worldRanking = people(doc, "world", kMaxRanks);
    s.countryRanking = people(doc, "country", kMaxRanks);
    s.messages = people(doc, "messages", kMaxMessages);
    return s;
}

bool LocalSocial::removeMessage(const std::string& path, const std::string& id, int type)
{
    rapidjson::Document doc;
    if (!readOwnJsonFile(path, doc, kMaxFileBytes))
        return false;
    auto list = doc.FindMember("messages");
    if (list == doc.MemberEnd() || !list->value.IsArray())
        return false;
    // The edit is made on the parsed document, not on a loaded LocalSocial, so members load() does
    // not know and rows beyond its limits are written back too.
    auto& messages = list->value;
    for (auto it = messages.Begin(); it != messages.End(); ++it) {
        if (it->IsObject() && text(*it, "id") == id && number(*it, "type", 3) == type) {
            // Erase moves the later messages down and makes the iterator stale, so the loop must
            // not go on after it. Returning here also means one call deletes one message, even
            // when several share the sender and type.
            messages.Erase(it);
            rapidjson::StringBuffer out;
            rapidjson::PrettyWriter<rapidjson::StringBuffer> w(out);
            doc.Accept(w);
            return FileUtils::getInstance()->writeFileAtomically(path, std::string(out.GetString(), out.GetSize()));
        }
    }
    return false;
}

// The text must stay readable by load(), under the same member names. load() sorts nothing, so the
// rankings are written with the highest score first. Friends have no "score" and rankings no
// "stage", and those fields read as 0.
std::string LocalSocial::defaultFileText()
{
    return "{\n"
           "  \"me\": {\"id\": \"100000000000001\", \"name\": \"Desktop Player\"},\n"
           "  \"friends\": [\n"
           "    {\"name\": \"Mina\", \"id\": \"100000000000002\", \"stage\": 120003, \"parts\": [1, 1001, 2001, 0, 0, 0]},\n"
           "    {\"name\": \"Joon\", \"id\": \"100000000000003\", \"stage\": 50002, \"parts\": [2, 1002, 2002, 3001, 0, 0]},\n"
           "    {\"name\": \"Aiko\", \"id\": \"100000000000004\", \"stage\": 10001, \"parts\": [0, 0, 0, 0, 0, 5001]}\n"
           "  ],\n"
           "  \"world\": [\n"
           "    {\"name\": \"Mina\", \"id\": \"100000000000002\", \"country\": \"kr\", \"score\": 1200003, \"parts\": [1, 1001, 2001, 0, 0, 0]},\n"
           "    {\"name\": \"Aiko\", \"id\": \"100000000000004\", \"country\": \"jp\", \"score\": 800002, \"parts\": [0, 0, 0, 0, 0, 5001]},\n"
           "    {\"name\": \"Joon\", \"id\": \"100000000000003\", \"country\": \"kr\", \"score\": 500002, \"parts\": [2, 1002, 2002, 3001, 0, 0]}\n"
           "  ],\n"
           "  \"country\": [\n"
           "    {\"name\": \"Mina\", \"id\": \"100000000000002\", \"country\": \"kr\", \"score\": 1200003, \"parts\": [1, 1001, 2001, 0, 0, 0]},\n"
           "    {\"name\": \"Joon\", \"id\": \"100000000000003\", \"country\": \"kr\", \"score\": 500002, \"parts\": [2, 1002, 2002, 3001, 0, 0]}\n"
           "  ],\n"
           "  \"messages\": [\n"
           "    {\"name\": \"Mina\", \"id\": \"100000000000002\", \"type\": 3, \"value\": 12, \"parts\": [1, 1001, 2001, 0, 0, 0]},\n"
           "    {\"name\": \"Joon\", \"id\": \"100000000000003\", \"type\": 2, \"value\": 5, \"parts\": [2, 1002, 2002, 3001, 0, 0]}\n"
           "  ]\n"
           "}\n";
}

} // namespace eng
