#pragma once
// What the content tools read from disk: a whole file, and the monster and
// object tables a stage's monsters and objects are looked up in.
#include <string>

class Content_Tables;

bool Tool_Read_File(const std::string& path, std::string& text);
// Monster.txt and Object.txt of dir into tables; false with the path it
// could not read.
bool Tool_Read_Tables(std::string dir, Content_Tables& tables, std::string& unread);
