/*
 * Builds the request URLs of the game service from text settings, and gives an empty string in
 * place of a URL when a part fails its check. Addresses pass through Base_Of and then Is_Base, so
 * a fixed path can be appended directly; the problem functions repeat those checks to word a
 * message. The settings sit in one shared object, and the environment fills just the fields still
 * empty when it is read, so values set earlier win.
 */
#include "core/host/Service_Settings.h"

#include <cstdlib>
#include <cstring>

namespace {

// Letters are compared by range, so a capital or an underscore fails; the underscore is thus free
// to separate the two ids in the configuration query.
bool Is_Id(const std::string& s)
{
    if (s.size() != 11)
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// "https://" and a host (with an optional port), nothing that would change
// the request line.
bool Is_Base(const std::string& s)
{
    const std::string scheme = "https://";
    // The size test refuses the bare scheme. A string shorter than the scheme already fails the
    // compare, which stops at the string's own length.
    if (s.compare(0, scheme.size(), scheme) != 0 || s.size() == scheme.size())
        return false;
    for (size_t i = scheme.size(); i < s.size(); ++i) {
        char c = s[i];
        // A slash, "?", "#", "@", "%", a blank or a line break falls outside this set, so no path,
        // query or user part gets through. The brackets admit an IPv6 address.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
                  c == ':' || c == '[' || c == ']';
        if (!ok)
            return false;
    }
    return true;
}

void From_Env(std::string& value, const char* name)
{
    if (!value.empty())
        return;
    // getenv gives null for a variable that is not set, and null must not be assigned to a
    // std::string.
    if (const char* v = std::getenv(name))
        value = v;
}

} // namespace

Service_Settings& g_Service_Settings()
{
    static Service_Settings settings;
    return settings;
}

void Service_Settings_From_Environment(Service_Settings& settings)
{
    From_Env(settings.Base_URL, "KZQ_SERVICE_URL");
    From_Env(settings.Game_ID, "KZQ_GAME_ID");
    From_Env(settings.Config_Key, "KZQ_CONFIG_KEY");
    From_Env(settings.Picture_Host, "KZQ_PICTURE_HOST");
}

namespace {

std::string Base_Of(const std::string& url)
{
    std::string base = url;
    // A host followed by two slashes loses both. The bare scheme shrinks to "https:" and is then
    // refused by Is_Base.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

} // namespace

std::string Service_Config_URL(const Service_Settings& settings)
{
    std::string base = Base_Of(settings.Base_URL);
    if (!Is_Base(base) || !Is_Id(settings.Game_ID) || !Is_Id(settings.Config_Key))
        return "";
    return base + "/velmora/?cfg=" + settings.Game_ID + "_" + settings.Config_Key;
}

std::string Service_Settings_Problem(const Service_Settings& settings)
{
    // Picture_Host does not count here: it is optional by itself and has its own check in
    // Service_Picture_Problem.
    if (settings.Base_URL.empty() && settings.Game_ID.empty() && settings.Config_Key.empty())
        return "";
    const char* const id_form = "11 lower-case letters and digits";
    if (settings.Base_URL.empty())
        return "the game service URL is missing (--service-url or KZQ_SERVICE_URL)";
    if (!Is_Base(Base_Of(settings.Base_URL)))
        return "the game service URL is refused: only https://host[:port] is used";
    if (settings.Game_ID.empty())
        return "the game id is missing (--game-id or KZQ_GAME_ID)";
    if (!Is_Id(settings.Game_ID))
        return std::string("the game id is refused: it is ") + id_form;
    if (settings.Config_Key.empty())
        return "the configuration key is missing (--config-key or KZQ_CONFIG_KEY)";
    if (!Is_Id(settings.Config_Key))
        return std::string("the configuration key is refused: it is ") + id_form;
    return "";
}

bool Service_Host_Ok(const std::string& url)
{
    return Is_Base(Base_Of(url));
}

bool Is_Picture_Id(const char* id)
{
    if (id == nullptr)
        return false;
    size_t n = std::strlen(id);
    if (n < 1 || n > 32)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (id[i] < '0' || id[i] > '9')
            return false;
    return true;
}

std::string Service_Picture_URL(const Service_Settings& settings, const char* id)
{
    std::string base = Base_Of(settings.Picture_Host);
    if (!Is_Base(base) || !Is_Picture_Id(id))
        return "";
    return base + "/" + id + "/picture/?type=large&return_ssl_resources=1";
}

std::string Service_Picture_Problem(const Service_Settings& settings)
{
    if (settings.Picture_Host.empty() || Service_Host_Ok(settings.Picture_Host))
        return "";
    return "the picture host is refused: only https://host[:port] is used";
}

bool Is_CS_Id(const char* id)
{
    if (id == nullptr)
        return false;
    size_t n = 0;
    // The bound ends the scan of a long text early: 14 or more printable characters leave n at 14,
    // which fails the final test, while a good id stops at its terminator with n at 13.
    for (; id[n] != '\0' && n <= 13; ++n)
        if (id[n] < 0x20 || id[n] > 0x7e)
            return false;
    return n == 13;
}

std::string Service_CS_URL(const Service_Settings& settings, const std::string& query)
{
    // Config_Key is not checked, because this URL does not contain it.
    std::string base = Base_Of(settings.Base_URL);
    if (!Is_Base(base) || !Is_Id(settings.Game_ID))
        return "";
    return base + "/velmora/cs.php?q=" + query;
}
