/*
 * Declares the functions the host calls by name and the small environment through which they read
 * its values. Strings and byte arrays both arrive as pointers to a HostValue, and the Host_Env
 * method applied decides which way the value is read. C linkage keeps the exported names plain.
 * The names and the parameter order form a contract with the host: a change here must be matched
 * in the wrappers of Define_Host_Entries and on the host's side.
 */
#pragma once

#include "platform/host/HostValue.h"

#include <cstdint>

// The game's native entry points, under the plain names the host activity calls.
// Each receives the bridge environment and the calling object first, then the
// host's arguments. The hosts reach them through the platform's entry queue, so
// they always run on the main thread, in the frame's host slot.

using Host_Object = const void*;
using Host_String = const eng::HostValue*;
using Host_Bytes = const eng::HostValue*;

// What an entry uses to read the host's strings and byte arrays.
struct Host_Env
{
    // The pointer is borrowed from the value and must not be used once that value is gone or
    // changed. The result is never null; a null text gives an empty string.
    const char* GetStringUTFChars(Host_String text);
    // Call it once for each GetStringUTFChars, as the JNI function of that name expects, even
    // though it has nothing to free here.
    void ReleaseStringUTFChars(Host_String text, const char* chars);
    // Counts bytes; a null array has length 0.
    int GetArrayLength(Host_Bytes bytes);
    // out must have room for length bytes. Fewer may be written, and nothing reports it, so ask
    // GetArrayLength first.
    void GetByteArrayRegion(Host_Bytes bytes, int start, int length, uint8_t* out);
};

// Puts every entry below into the platform's entry table, by its exported name.
void Define_Host_Entries();

