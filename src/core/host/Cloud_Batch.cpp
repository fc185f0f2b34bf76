/*
 * Brackets a run of FB_Save_Data calls between "Clear" and "Send". Each pair goes to the host at
 * once and nothing is held here, so two batches open together would mix their calls. After Close
 * the Add methods do nothing.
 */
#include "core/host/Cloud_Batch.h"

#include "core/host/JNI_Bridge.h"

#include <cstdio>

namespace {

// Keys as the cloud store has always had them, spellings included.
const char* const Item_Keys[Cloud_Batch::Items] = {
    "ITEM_HAMMER_NORMA", "ITEM_HAMMER_CROSS", "ITEM_HAMMER_COLOR", "ITEM_JEWEL_ROKET",
    "ITEM_JEWEL_COLOR",  "ITEM_JEWEL_BOMB",   "ITEM_5_MOVES",
};

} // namespace

Cloud_Batch::Cloud_Batch()
{
    FB_Save_Data("Clear", "NONE");
}

Cloud_Batch::~Cloud_Batch()
{
    Close();
}

void Cloud_Batch::Add(const char* key, int value)
{
    if (m_Open)
        FB_Save_Data(key, value);
}

void Cloud_Batch::Add(const char* key, const char* value)
{
    if (m_Open)
        FB_Save_Data(key, value);
}

void Cloud_Batch::Add_Text(const char* key, int value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    Add(key, text);
}

void Cloud_Batch::Add_Item(int item, int count)
{
    if (const char* key = Item_Key(item))
        Add(key, count);
}

void Cloud_Batch::Close()
{
    if (!m_Open)
        return;
    // Cleared before sending, so the destructor does not send again after an explicit Close.
    m_Open = false;
    FB_Save_Data("Send", "NONE");
}

const char* Cloud_Batch::Item_Key(int item)
{
    return item >= 0 && item < Items ? Item_Keys[item] : nullptr;
}
