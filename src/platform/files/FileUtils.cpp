/*
 * Finds, reads and saves the program's files. Content names go through fullPathForFilename, which
 * tries the search paths below the overlay root and then below the content root. Saves go through
 * AtomicFile, and readOwnFile reads such files back, moving one it cannot use out of the way. The
 * writable folder comes from the override or the environment and is cached in writablePath_ until
 * setWritablePath or reset clears it. Several helpers report failure through errno, so it has to
 * be read or copied before another call changes it.
 */
#include "platform/files/FileUtils.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/files/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace eng {

namespace {

// Follows symbolic links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Adds a slash just where one is missing: "a" and "a/" joined with "b" both give "a/b". An empty
// dir gives the name alone, not a path from the root.
std::string joinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

// A content name never climbs out of its search path.
bool climbsOut(const std::string& name)
{
    // Compares whole components between slashes, so "a/../b" is refused while "a..b" passes. After
    // a trailing slash start equals name.size(), which compare() still accepts as an empty
    // component.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return true;
        start = end + 1;
    }
    return false;
}

// lstat also sees a dangling symbolic link, which stat would report as missing and a rename would
// replace.
bool pathExists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The whole file, at most maxBytes of it; false with error set (EFBIG when longer).
bool readAll(const std::string& path, std::string& out, size_t maxBytes, int& error)
{
    out.clear();
    error = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = errno;
        return false;
    }
    char buf[65536];
    size_t n;
    errno = 0;
    while (error == 0 && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // out never grows past maxBytes, so the subtraction cannot wrap. With a limit of 100 and
        // 90 bytes held, a chunk of 20 exceeds the 10 left and gives EFBIG.
        if (n > maxBytes - out.size())
            error = EFBIG;
        else
            out.append(buf, n);
    }
    // fread returns 0 both at the end of the file and on a fault; ferror tells them apart. EIO
    // steps in when errno stayed 0, because an error of 0 would read as success.
    if (error == 0 && std::ferror(f))
        error = errno != 0 ? errno : EIO;
    std::fclose(f);
    // A failed read leaves nothing behind that could be taken for the whole file.
    if (error != 0)
        out.clear();
    return error == 0;
}

// The atomic writer's temporaries end in ".tmp" and six letters or digits.
bool isWriterTemporary(const char* name)
{
    // The length test keeps name + n - tail inside the string and refuses a name that is nothing
    // but the ending. "save.dat.tmpaB3x9Z" matches: ".tmp", then six letters or digits.
    size_t n = std::strlen(name);
    const size_t tail = 4 + 6;
    if (n <= tail || std::strncmp(name + n - tail, ".tmp", 4) != 0)
        return false;
    for (size_t i = n - 6; i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks. With HOME
// unset or empty the folder lies below the current directory.
std::string xdgWritablePath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return joinPath(xdg, "kzq/");
    const char* home = std::getenv("HOME");
    std::string base = (home && home[0]) ? home : ".";
    return joinPath(base, ".local/share/kzq/");
}

} // namespace

// A root given relative to where the program was started, made absolute once:
// the full paths handed out are read again later, and a relative one would be
// looked for below the root a second time.
std::string fromWorkingDirectory(const std::string& root)
{
    // An empty root stays empty, which for the overlay means there is none.
    if (root.empty() || root[0] == '/')
        return root;
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr)
        return root;
    return joinPath(cwd, root);
}

// Finds the content from the executable's own location, so the directory the program was started
// from does not matter. The folder beside the program wins when it holds Images or when no
// installed path is given; otherwise installed is used, relative to the program's folder unless it
// is absolute. If /proc/self/exe cannot be read, the relative "content" is the answer.
std::string defaultContentRoot(const std::string& installed)
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return "content";
    // readlink writes no terminating null, so the length has to come from n.
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    std::string dir = slash == std::string::npos ? "." : exe.substr(0, slash);
    std::string beside = joinPath(dir, "content");
    if (installed.empty() || isDirectory(joinPath(beside, "Images")))
        return beside;
    if (installed[0] == '/')
        return installed;
    // "../share/kzq" from /usr/bin is /usr/share/kzq
    std::string rest = installed;
    // Each leading "../" is taken off as text together with the last folder of dir. A dir such as
    // "/usr", with no slash but the first, is not shortened further; what is left of "../" then
    // stays in the path for the system to resolve.
    while (rest.compare(0, 3, "../") == 0 && dir.rfind('/') != std::string::npos && dir.rfind('/') > 0) {
        dir.erase(dir.rfind('/'));
        rest.erase(0, 3);
    }
    return joinPath(dir, rest);
}

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    reset();
}

