#pragma once

#include <array>
#include <string>
#include <vector>

namespace eng {

// The desktop's stand-in for the social network: one JSON file in the storage
// directory. A missing file gives nothing, and so does a malformed entry; a file
// that is not a JSON object is set aside (FileUtils::setAside) and gives nothing.
struct LocalSocial
{
    struct Person
    {
        std::string name;
        std::string id;
        std::string country; // rankings
        int stage = 0;       // friends: the host's score of the friend
        int score = 0;       // rankings
        int type = 3;        // messages: 2 heart request, 3 heart gift
        int value = 0;       // messages: the sender's stage
        std::array<int, 6> parts{{0, 0, 0, 0, 0, 0}};
    };

    std::string myId;
    std::string myName;
    std::vector<Person> friends;
    std::vector<Person> worldRanking;
    std::vector<Person> countryRanking;
    std::vector<Person> messages;

    static LocalSocial load(const std::string& path);
    // Deletes the first message of that sender and type from the file; false
    // when there was none (or the file could not be read or written).
    static bool removeMessage(const std::string& path, const std::string& id, int type);
    // The few entries a fresh storage directory starts with.
    static std::string defaultFileText();
};

} // namespace eng
