// The text-table reader on arbitrary bytes, in the first and the last language.
#include "core/QN_TEXT.h"

#include "platform/files/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QN_TEXT table;
    const char* text = reinterpret_cast<const char*>(data);
    table.Load_Data(text, static_cast<long>(size), 0);
    table.Load_Data(text, static_cast<long>(size), 13);
    eng::clearMessageBoxRecords();
    // every text stays terminated inside its buffer
    for (int id = 0; id < QN_TEXT::Total; ++id)
        if (std::memchr(table.Get_Text(id), 0, Text_Table::Text_Size) == nullptr)
            std::abort();
    return 0;
}
