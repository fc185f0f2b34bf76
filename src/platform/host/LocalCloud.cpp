#include "platform/host/LocalCloud.h"

#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"

namespace eng {

LocalCloud::LocalCloud(const std::string& path) : path_(path)
{
    load();
}

void LocalCloud::load()
{
    std::string bytes;
    FileUtils::readWholeFile(path_, bytes);
    rapidjson::Document doc;
    if (bytes.empty() || doc.Parse(bytes.c_str(), bytes.size()).HasParseError() || !doc.IsObject())
        return;
    auto count = doc.FindMember("saveCount");
    if (count != doc.MemberEnd() && count->value.IsInt())
        saveCount_ = count->value.GetInt();
    auto values = doc.FindMember("values");
    if (values == doc.MemberEnd() || !values->value.IsObject())
        return;
    for (const auto& m : values->value.GetObject())
        if (m.value.IsString())
            pairs_.emplace_back(m.name.GetString(), m.value.GetString());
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
    if (key == "Clear") {
        batch_.clear();
        return;
    }
    if (key == "Send") {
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
