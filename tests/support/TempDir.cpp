/*
 * Makes a uniquely named directory, reads and writes whole files in it by name, and deletes the
 * tree in the destructor.
 */
#include "TempDir.h"

#include "platform/files/FileUtils.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

} // namespace

TempDir::TempDir()
{
    std::string templ = "/tmp/kzq-test-XXXXXX";
    // mkdtemp fills in the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
}

// FTW_DEPTH visits a directory's contents before the directory, which remove() needs empty;
// FTW_PHYS keeps links from being followed.
TempDir::~TempDir()
{
    ::nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::FILE* f = std::fopen(file(name).c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + file(name));
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::string TempDir::read(const std::string& name) const
{
    std::string out;
    eng::FileUtils::readWholeFile(file(name), out);
    return out;
}
