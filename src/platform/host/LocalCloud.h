#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

// The desktop's cloud key-value store: the batches the game sends, merged
// into one JSON object kept in a file. A missing file is empty; a damaged one
// is set aside (FileUtils::setAside) and the store starts empty.
class LocalCloud
{
public:
    explicit LocalCloud(const std::string& path);

    // One pair of the game's batch framing: ("Clear", ...) opens a batch,
    // ("Send", ...) merges it and writes the file.
    void put(const std::string& key, const std::string& value);
    void setSaveCount(int count);

    // Pairs in the order first stored.
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }
    int saveCount() const { return saveCount_; }

private:
    void load();
    bool save() const;

    std::string path_;
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::vector<std::pair<std::string, std::string>> batch_;
    int saveCount_ = 0;
};

} // namespace eng
