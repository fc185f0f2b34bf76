/*
 * Fills a temporary in the target's directory and renames it over the target, so a reader sees the
 * old content or the new, not a mix. The constructor opens the temporary, the caller writes to
 * stream(), and commit() puts it in place; the destructor drops what was not committed. A
 * non-empty tempPath_ marks a temporary still to be removed.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace eng {

AtomicFile::AtomicFile(const std::string& path) : path_(path)
{
    // mkstemp gives a name nobody else writes, in the same directory so rename stays atomic
    std::string templ = path + ".tmpXXXXXX";
    int fd = ::mkstemp(templ.data());
    if (fd < 0) {
        error_ = errno;
        return;
    }
    ::fchmod(fd, 0644);
    stream_ = ::fdopen(fd, "wb");
    if (!stream_) {
        error_ = errno;
        ::close(fd);
        ::unlink(templ.c_str());
        return;
    }
    tempPath_ = templ;
}

AtomicFile::~AtomicFile()
{
    abandon();
}

bool AtomicFile::commit()
{
    if (!stream_)
        return false;
    errno = 0;
    // Synced before the rename; otherwise a crash could leave the final name on data that never
    // reached the disk.
    bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(::fileno(stream_)) == 0;
    if (!ok)
        error_ = errno;
    // fclose ends the stream even when it fails, so stream_ is cleared either way and must not be
    // closed again.
    if (std::fclose(stream_) != 0 && ok) {
        ok = false;
        error_ = errno;
    }
    stream_ = nullptr;
    if (ok && ::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        ok = false;
        error_ = errno;
    }
    if (!ok) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
        return false;
    }
    tempPath_.clear();
    // make the rename itself durable
    size_t slash = path_.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path_.substr(0, slash));
    // Best effort: the file is already in place, so a failure here does not change the result.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void AtomicFile::abandon()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

} // namespace eng
