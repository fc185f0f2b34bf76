/*
 * Keeps key-value pairs and a save count in memory and mirrors them to one JSON file. The
 * constructor loads the file, put() gathers pairs in a batch until "Send" merges them, and each
 * merge or new save count rewrites the whole file. Batched pairs are not visible in pairs() and
 * not on disk before "Send".
 */
#include "platform/host/LocalCloud.h"

#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"

namespace eng {

namespace {

// A few dozen short values; anything near this is not a file we wrote.
const size_t kMaxFileBytes = 1u << 20;

// What the object must hold to be read: what save() writes, every value a text.
std::string Damage(const rapidjson::Document& doc)
{
    // Both members may be missing, which is no damage. IsInt needs a number that fits an int, so
    // 1.5 and 3000000000 are both refused.
    auto count = doc.FindMember("saveCount");
    if (count != doc.MemberEnd() && !count->value.IsInt())
        return "has a \"saveCount\" that is not a whole number";
    auto values = doc.FindMember("values");
    if (values == doc.MemberEnd())
        return "";
    if (!values->value.IsObject())
        return "has \"values\" that are not an object";
    for (const auto& m : values->value.GetObject())
        if (!m.value.IsString())
            return "has a value that is not a text";
    return "";
}

} // namespace

LocalCloud::LocalCloud(const std::string& path) : path_(path)
{
    load();
}

void LocalCloud::load()
{
    // a file we cannot read whole is set aside, never overwritten by the next batch
    rapidjson::Document doc;
    if (!readOwnJsonFile(path_, doc, kMaxFileBytes))
        return;
    // The whole document is checked before anything is taken from it, so a bad value leaves no
    // half-filled store, and the typed getters below meet only the types they need.
    std::string damage = Damage(doc);
    if (!damage.empty()) {
        FileUtils::setAside(path_, damage);
        return;
    }
    auto count = doc.FindMember("saveCount");
    if (count != doc.MemberEnd())
        saveCount_ = count->value.GetInt();
    auto values = doc.FindMember("values");
    if (values == doc.MemberEnd())
        return;
    // The explicit lengths keep a text whole even if it holds a zero byte; save() writes with
    // lengths for the same reason.
    for (const auto& m : values->value.GetObject())
        pairs_.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()),
                            std::string(m.value.GetString(), m.value.GetStringLength()));
}

bool LocalCloud::save() const
{
    rapidjson::StringBuffer out;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("saveCount");
    w.Int(saveCount_);
    w.Key("values");
    w.StartObject();
    for (const auto& p : pairs_) {
        w.Key(p.first.c_str(), static_cast<rapidjson::SizeType>(p.first.size()));
        w.String(p.second.c_str(), static_cast<rapidjson::SizeType>(p.second.size()));
    }
    w.EndObject();
    w.EndObject();
    return FileUtils::getInstance()->writeFileAtomically(path_, std::string(out.GetString(), out.GetSize()));
}

void LocalCloud::put(const std::string& key, const std::string& value)
{
    // "Clear" and "Send" are commands, so they cannot be stored as keys, and the value that comes
    // with them is ignored. "Clear" drops only the unsent batch, not the stored pairs.
    if (key == "Clear") {
        batch_.clear();
        return;
    }
    if (key == "Send") {
        // A known key keeps its place and takes the new value; a new key goes to the end. With a=1
        // stored, a batch of b=2, a=3, b=4 gives a=3, b=4, since the second b finds the one just
        // added.
        for (const auto& b : batch_) {
            bool found = false;
            for (auto& p : pairs_) {
                if (p.first == b.first) {
                    p.second = b.second;
                    found = true;
                }
            }
            if (!found)
                pairs_.push_back(b);
        }
        batch_.clear();
        save();
        return;
    }
    batch_.emplace_back(key, value);
}

void LocalCloud::setSaveCount(int count)
{
    saveCount_ = count;
    save();
}

} // namespace eng