// The constructor starts here too, so a new field needs its starting value in this method. The
// folder is not recreated and a lock already taken is not released.
void FileUtils::reset()
{
    contentRoot_ = defaultContentRoot();
    overlayRoot_.clear();
    searchPaths_ = {"Images"};
    writableOverride_.clear();
    writablePath_.clear();
    savedHook_ = nullptr;
}

void FileUtils::setContentRoot(const std::string& root)
{
    contentRoot_ = fromWorkingDirectory(root);
}

const std::string& FileUtils::getContentRoot() const
{
    return contentRoot_;
}

void FileUtils::setOverlayRoot(const std::string& root)
{
    overlayRoot_ = fromWorkingDirectory(root);
}

const std::string& FileUtils::getOverlayRoot() const
{
    return overlayRoot_;
}

// A path already listed keeps its place, even when front is set. The comparison is on the text, so
// "Images" and "Images/" are two entries.
void FileUtils::addSearchPath(const std::string& path, bool front)
{
    for (const std::string& p : searchPaths_)
        if (p == path)
            return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    searchPaths_ = paths;
}

const std::vector<std::string>& FileUtils::getSearchPaths() const
{
    return searchPaths_;
}

// An absolute search path ignores root, which is why the overlay pass skips such paths and leaves
// them to the content pass.
std::string FileUtils::resolveSearchPath(const std::string& root, const std::string& path) const
{
    if (!path.empty() && path[0] == '/')
        return path;
    return joinPath(root, path);
}

// Returns the first regular file that matches, or an empty string. The overlay pass runs to its
// end before the content pass starts, so with search paths A and B a file in the overlay's B wins
// over one of the same name in the content's A.
std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty())
        return "";
    // An absolute name skips the search, so a full path returned from here can be passed back in
    // as a name.
    if (name[0] == '/')
        return isRegularFile(name) ? name : "";
    if (climbsOut(name))
        return "";
    if (!overlayRoot_.empty())
        for (const std::string& p : searchPaths_) {
            if (!p.empty() && p[0] == '/')
                continue; // not below a root: tried once, below
            std::string full = joinPath(resolveSearchPath(overlayRoot_, p), name);
            if (isRegularFile(full))
                return full;
        }
    for (const std::string& p : searchPaths_) {
        std::string full = joinPath(resolveSearchPath(contentRoot_, p), name);
        if (isRegularFile(full))
            return full;
    }
    return "";
}

bool FileUtils::readWholeFile(const std::string& path, std::string& out)
{
    out.clear();
    // An empty path is how fullPathForFilename says "not found"; it fails without a log line.
    if (path.empty())
        return false;
    int error = 0;
    if (!readAll(path, out, out.max_size(), error)) {
        // a file that is not there is for the caller to judge; one that is there but closed to us is a fault
        if (error != ENOENT && error != ENOTDIR)
            log(LogLevel::Error, "cannot read %s: %s", path.c_str(), std::strerror(error));
        return false;
    }
    log(LogLevel::Info, "read %s (%zu bytes)", path.c_str(), out.size());
    return true;
}

// Renames a file to path.bad- and a time stamp in the same folder, so its content is kept while
// the path becomes free. It logs the outcome either way and returns whether the file was moved.
bool FileUtils::setAside(const std::string& path, const std::string& why)
{
    Clock& clock = Clock::instance();
    std::tm t = clock.localTime(clock.wallTime());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
    std::string base = path + ".bad-" + stamp;
    std::string target = base;
    // A name taken within the same second gets "-2", then "-3", up to "-100". If that one is taken
    // too, the check below leaves error at EEXIST; rename would silently replace the file already
    // there.
    for (int n = 2; pathExists(target) && n <= 100; ++n)
        target = base + "-" + std::to_string(n);
    int error = EEXIST;
    if (!pathExists(target)) {
        if (::rename(path.c_str(), target.c_str()) == 0) {
            log(LogLevel::Error, "%s %s; kept as %s, going on without it", path.c_str(), why.c_str(), target.c_str());
            return true;
        }
        error = errno;
    }
    log(LogLevel::Error, "%s %s, and it could not be moved aside (%s); going on without it", path.c_str(), why.c_str(),
        std::strerror(error));
    return false;
}

