#pragma once
// Where the game service lives. These are settings, never built in: kzq reads
// them from its flags or from the environment (KZQ_SERVICE_URL, KZQ_GAME_ID,
// KZQ_CONFIG_KEY, KZQ_PICTURE_HOST). Without them no request goes out and
// every remote value keeps its default; without a picture host no profile
// picture is fetched.
#include <string>

struct Service_Settings
{
    std::string Base_URL;          // "https://host[:port]", no path
    std::string Game_ID;           // eleven lower-case letters and digits
    std::string Config_Key;        // the same form
    std::string Picture_Host = ""; // "https://host[:port]" of the profile pictures
};

Service_Settings& g_Service_Settings();
// Fills the settings that are still empty from the environment.
void Service_Settings_From_Environment(Service_Settings& settings);
// The configuration request's URL, "" when a setting is missing or malformed:
// only HTTPS, and only ids of the expected form go into the query.
std::string Service_Config_URL(const Service_Settings& settings);
// Why the settings are refused, in a line for the user, "" when they are
// complete and well formed or when none is given (no service: no request).
// The values themselves are never repeated: the key and a URL's user part
// are secrets.
std::string Service_Settings_Problem(const Service_Settings& settings);

// "https://" and a host with an optional port, nothing more (a trailing "/"
// aside): the only form a service or picture host is taken in.
bool Service_Host_Ok(const std::string& url);
// A Facebook user id as it may go into a URL or a file name: 1-32 digits.
bool Is_Picture_Id(const char* id);
// The profile picture of user id, "" when the picture host is missing or
// malformed or the id is not 1-32 digits.
std::string Service_Picture_URL(const Service_Settings& settings, const char* id);
// Why the picture host is refused, "" when it is well formed or not given.
std::string Service_Picture_Problem(const Service_Settings& settings);

// A customer-service id as the game keeps and sends it: exactly 13 printable
// ASCII characters.
bool Is_CS_Id(const char* id);
// The customer-service lookup with its Base64 query, "" when the service URL
// or the game id is missing or malformed. The query goes in as it is: the
// server reads "+", "/" and "=" unescaped.
std::string Service_CS_URL(const Service_Settings& settings, const std::string& query);