extern "C" {

void Java_org_nerolan_lumo_AppActivity_InAppBillingResult(Host_Env* env, Host_Object thiz, int32_t result);
void Java_org_nerolan_lumo_AppActivity_TestSignIn(Host_Env* env, Host_Object thiz, int32_t value);
void Java_org_nerolan_lumo_AppActivity_ContryKr(Host_Env* env, Host_Object thiz, int32_t value);
// Passing an empty code does not clear the stored one.
void Java_org_nerolan_lumo_AppActivity_ContryMy(Host_Env* env, Host_Object thiz, Host_String code);
void Java_org_nerolan_lumo_AppActivity_LanguageMy(Host_Env* env, Host_Object thiz, Host_String code);
void Java_org_nerolan_lumo_AppActivity_InterstitialAdClose(Host_Env* env, Host_Object thiz, int32_t value);
void Java_org_nerolan_lumo_AppActivity_lumoOKtoGiveV4VCReward(Host_Env* env, Host_Object thiz);
void Java_org_nerolan_lumo_AppActivity_lumoRewardAdCanceled(Host_Env* env, Host_Object thiz);
void Java_org_nerolan_lumo_AppActivity_StorageDirectory(Host_Env* env, Host_Object thiz, Host_String path);
// Expects the image of a whole packet, header first, not just its payload.
void Java_org_nerolan_lumo_AppActivity_GoogleCloudLoad(Host_Env* env, Host_Object thiz, Host_Bytes bytes);
void Java_org_nerolan_lumo_AppActivity_GoogleCloudDate(Host_Env* env, Host_Object thiz, Host_String date);
void Java_org_nerolan_lumo_AppActivity_GoogleCloudSaveResult(Host_Env* env, Host_Object thiz, int32_t value);
void Java_org_nerolan_lumo_AppActivity_GoogleCloudLoadResult(Host_Env* env, Host_Object thiz, int32_t value);
void Java_org_nerolan_lumo_AppActivity_GoogleCloudSaveCall(Host_Env* env, Host_Object thiz);
void Java_org_nerolan_lumo_AppActivity_lumoReturnNativeAdElements(Host_Env* env, Host_Object thiz, Host_String a,
                                                                  Host_String b, Host_String c, Host_String d,
                                                                  Host_String e, Host_String f, Host_String g,
                                                                  Host_String h, Host_String i);
void Java_org_nerolan_lumo_AppActivity_FaceBookAuth(Host_Env* env, Host_Object thiz, int32_t result);
// The value travels as text even under a key that stands for a number; the entry does the
// conversion.
void Java_org_nerolan_lumo_AppActivity_FaceBookLoad(Host_Env* env, Host_Object thiz, Host_String key,
                                                    Host_String value);
void Java_org_nerolan_lumo_AppActivity_FaceBookSaveAll(Host_Env* env, Host_Object thiz);
void Java_org_nerolan_lumo_AppActivity_CloudSaveCount(Host_Env* env, Host_Object thiz, int32_t count);
// The one entry whose result the host receives.
int32_t Java_org_nerolan_lumo_AppActivity_HeartTime(Host_Env* env, Host_Object thiz);
// product is an index from 0 to 10.
void Java_org_nerolan_lumo_AppActivity_ItemPrice(Host_Env* env, Host_Object thiz, int32_t product, Host_String price);
void Java_org_nerolan_lumo_AppActivity_MyfbID(Host_Env* env, Host_Object thiz, Host_String id, Host_String name);
// row counts from 0. A row that does not fit is dropped without any answer to the host.
void Java_org_nerolan_lumo_AppActivity_SetFriendInfo(Host_Env* env, Host_Object thiz, int32_t row, int32_t stage,
                                                     Host_String name, Host_String id, int32_t part0, int32_t part1,
                                                     int32_t part2, int32_t part3, int32_t part4, int32_t part5);
// Send the rows before RankResultWorld, which triggers the save of the world ranking; a row sent
// later misses that save. The country table and RankResultCountry pair up in the same way.
void Java_org_nerolan_lumo_AppActivity_SetRankInfoWorld(Host_Env* env, Host_Object thiz, int32_t row, int32_t score,
                                                        Host_String country, Host_String id, Host_String name,
                                                        int32_t part0, int32_t part1, int32_t part2, int32_t part3,
                                                        int32_t part4, int32_t part5);
void Java_org_nerolan_lumo_AppActivity_SetRankInfoCountry(Host_Env* env, Host_Object thiz, int32_t row, int32_t score,
                                                          Host_String country, Host_String id, Host_String name,
                                                          int32_t part0, int32_t part1, int32_t part2, int32_t part3,
                                                          int32_t part4, int32_t part5);
// count replaces the stored number of friends even when result reports a failure.
void Java_org_nerolan_lumo_AppActivity_FriendList(Host_Env* env, Host_Object thiz, int32_t result, int32_t count);
void Java_org_nerolan_lumo_AppActivity_RankResultWorld(Host_Env* env, Host_Object thiz, int32_t result, int32_t count);
void Java_org_nerolan_lumo_AppActivity_RankResultCountry(Host_Env* env, Host_Object thiz, int32_t result,
                                                         int32_t count);
// index is the place in the host's own list, not the slot in the game's table; the entry adds the
// messages already there and subtracts the skipped ones.
void Java_org_nerolan_lumo_AppActivity_SetMessgeList(Host_Env* env, Host_Object thiz, int32_t index, int32_t value,
                                                     int32_t type, Host_String id, Host_String name, int32_t part0,
                                                     int32_t part1, int32_t part2, int32_t part3, int32_t part4,
                                                     int32_t part5);
// count covers the host's messages only; the local ones are added by the entry.
void Java_org_nerolan_lumo_AppActivity_MessageListResult(Host_Env* env, Host_Object thiz, int32_t result,
                                                         int32_t count);
void Java_org_nerolan_lumo_AppActivity_MessageTotalResult(Host_Env* env, Host_Object thiz, int32_t result,
                                                          int32_t count);
void Java_org_nerolan_lumo_AppActivity_ReadyGDPR(Host_Env* env, Host_Object thiz, int32_t value);
void Java_org_nerolan_lumo_AppActivity_ResetGDPR(Host_Env* env, Host_Object thiz, int32_t value);

// A result of 0 or more means success, here and in the disconnect call.
void Java_org_nerolan_lumo_GameHelper_GooglePlayConnectFinish(Host_Env* env, Host_Object thiz, int32_t result);
void Java_org_nerolan_lumo_GameHelper_GooglePlayDisconnectFinish(Host_Env* env, Host_Object thiz, int32_t result);

} // extern "C"