// Reads a file of the program's own, up to maxBytes. A missing file fails quietly. A regular file
// that is too large or unreadable goes to setAside, so that a later save to the same path does not
// replace it. After a failure out is empty.
bool FileUtils::readOwnFile(const std::string& path, std::string& out, size_t maxBytes)
{
    out.clear();
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        if (!path.empty() && errno != ENOENT && errno != ENOTDIR)
            log(LogLevel::Error, "cannot read %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // Tested before opening, because fopen on a pipe without a writer would block.
    if (!S_ISREG(st.st_mode)) {
        // a folder (or a pipe) where the file goes holds nothing of ours, and no save replaces it
        log(LogLevel::Error, "cannot read %s: %s", path.c_str(),
            S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
        return false;
    }
    int error = 0;
    // The size from stat spares reading a file that is plainly too large; readAll applies the
    // limit again because the file may grow in between.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = EFBIG;
    } else if (readAll(path, out, maxBytes, error)) {
        log(LogLevel::Info, "read %s (%zu bytes)", path.c_str(), out.size());
        return true;
    }
    if (error == ENOENT)
        return false; // gone since the look
    setAside(path, error == EFBIG ? "is larger than " + std::to_string(maxBytes) + " bytes"
                                  : std::string("cannot be read (") + std::strerror(error) + ")");
    return false;
}

// A save in progress has a temporary of the same form, so call this before saves into dir begin
// and while no other process writes there. Returns the number of files removed; a folder that
// cannot be opened counts as 0.
int FileUtils::removeStaleTemporaries(const std::string& dir)
{
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return 0;
    // Collected first and removed after closedir, so the folder does not change while readdir
    // walks through it.
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(d))
        if (isWriterTemporary(e->d_name) && isRegularFile(joinPath(dir, e->d_name)))
            stale.push_back(joinPath(dir, e->d_name));
    ::closedir(d);
    int removed = 0;
    for (const std::string& path : stale) {
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            log(LogLevel::Info, "removed %s, left by a save that was cut off", path.c_str());
        } else {
            log(LogLevel::Error, "cannot remove %s, left by a save that was cut off: %s", path.c_str(),
                std::strerror(errno));
        }
    }
    return removed;
}

