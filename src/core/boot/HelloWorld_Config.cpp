// The remote configuration: one GET at every boot, applied whenever the reply
// comes, also after the boot has handed over (the request keeps the boot
// layer alive until then).
#include "core/boot/HelloWorld.h"

#include <cstring>

#include "core/host/JNI_Bridge.h"
#include "core/host/Service_Settings.h"
#include "core/_G.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8_Fit.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace {

using Json = rapidjson::Value;

const Json* Member(const Json& doc, const char* key)
{
    // doc must be a JSON object, as FindMember requires; readJSON checks that before any key is
    // read. Null tells the readers below that the key is absent.
    Json::ConstMemberIterator it = doc.FindMember(key);
    return it == doc.MemberEnd() ? nullptr : &it->value;
}

// Missing keys and values of another type read as 0, false or "".
int32_t Int(const Json& doc, const char* key)
{
    const Json* v = Member(doc, key);
    // IsInt is false for 2.5, for "12" in quotes and for numbers beyond 32 bits, so these give 0
    // as well.
    return v != nullptr && v->IsInt() ? v->GetInt() : 0;
}

bool Bool(const Json& doc, const char* key)
{
    const Json* v = Member(doc, key);
    return v != nullptr && v->IsBool() && v->GetBool();
}

// Cut to fit the field, never inside a UTF-8 sequence.
void Text(const Json& doc, const char* key, char* out, size_t size)
{
    const Json* v = Member(doc, key);
    size_t n = 0;
    if (v != nullptr && v->IsString()) {
        const char* s = v->GetString();
        size_t len = std::strlen(s); // an escaped NUL ends the text
        // One byte is kept for the terminator: a 16-byte field takes at most 15 bytes, and a
        // character that would cross that limit is dropped whole. With no string n stays 0, so the
        // field is emptied, not left as it was.
        n = eng::utf8Fit(s, len, size - 1);
        std::memcpy(out, s, n);
    }
    out[n] = 0;
}

} // namespace

void HelloWorld::configReq()
{
    std::string url = Service_Config_URL(g_Service_Settings());
    if (url.empty())
        return; // no service configured: the defaults stay
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag("config");
    request->setResponseCallback(
        this, [this](eng::HttpClient* client, eng::HttpResponse* response) { onHttpReqCompleted(client, response); });
    eng::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new, once the client has been handed the request.
    request->release();
}

void HelloWorld::onHttpReqCompleted(eng::HttpClient*, eng::HttpResponse* response)
{
    if (response == nullptr)
        return;
    if (response->getResponseCode() != 200) {
        // a failed exchange was logged by the client; another 2xx is ours to say
        if (response->isSucceed())
            eng::log(eng::LogLevel::Error, "the remote configuration came with status %ld, not 200; the defaults stay",
                     response->getResponseCode());
        return;
    }
    const std::vector<char>& body = response->body();
    // The body is a byte range without a terminator, so the string is built from its two ends;
    // zero bytes inside it survive until readJSON cuts there.
    readJSON(std::string(body.begin(), body.end()));
}

