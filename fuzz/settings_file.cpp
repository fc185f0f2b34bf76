// The game's settings-file reader (and the editor's) on arbitrary bytes.
#include "core/data/Edit_File.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    long n = static_cast<long>(size);
    Edit_Info edit;
    Edit_File_Read_Game(text, n, edit);
    Edit_File_Book book = Edit_File_Book_From(Edit_Info(), 0, nullptr);
    book[5].Lines.resize(3);
    Edit_File_Read_Editor(text, n, book);
    return 0;
}