// A missing or unreadable file gives an empty string, just as an empty file does; isFileExist or
// getFileSize can tell a missing one apart.
std::string FileUtils::getStringFromFile(const std::string& name) const
{
    std::string out;
    readWholeFile(fullPathForFilename(name), out);
    return out;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const
{
    std::string s = getStringFromFile(name);
    return std::vector<uint8_t>(s.begin(), s.end());
}

bool FileUtils::isFileExist(const std::string& name) const
{
    return !fullPathForFilename(name).empty();
}

// -1 stands for a file that was not found, which keeps 0 for an empty one.
long FileUtils::getFileSize(const std::string& name) const
{
    std::string full = fullPathForFilename(name);
    struct stat st;
    if (full.empty() || ::stat(full.c_str(), &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

// Clearing the cached path makes the next getWritablePath work out and create the folder anew. An
// empty dir brings back the default from the environment.
void FileUtils::setWritablePath(const std::string& dir)
{
    writableOverride_ = dir;
    writablePath_.clear();
}

std::string FileUtils::writableDirectory() const
{
    std::string dir = writableOverride_.empty() ? xdgWritablePath() : writableOverride_;
    // back() needs a non-empty string, and xdgWritablePath always returns one. Callers append file
    // names directly, so the closing slash must be there.
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

// Creates the folder on the first call and then answers from the cache. The path is cached even
// when creating it failed, so that error is logged once and later saves report their own.
std::string FileUtils::getWritablePath()
{
    if (writablePath_.empty()) {
        std::string dir = writableDirectory();
        if (!createDirectories(dir))
            log(LogLevel::Error, "cannot create the data folder %s: %s", dir.c_str(), std::strerror(errno));
        writablePath_ = dir;
    }
    return writablePath_;
}

bool FileUtils::checkWritablePath(std::string& error)
{
    std::string dir = writableDirectory();
    // Keeps the errno of the step that failed, before the close, unlink or string building that
    // follows can change it.
    int why = 0;
    if (!createDirectories(dir)) {
        why = errno;
    } else {
        // the mode bits do not tell (root writes anyway, a read-only mount does not): try it
        std::string probe = dir + ".kzq-probe-XXXXXX";
        int fd = ::mkstemp(probe.data());
        if (fd < 0) {
            why = errno;
        } else {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    if (why != 0) {
        error = "the data folder " + dir + " cannot be written (" + std::strerror(why) +
                "); give a writable one with --data DIR";
        return false;
    }
    // Caches the tested folder, so getWritablePath returns it without creating it again.
    writablePath_ = dir;
    return true;
}

// Guards the folder against a second running program through an flock on kzq.lock; the file itself
// may remain, as the lock is what counts. Call it once per folder: a second call opens the file
// anew and is refused by the lock of the first.
bool FileUtils::lockWritablePath(std::string& error)
{
    std::string dir = getWritablePath();
    std::string path = dir + "kzq.lock";
    // left open on purpose: the lock lasts as long as the process
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the data folder " + dir + " cannot be written (" + std::strerror(errno) +
                "); give a writable one with --data DIR";
        return false;
    }
    // LOCK_NB makes a second program fail at once instead of waiting. O_CLOEXEC above keeps
    // programs started from this one from inheriting the descriptor and holding the lock after it
    // ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
        error = "the data folder " + dir + " is in use by another kzq; close it or give another folder with --data DIR";
        return false;
    }
    // a file system without locks: the folder is still usable, only unguarded
    log(LogLevel::Error, "cannot lock %s (%s); another kzq on this folder would go unnoticed", path.c_str(),
        std::strerror(why));
    return true;
}

// Looks just for the Images folder below the content root; the overlay and the search paths play
// no part.
bool FileUtils::checkContentRoot(std::string& error) const
{
    std::string images = joinPath(contentRoot_, "Images");
    if (isDirectory(images))
        return true;
    error = "no content: " + images + " is not a folder; give the folder that holds Images with --content DIR";
    return false;
}

std::string FileUtils::getStorageDirectory()
{
    return getWritablePath() + "storage";
}

// Creates each missing level from the left: "/a/b" yields "", which is skipped, then "/a", then
// "/a/b". When a non-empty dir fails, errno holds the cause, which callers print.
bool FileUtils::createDirectories(const std::string& dir)
{
    if (dir.empty())
        return false;
    std::string path;
    size_t start = 0;
    while (start < dir.size()) {
        size_t end = dir.find('/', start);
        if (end == std::string::npos)
            end = dir.size();
        path = dir.substr(0, end);
        if (!path.empty() && !isDirectory(path)) {
            // EEXIST is let through because another process may have made the folder since the
            // check. If a file has that name instead, a later mkdir or the final check fails.
            if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        start = end + 1;
    }
    if (isDirectory(dir))
        return true;
    errno = ENOTDIR; // a file stands where a folder should be
    return false;
}

// Feeds the data to an AtomicFile in pieces. A given write function takes the place of fwrite and
// must return the number of bytes it was handed, or the save fails. Each early return destroys
// file, which removes the temporary.
bool FileUtils::writeFileAtomically(const std::string& path, const void* data, size_t size, const WriteFn& write)
{
    AtomicFile file(path);
    auto failed = [&path](int error) {
        log(LogLevel::Error, "cannot save %s: %s", path.c_str(), error != 0 ? std::strerror(error) : "write failed");
        return false;
    };
    if (!file.stream())
        return failed(file.error());
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        // 10000 bytes go out as 4096, 4096 and 1808. With a size of 0 the loop is skipped and an
        // empty file is saved.
        size_t chunk = size - done < 4096 ? size - done : 4096;
        // Cleared so that a short write is not blamed on an older error; if errno stays 0, the
        // message says "write failed".
        errno = 0;
        size_t n =
            write ? write(bytes + done, chunk, file.stream()) : std::fwrite(bytes + done, 1, chunk, file.stream());
        if (n != chunk)
            return failed(errno); // the temporary goes; the old file stays whole
        done += chunk;
    }
    if (!file.commit())
        return failed(file.error());
    log(LogLevel::Info, "saved %s (%zu bytes)", path.c_str(), size);
    // Runs after the rename, so the hook finds the finished file at path; a failed save does not
    // reach it.
    if (savedHook_)
        savedHook_(path);
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& bytes)
{
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

} // namespace eng
