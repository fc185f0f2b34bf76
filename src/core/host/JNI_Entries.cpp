#include "core/host/JNI_Entries.h"

#include "core/Globals.h"
#include "core/host/PN_Packet.h"
#include "core/_G.h"

#include "platform/host/HostEntries.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

using eng::HostArgs;
using eng::HostValue;

// ---- the bridge environment

const char* Host_Env::GetStringUTFChars(Host_String text)
{
    // Points straight into the value's own string, without a copy. Readers that look for the
    // terminator, such as Copy_Text, stop at the first zero byte inside it.
    return text != nullptr ? text->s.c_str() : "";
}

void Host_Env::ReleaseStringUTFChars(Host_String, const char*)
{
    // the host's string outlives the entry; nothing to hand back
}

int Host_Env::GetArrayLength(Host_Bytes bytes)
{
    if (bytes == nullptr)
        return 0;
    // The size is capped before the cast because a size_t can be larger than an int can hold.
    return static_cast<int>(std::min<size_t>(bytes->s.size(), INT_MAX));
}

// Copies only the part of the requested range that the value really has. With 10 bytes, start 6
// and length 8, it copies 4 bytes and leaves the other 4 of out untouched, so a caller that needs
// defined bytes there must fill out first.
void Host_Env::GetByteArrayRegion(Host_Bytes bytes, int start, int length, uint8_t* out)
{
    if (bytes == nullptr || out == nullptr || start < 0 || length <= 0)
        return;
    size_t size = bytes->s.size();
    if (static_cast<size_t>(start) >= size)
        return;
    // The check above guarantees start is below size, so this unsigned subtraction cannot wrap.
    size_t n = std::min(size - static_cast<size_t>(start), static_cast<size_t>(length));
    std::memcpy(out, bytes->s.data() + start, n);
}