void HelloWorld::readJSON(const std::string& received)
{
    // a few dozen keys: a reply far bigger is not a configuration
    const size_t max_bytes = 1u << 20;
    if (received.size() > max_bytes) {
        eng::log(eng::LogLevel::Error, "the remote configuration is larger than %zu bytes (%zu); the defaults stay",
                 max_bytes, received.size());
        return;
    }
    // Keeps the text up to the first NUL, then up to the last closing brace, so bytes trailing the
    // object do not spoil the parse: {"a":1}xyz is parsed as {"a":1}. Without a brace nothing is
    // left and the parse fails.
    std::string text = received.substr(0, received.find('\0'));
    size_t last = text.rfind('}');
    std::string cut = last == std::string::npos ? std::string() : text.substr(0, last + 1);

    rapidjson::Document doc;
    std::string error;
    // G is not touched until the text has parsed and proved to be an object, so a bad reply cannot
    // leave the settings half changed.
    if (!eng::parseJson(doc, cut, eng::JsonLimits{max_bytes}, error)) {
        eng::log(eng::LogLevel::Error, "the remote configuration is not valid JSON (%s of %zu); the defaults stay",
                 error.c_str(), received.size());
        return;
    }
    if (!doc.IsObject()) {
        eng::log(eng::LogLevel::Error, "the remote configuration is not a JSON object (%zu bytes); the defaults stay",
                 received.size());
        return;
    }

    // From here a valid reply replaces the values even where it lacks the key: without
    // offheart_rate, Off_Heart_Rate becomes 0, not its initial 50.
    G.Gold_Bonus_Percent = Int(doc, "goldBonusPercent");
    G.AD_Show_Play_Count = Int(doc, "adshowplaycount");
    G.Off_Heart_Rate = Int(doc, "offheart_rate");
    G.Off_Heart_Time_Min = Int(doc, "offheart_time_min");
    G.Off_Heart_Time_Max = Int(doc, "offheart_time_max");
    G.Season_Number = Int(doc, "seasonnumber");
    Text(doc, "seasondate", G.Season_Date, sizeof(G.Season_Date));
    G.Event_Music = Bool(doc, "event_etc_music") ? 1 : 0;
    G.Event_Snow_Power = Int(doc, "event_etc_snowpower");
    G.Store_Stage = Int(doc, "storestage_andro");

    static const char* const groups[6] = {"hat_group_open",     "shirt_group_open", "pants_group_open",
                                          "glasses_group_open", "beard_group_open", "suit_group_open"};
    for (int kind = 0; kind < 6; ++kind) {
        // Temp_Buf is scratch space, used up by Part_On before the next group overwrites it. The
        // array position is the kind, from 0 for hat to 5 for suit. A missing key gives empty
        // text, which Part_On ignores, so this loop turns groups on but never off.
        Text(doc, groups[kind], G.Temp_Buf, sizeof(G.Temp_Buf));
        G.Part_On(kind, G.Temp_Buf);
    }
    static const char* const sales[6] = {"sale_avatarbox_hat",     "sale_avatarbox_shirt", "sale_avatarbox_pants",
                                         "sale_avatarbox_glasses", "sale_avatarbox_beard", "sale_avatarbox_suit"};
    // Uses the same kind order as the groups above, so the two arrays must be changed together.
    for (int kind = 0; kind < 6; ++kind)
        G.Sale_Avatar_Box[kind] = Bool(doc, sales[kind]) ? 1 : 0;

    G.Banner_Profile = Int(doc, "banner_profile");
    G.Banner_Fail = Int(doc, "banner_fail");
    G.Gift_Item_Type = Int(doc, "giftItemType");
    G.Gift_Item_Count = Int(doc, "giftItemCount");
    Text(doc, "giftCode", G.Gift_ID, sizeof(G.Gift_ID));

    // the notices change only when the reply turns them on
    if (Bool(doc, "notice_on_andro")) {
        G.Notice_On = true;
        // Pairs each key with its place in Notice_Text, since the slots do not follow the order of
        // the keys. Seven of the 14 slots are filled; a language missing from the reply has its
        // slot emptied.
        static const struct
        {
            const char* key;
            int slot;
        } notices[7] = {{"notice_kr", 2},  {"notice_ja", 1},  {"notice_fr", 4}, {"notice_de", 3},
                        {"notice_zhs", 6}, {"notice_zht", 5}, {"notice_en", 0}};
        for (const auto& n : notices)
            Text(doc, n.key, G.Notice_Text[n.slot], sizeof(G.Notice_Text[n.slot]));
    }

    // The Java side gets the text up to the first NUL, with anything that followed the last brace
    // still in it, and only after the reply was accepted here.
    setConfigJSONOnJAVAJNI(text.c_str());
    eng::log(eng::LogLevel::Info, "remote configuration applied (%zu bytes)", received.size());
}
