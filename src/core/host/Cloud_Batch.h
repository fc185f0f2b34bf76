#pragma once
// One key-value batch for the host's cloud store. Opening it sends ("Clear",
// "NONE"), each Add one pair, Close or the end of its scope ("Send", "NONE"),
// once. Ints go to the host as ints and texts as texts; Add_Text sends an int
// as its decimal text, for the keys the store has always had as text.

class Cloud_Batch
{
public:
    // the items 0-6: three hammers, three jewel boosters, the five moves
    static constexpr int Items = 7;

    Cloud_Batch();
    ~Cloud_Batch();
    Cloud_Batch(const Cloud_Batch&) = delete;
    Cloud_Batch& operator=(const Cloud_Batch&) = delete;

    void Add(const char* key, int value);
    void Add(const char* key, const char* value);
    void Add_Text(const char* key, int value);
    // the item's count under its key; nothing for an index past the items
    void Add_Item(int item, int count);
    void Close();

    // the store's key for an item ("ITEM_HAMMER_NORMA" ...), null past the items
    static const char* Item_Key(int item);

private:
    bool m_Open = true;
};