namespace {

// A host text held for the length of one entry.
class Text
{
public:
    Text(Host_Env* env, Host_String s) : Env(env), S(s), Chars(env->GetStringUTFChars(s)) {}
    ~Text() { Env->ReleaseStringUTFChars(S, Chars); }
    // Copying is forbidden so that each GetStringUTFChars is matched by exactly one release.
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    const char* c_str() const { return Chars; }
    // Reading the first character needs no null check, since GetStringUTFChars gives an empty
    // string for a null text.
    bool empty() const { return Chars[0] == 0; }

private:
    Host_Env* Env;
    Host_String S;
    const char* Chars;
};

// Into a fixed member: the first size - 1 bytes and a zero.
void Copy_Text(char* out, size_t size, const char* text)
{
    // size must be at least 1, or size - 1 would wrap to a huge number. The cut counts bytes: a
    // 10-byte text into a member of 8 keeps 7 bytes and puts the zero at index 7.
    size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
}

// Takes the size from the array's type, so a caller cannot pass a wrong one. It works for true
// arrays only; a plain pointer needs the version with an explicit size.
template <size_t N>
void Copy_Text(char (&out)[N], const char* text)
{
    Copy_Text(out, N, text);
}

// Only the low 16 bits of each part survive: 65537 is stored as 1 and -1 as 65535. out must have
// room for six values.
void Copy_Parts(uint16_t* out, const int32_t (&part)[6])
{
    for (int k = 0; k < 6; ++k)
        out[k] = static_cast<uint16_t>(part[k]);
}

// Leading blanks, an optional sign and digits; 0 when it is no number.
int Text_To_Int(const char* text)
{
    errno = 0;
    // Parsing stops at the first character that is not a digit, so "12abc" gives 12.
    long long v = std::strtoll(text, nullptr, 10);
    // strtoll saturates at the long long limits and this clamp then brings the value into int
    // range, so "3000000000" becomes 2147483647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Fills one row of either rank table; the world and country entries differ only in the table they
// pass. The row must be from 0 to Rank_Max - 1, and any other row, or a null table, leaves
// everything unchanged. The texts are released by their destructors on both ways out.
void Set_Rank_Row(Rank_Info* table, Host_Env* env, int32_t row, int32_t score, Host_String country, Host_String id,
                  Host_String name, const int32_t (&part)[6])
{
    Text c(env, country);
    Text i(env, id);
    Text n(env, name);
    if (table == nullptr || row < 0 || row >= Game_Info::Rank_Max)
        return;
    Rank_Info& r = table[row];
    r.Score = score;
    Copy_Text(r.Name, n.c_str());
    Copy_Text(r.ID, i.c_str());
    Copy_Text(r.Country, c.c_str());
    Copy_Parts(r.Parts, part);
}

// Adds the messages the game holds locally to the count the host reports. A host count of 5, a
// manager total of 2 and the one extra message give 8, if the table is that large; a negative sum
// becomes 0. Both message result entries use it, so their totals follow the same rule.
int Messages_With_Local(int count)
{
    // Being long long, this widens the whole sum below, so a host count near INT_MAX reaches the
    // clamp without overflowing.
    long long due = G.Info.Get_MSG_Mgr_Total(true);
    long long extra = G.Info.Get_Grand_Father_MSG() == 1 ? 1 : 0;
    // the host's count is clamped to the message table like every total
    return static_cast<int>(std::clamp<long long>(count + due + extra, 0, Game_Info::MSG_Max));
}

} // namespace

// ---- the entries

extern "C" {

// Like the other entries that just store an int, this keeps only the latest value: a second call
// before the game looks at G replaces the first.
void Java_org_nerolan_lumo_AppActivity_InAppBillingResult(Host_Env*, Host_Object, int32_t result)
{
    G.IAB_Result = result;
}

void Java_org_nerolan_lumo_AppActivity_TestSignIn(Host_Env*, Host_Object, int32_t value)
{
    G.Test_SignIn_Result = value;
}

void Java_org_nerolan_lumo_AppActivity_ContryKr(Host_Env*, Host_Object, int32_t value)
{
    G.Country_KR = value;
}

// An empty or null code is ignored, so the country code already held stays in place.
void Java_org_nerolan_lumo_AppActivity_ContryMy(Host_Env* env, Host_Object, Host_String code)
{
    Text t(env, code);
    if (!t.empty())
        Copy_Text(G.Country_Code, t.c_str());
}

// Unlike ContryMy, this stores an empty code too, which clears the language held before.
void Java_org_nerolan_lumo_AppActivity_LanguageMy(Host_Env* env, Host_Object, Host_String code)
{
    Text t(env, code);
    Copy_Text(G.Device_Language, t.c_str());
}

void Java_org_nerolan_lumo_AppActivity_InterstitialAdClose(Host_Env*, Host_Object, int32_t value)
{
    G.Inters_AD_Close = value;
}

// The flag is only raised here, never counted, so two calls before the game looks at it appear as
// one.
void Java_org_nerolan_lumo_AppActivity_lumoOKtoGiveV4VCReward(Host_Env*, Host_Object)
{
    G.Reward_AD_OK = 1;
}

// Uses a flag of its own and leaves Reward_AD_OK as it is.
void Java_org_nerolan_lumo_AppActivity_lumoRewardAdCanceled(Host_Env*, Host_Object)
{
    G.Reward_AD_Cancel = 1;
}

void Java_org_nerolan_lumo_AppActivity_StorageDirectory(Host_Env* env, Host_Object, Host_String path)
{
    Text t(env, path);
    Copy_Text(G.Storage_Dir, t.c_str());
}

// Rebuilds a packet from the host's bytes and hands it to Load_Cloud. A null or empty array is not
// filtered out: Load_Cloud then receives a cleared packet.
void Java_org_nerolan_lumo_AppActivity_GoogleCloudLoad(Host_Env* env, Host_Object, Host_Bytes bytes)
{
    // Zeroed first because a short array fills only the front of the image.
    uint8_t image[PN_Packet::Size] = {};
    // Limits the copy to the size of the image; bytes past PN_Packet::Size are dropped.
    int n = std::min(env->GetArrayLength(bytes), PN_Packet::Size);
    env->GetByteArrayRegion(bytes, 0, n, image);
    PN_Packet packet;
    // The copy starts at the header, so the packet's ID and payload length come from the host's
    // bytes as well.
    packet.CopyToBuffer(image, n);
    G.Info.Load_Cloud(packet);
}

// Raises the flag for an empty date too, so the flag says that the host answered, not that there
// is a date.
void Java_org_nerolan_lumo_AppActivity_GoogleCloudDate(Host_Env* env, Host_Object, Host_String date)
{
    Text t(env, date);
    Copy_Text(G.Cloud_Date, t.c_str());
    G.Cloud_Date_On = 1;
}

void Java_org_nerolan_lumo_AppActivity_GoogleCloudSaveResult(Host_Env*, Host_Object, int32_t value)
{
    G.Cloud_Save_Result = value;
}

void Java_org_nerolan_lumo_AppActivity_GoogleCloudLoadResult(Host_Env*, Host_Object, int32_t value)
{
    G.Cloud_Load_Result = value;
}

void Java_org_nerolan_lumo_AppActivity_GoogleCloudSaveCall(Host_Env*, Host_Object)
{
    G.Info.Save_Cloud();
}

void Java_org_nerolan_lumo_AppActivity_lumoReturnNativeAdElements(Host_Env* env, Host_Object, Host_String a,
                                                                  Host_String b, Host_String c, Host_String d,
                                                                  Host_String e, Host_String f, Host_String g,
                                                                  Host_String h, Host_String i)
{
    // native ads are gone; the texts are only taken and given back
    for (Host_String s : {a, b, c, d, e, f, g, h, i})
        Text t(env, s);
}

void Java_org_nerolan_lumo_AppActivity_FaceBookAuth(Host_Env*, Host_Object, int32_t result)
{
    G.FB_Auth_Result = result;
}

// The key alone decides how the value is passed on, by picking the Update_Cloud overload. Under
// "H0" the value "12" goes in as text, while under a key outside the list it goes in as the number
// 12.
void Java_org_nerolan_lumo_AppActivity_FaceBookLoad(Host_Env* env, Host_Object, Host_String key, Host_String value)
{
    Text k(env, key);
    Text v(env, value);
    static const char* const text_keys[] = {"Stage_Rank", "Gift_Code", "H0", "H1", "H2", "H3", "H4"};
    for (const char* t : text_keys) {
        // The whole key must match, including its case; a key that merely starts with a listed one
        // is treated as a number key.
        if (std::strcmp(k.c_str(), t) == 0) {
            G.Info.Update_Cloud(k.c_str(), v.c_str());
            return;
        }
    }
    // A value that is not a number arrives here as 0, with no sign to Update_Cloud that the text
    // could not be read.
    G.Info.Update_Cloud(k.c_str(), Text_To_Int(v.c_str()));
}

// Starts all four steps in a fixed order and looks at none of their results, so a later step runs
// whatever the earlier ones did.
void Java_org_nerolan_lumo_AppActivity_FaceBookSaveAll(Host_Env*, Host_Object)
{
    G.Info.Save(true, true);
    G.Info.Save_Parts();
    G.Info.Save_HA(true);
    G.Info.Send_Avatar_Tiket();
}

void Java_org_nerolan_lumo_AppActivity_CloudSaveCount(Host_Env*, Host_Object, int32_t count)
{
    // Save_Save_Count takes no count of its own, so the new one has to be in G.Info before it
    // runs.
    G.Info.Set_Save_Count(count);
    G.Info.Save_Save_Count();
}

// With the alarm option off the host gets 0, which it cannot tell from a Time_Heart of 0.
int32_t Java_org_nerolan_lumo_AppActivity_HeartTime(Host_Env*, Host_Object)
{
    if (!G.Option.Get_Alarm())
        return 0;
    return G.Info.Time_Heart();
}

void Java_org_nerolan_lumo_AppActivity_ItemPrice(Host_Env* env, Host_Object, int32_t product, Host_String price)
{
    Text t(env, price);
    // Accepts products 0 to 10, eleven in all, and ignores others; IAB_Price must keep at least
    // that many entries.
    if (product < 0 || product > 10)
        return;
    Copy_Text(G.IAB_Price[product], t.c_str());
}

// An empty or null id or name is passed on as an empty string, without the filter that ContryMy
// has.
void Java_org_nerolan_lumo_AppActivity_MyfbID(Host_Env* env, Host_Object, Host_String id, Host_String name)
{
    Text i(env, id);
    Text n(env, name);
    G.Info.Set_FBID(i.c_str());
    G.Info.Set_FBName(n.c_str());
}

// Fills one row of the friend table without touching the number of friends, which FriendList sets.
// A row outside 0 to Friend_Max - 1 is dropped. The name comes before the id here, the reverse of
// the rank and message entries; both are texts, so the compiler would not notice a swap.
void Java_org_nerolan_lumo_AppActivity_SetFriendInfo(Host_Env* env, Host_Object, int32_t row, int32_t stage,
                                                     Host_String name, Host_String id, int32_t part0, int32_t part1,
                                                     int32_t part2, int32_t part3, int32_t part4, int32_t part5)
{
    Text n(env, name);
    Text i(env, id);
    Friend_Info* table = G.Info.Get_FRIEND_INFO();
    if (table == nullptr || row < 0 || row >= Game_Info::Friend_Max)
        return;
    Friend_Info& f = table[row];
    f.Stage = stage;
    Copy_Text(f.Name, n.c_str());
    Copy_Text(f.ID, i.c_str());
    Copy_Parts(f.Parts, {part0, part1, part2, part3, part4, part5});
}

// Gathers the six separate part numbers into the one array Set_Rank_Row takes.
void Java_org_nerolan_lumo_AppActivity_SetRankInfoWorld(Host_Env* env, Host_Object, int32_t row, int32_t score,
                                                        Host_String country, Host_String id, Host_String name,
                                                        int32_t part0, int32_t part1, int32_t part2, int32_t part3,
                                                        int32_t part4, int32_t part5)
{
    Set_Rank_Row(G.Info.Get_RANK_INFO_World(), env, row, score, country, id, name,
                 {part0, part1, part2, part3, part4, part5});
}

void Java_org_nerolan_lumo_AppActivity_SetRankInfoCountry(Host_Env* env, Host_Object, int32_t row, int32_t score,
                                                          Host_String country, Host_String id, Host_String name,
                                                          int32_t part0, int32_t part1, int32_t part2, int32_t part3,
                                                          int32_t part4, int32_t part5)
{
    Set_Rank_Row(G.Info.Get_RANK_INFO_Country(), env, row, score, country, id, name,
                 {part0, part1, part2, part3, part4, part5});
}

// Sets the total whatever the result says, so a failed request also replaces the earlier count.
void Java_org_nerolan_lumo_AppActivity_FriendList(Host_Env*, Host_Object, int32_t result, int32_t count)
{
    G.Friend_List_Result = result;
    G.Info.Set_FRIEND_INFO_Total(count);
}

// The total is set before Save_Rank_World so that it is current when the save runs. Rank_Result is
// shared with RankResultCountry, so it holds the outcome of whichever call came last.
void Java_org_nerolan_lumo_AppActivity_RankResultWorld(Host_Env*, Host_Object, int32_t result, int32_t count)
{
    G.Rank_Result = result;
    G.Info.Set_RANK_INFO_World_Total(count);
    G.Info.Save_Rank_World();
}

void Java_org_nerolan_lumo_AppActivity_RankResultCountry(Host_Env*, Host_Object, int32_t result, int32_t count)
{
    G.Rank_Result = result;
    G.Info.Set_RANK_INFO_Country_Total(count);
    G.Info.Save_Rank_Country();
}

// Appends one host message behind those already counted in G.Info, closing the gaps left by
// skipped ones. With a total of 3, index 0 goes to slot 3; if index 1 is skipped, index 2 goes to
// 3 + 2 - 1 = slot 4. MSG_Skip_Count must be 0 when a new list starts, or its rows land too low.
void Java_org_nerolan_lumo_AppActivity_SetMessgeList(Host_Env* env, Host_Object, int32_t index, int32_t value,
                                                     int32_t type, Host_String id, Host_String name, int32_t part0,
                                                     int32_t part1, int32_t part2, int32_t part3, int32_t part4,
                                                     int32_t part5)
{
    Text i(env, id);
    Text n(env, name);
    // The cast makes the whole sum long long, so a very large index cannot wrap round into a valid
    // slot.
    long long slot = static_cast<long long>(index) + G.Info.Get_MSG_Total() - G.MSG_Skip_Count;
    // Tested before the duplicate check, so a row beyond slot 99 never adds to the skip count.
    if (slot > 99)
        return;
    // one of the local delayed messages already stands for this sender
    if (G.Info.CHK_MSG(i.c_str())) {
        // Every later row of this list moves down by one to fill the place this one would have
        // taken.
        ++G.MSG_Skip_Count;
        return;
    }
    Msg_Info* table = G.Info.Get_MSG();
    // A negative slot is rejected only after the duplicate check, so a duplicate is counted even
    // when its own slot would be unusable.
    if (slot < 0 || table == nullptr)
        return;
    Msg_Info& m = table[slot];
    m.Type = type;
    Copy_Text(m.Name, n.c_str());
    Copy_Text(m.ID, i.c_str());
    m.Value = value;
    Copy_Parts(m.Parts, {part0, part1, part2, part3, part4, part5});
}

// Replaces the total that SetMessgeList uses as its base, so rows sent after this call would be
// placed from the new total.
void Java_org_nerolan_lumo_AppActivity_MessageListResult(Host_Env*, Host_Object, int32_t result, int32_t count)
{
    G.MSG_List_Result = result;
    G.Info.Set_MSG_Total(Messages_With_Local(count));
}

// Writes G.MSG_Total, not the total inside G.Info, and therefore does not move the slots of
// SetMessgeList.
void Java_org_nerolan_lumo_AppActivity_MessageTotalResult(Host_Env*, Host_Object, int32_t result, int32_t count)
{
    G.MSG_Total_Result = result;
    G.MSG_Total = Messages_With_Local(count);
}

void Java_org_nerolan_lumo_AppActivity_ReadyGDPR(Host_Env*, Host_Object, int32_t value)
{
    g_Ready_GDPR = value;
}

void Java_org_nerolan_lumo_AppActivity_ResetGDPR(Host_Env*, Host_Object, int32_t value)
{
    g_Reset_GDPR = value;
}

// Zero or more counts as connected. The login state is set only when it is 0, so a repeated
// connect does not call the setter again; a negative result is recorded but leaves the login state
// alone.
void Java_org_nerolan_lumo_GameHelper_GooglePlayConnectFinish(Host_Env*, Host_Object, int32_t result)
{
    G.GP_Connect_Result = result;
    if (result >= 0 && G.Get_GooglePlay_LogIn() == 0)
        G.Set_GooglePlay_LogIn(1);
}

// A failed disconnect, below 0, keeps the player logged in.
void Java_org_nerolan_lumo_GameHelper_GooglePlayDisconnectFinish(Host_Env*, Host_Object, int32_t result)
{
    G.GP_Disconnect_Result = result;
    if (result >= 0)
        G.Set_GooglePlay_LogIn(0);
}

} // extern "C"

// ---- the entry table

namespace {

// One environment serves every wrapper, since Host_Env holds no data of its own.
Host_Env Env;
// Lives as long as the program because S hands out its address.
const HostValue No_Text = HostValue::String("");

// A host that passes fewer arguments than an entry takes gets zeros and empty texts.
int32_t I(const HostArgs& a, size_t k)
{
    // Reads the integer member without looking at what kind of value the host passed.
    return k < a.size() ? a[k].i : 0;
}

// The result points into the argument list, so it is good only while that list exists, which
// covers the entry's own run.
Host_String S(const HostArgs& a, size_t k)
{
    return k < a.size() ? &a[k] : &No_Text;
}

// Registers an entry that returns nothing: it adds the activity prefix and answers the host with a
// default HostValue. Entries with a result or under another class name cannot use it and call
// define themselves.
void Def(const std::string& name, std::function<void(const HostArgs&)> entry)
{
    // entry is captured by value because the table calls the wrapper long after this parameter is
    // gone.
    eng::HostEntries::instance().define("Java_org_nerolan_lumo_AppActivity_" + name, [entry](const HostArgs& a) {
        entry(a);
        return HostValue();
    });
}

void Def_Int(const std::string& name, void (*entry)(Host_Env*, Host_Object, int32_t))
{
    Def(name, [entry](const HostArgs& a) { entry(&Env, nullptr, I(a, 0)); });
}

void Def_Two_Ints(const std::string& name, void (*entry)(Host_Env*, Host_Object, int32_t, int32_t))
{
    Def(name, [entry](const HostArgs& a) { entry(&Env, nullptr, I(a, 0), I(a, 1)); });
}

void Def_Text(const std::string& name, void (*entry)(Host_Env*, Host_Object, Host_String))
{
    Def(name, [entry](const HostArgs& a) { entry(&Env, nullptr, S(a, 0)); });
}

void Def_None(const std::string& name, void (*entry)(Host_Env*, Host_Object))
{
    Def(name, [entry](const HostArgs&) { entry(&Env, nullptr); });
}

} // namespace

void Define_Host_Entries()
{
    Def_Int("InAppBillingResult", Java_org_nerolan_lumo_AppActivity_InAppBillingResult);
    Def_Int("TestSignIn", Java_org_nerolan_lumo_AppActivity_TestSignIn);
    Def_Int("ContryKr", Java_org_nerolan_lumo_AppActivity_ContryKr);
    Def_Text("ContryMy", Java_org_nerolan_lumo_AppActivity_ContryMy);
    Def_Text("LanguageMy", Java_org_nerolan_lumo_AppActivity_LanguageMy);
    Def_Int("InterstitialAdClose", Java_org_nerolan_lumo_AppActivity_InterstitialAdClose);
    Def_None("lumoOKtoGiveV4VCReward", Java_org_nerolan_lumo_AppActivity_lumoOKtoGiveV4VCReward);
    Def_None("lumoRewardAdCanceled", Java_org_nerolan_lumo_AppActivity_lumoRewardAdCanceled);
    Def_Text("StorageDirectory", Java_org_nerolan_lumo_AppActivity_StorageDirectory);
    // Def_Text also fits a byte array, because Host_String and Host_Bytes are the same pointer
    // type.
    Def_Text("GoogleCloudLoad", Java_org_nerolan_lumo_AppActivity_GoogleCloudLoad);
    Def_Text("GoogleCloudDate", Java_org_nerolan_lumo_AppActivity_GoogleCloudDate);
    Def_Int("GoogleCloudSaveResult", Java_org_nerolan_lumo_AppActivity_GoogleCloudSaveResult);
    Def_Int("GoogleCloudLoadResult", Java_org_nerolan_lumo_AppActivity_GoogleCloudLoadResult);
    Def_None("GoogleCloudSaveCall", Java_org_nerolan_lumo_AppActivity_GoogleCloudSaveCall);
    Def("lumoReturnNativeAdElements", [](const HostArgs& a) {
        Java_org_nerolan_lumo_AppActivity_lumoReturnNativeAdElements(&Env, nullptr, S(a, 0), S(a, 1), S(a, 2), S(a, 3),
                                                                     S(a, 4), S(a, 5), S(a, 6), S(a, 7), S(a, 8));
    });
    Def_Int("FaceBookAuth", Java_org_nerolan_lumo_AppActivity_FaceBookAuth);
    Def("FaceBookLoad",
        [](const HostArgs& a) { Java_org_nerolan_lumo_AppActivity_FaceBookLoad(&Env, nullptr, S(a, 0), S(a, 1)); });
    Def_None("FaceBookSaveAll", Java_org_nerolan_lumo_AppActivity_FaceBookSaveAll);
    Def_Int("CloudSaveCount", Java_org_nerolan_lumo_AppActivity_CloudSaveCount);
    // Defined directly because Def would throw away the number the host is asking for.
    eng::HostEntries::instance().define("Java_org_nerolan_lumo_AppActivity_HeartTime", [](const HostArgs&) {
        return HostValue::Int(Java_org_nerolan_lumo_AppActivity_HeartTime(&Env, nullptr));
    });
    Def("ItemPrice",
        [](const HostArgs& a) { Java_org_nerolan_lumo_AppActivity_ItemPrice(&Env, nullptr, I(a, 0), S(a, 1)); });
    Def("MyfbID", [](const HostArgs& a) { Java_org_nerolan_lumo_AppActivity_MyfbID(&Env, nullptr, S(a, 0), S(a, 1)); });
    // Arguments 0 and 1 are row and stage, 2 and 3 are name and id, and the parts follow from 4 to
    // 9.
    Def("SetFriendInfo", [](const HostArgs& a) {
        Java_org_nerolan_lumo_AppActivity_SetFriendInfo(&Env, nullptr, I(a, 0), I(a, 1), S(a, 2), S(a, 3), I(a, 4),
                                                        I(a, 5), I(a, 6), I(a, 7), I(a, 8), I(a, 9));
    });
    Def("SetRankInfoWorld", [](const HostArgs& a) {
        Java_org_nerolan_lumo_AppActivity_SetRankInfoWorld(&Env, nullptr, I(a, 0), I(a, 1), S(a, 2), S(a, 3), S(a, 4),
                                                           I(a, 5), I(a, 6), I(a, 7), I(a, 8), I(a, 9), I(a, 10));
    });
    Def("SetRankInfoCountry", [](const HostArgs& a) {
        Java_org_nerolan_lumo_AppActivity_SetRankInfoCountry(&Env, nullptr, I(a, 0), I(a, 1), S(a, 2), S(a, 3), S(a, 4),
                                                             I(a, 5), I(a, 6), I(a, 7), I(a, 8), I(a, 9), I(a, 10));
    });
    Def_Two_Ints("FriendList", Java_org_nerolan_lumo_AppActivity_FriendList);
    Def_Two_Ints("RankResultWorld", Java_org_nerolan_lumo_AppActivity_RankResultWorld);
    Def_Two_Ints("RankResultCountry", Java_org_nerolan_lumo_AppActivity_RankResultCountry);
    // Three integers come first, so the texts sit at 3 and 4 and the parts at 5 to 10.
    Def("SetMessgeList", [](const HostArgs& a) {
        Java_org_nerolan_lumo_AppActivity_SetMessgeList(&Env, nullptr, I(a, 0), I(a, 1), I(a, 2), S(a, 3), S(a, 4),
                                                        I(a, 5), I(a, 6), I(a, 7), I(a, 8), I(a, 9), I(a, 10));
    });
    Def_Two_Ints("MessageListResult", Java_org_nerolan_lumo_AppActivity_MessageListResult);
    Def_Two_Ints("MessageTotalResult", Java_org_nerolan_lumo_AppActivity_MessageTotalResult);
    Def_Int("ReadyGDPR", Java_org_nerolan_lumo_AppActivity_ReadyGDPR);
    Def_Int("ResetGDPR", Java_org_nerolan_lumo_AppActivity_ResetGDPR);

    // These two belong to GameHelper, so the activity prefix that Def adds would give them the
    // wrong name.
    eng::HostEntries& e = eng::HostEntries::instance();
    e.define("Java_org_nerolan_lumo_GameHelper_GooglePlayConnectFinish", [](const HostArgs& a) {
        Java_org_nerolan_lumo_GameHelper_GooglePlayConnectFinish(&Env, nullptr, I(a, 0));
        return HostValue();
    });
    e.define("Java_org_nerolan_lumo_GameHelper_GooglePlayDisconnectFinish", [](const HostArgs& a) {
        Java_org_nerolan_lumo_GameHelper_GooglePlayDisconnectFinish(&Env, nullptr, I(a, 0));
        return HostValue();
    });
}
