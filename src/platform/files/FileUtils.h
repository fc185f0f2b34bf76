#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Finds content through search paths below the content root, and owns the
// writable directory where the player's files live.
class FileUtils
{
public:
    // Writes size bytes to the stream; returns how many were written.
    using WriteFn = std::function<size_t(const void* data, size_t size, std::FILE* stream)>;

    static FileUtils* getInstance();

    // The folder that holds "Images". Relative search paths hang below it.
    void setContentRoot(const std::string& root);
    const std::string& getContentRoot() const;

    // A folder laid out like the content root whose files stand in for the
    // content root's: every relative search path is tried below it first.
    // "" for none; setting the search paths keeps it.
    void setOverlayRoot(const std::string& root);
    const std::string& getOverlayRoot() const;

    // Search paths are tried in order; "Images" is there from the start.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const;

    // Full path of a content file, "" when no search path holds it.
    std::string fullPathForFilename(const std::string& name) const;
    // The whole file at a full path; false, with out empty, when it cannot be read.
    // A read says so with --verbose; a missing file is the caller's to report.
    static bool readWholeFile(const std::string& path, std::string& out);
    // Whole-file reads; empty when absent or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Length in bytes, -1 when absent.
    long getFileSize(const std::string& name) const;

    // --data DIR; "" goes back to the XDG default.
    void setWritablePath(const std::string& dir);
    // Created on first use; always ends with "/".
    std::string getWritablePath();
    // The start-up checks: the writable directory exists (it is created) and
    // takes a file; the content root holds an "Images" folder. False with one
    // line for the user in error otherwise.
    bool checkWritablePath(std::string& error);
    bool checkContentRoot(std::string& error) const;
    // One program a data folder: an advisory lock on "kzq.lock" in the checked
    // writable directory, held until the process ends (the system drops it
    // however the process ends). False with one line in error when another
    // process holds it.
    bool lockWritablePath(std::string& error);
    // The host's storage directory inside the writable one, without a trailing "/".
    // Only named here; the host creates it.
    std::string getStorageDirectory();

    // Writes the whole file to a temporary beside it, flushes, syncs and renames
    // it over the old one, so a failure never leaves a half-written file.
    // A file that could not be written is logged, a saved one with --verbose.
    bool writeFileAtomically(const std::string& path, const void* data, size_t size, const WriteFn& write = WriteFn());
    bool writeFileAtomically(const std::string& path, const std::string& bytes);
    bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
    // Called with the path of each file saved, once it stands whole; none by default.
    void setSavedHook(std::function<void(const std::string& path)> hook) { savedHook_ = std::move(hook); }

    // A file of the program's own (a save, the host's files) that cannot be
    // used: renamed beside itself to "<path>.bad-<local date and time>", so no
    // later save overwrites what it held, and one line says what was wrong
    // (why, e.g. "is cut short"). False when it could not be moved (said too).
    static bool setAside(const std::string& path, const std::string& why);
    // Reads a file of the program's own that it rewrites later. Absent: false,
    // nothing said. A file that is there but cannot be read, or is larger than
    // maxBytes: set aside, false. Otherwise true with its bytes.
    static bool readOwnFile(const std::string& path, std::string& out, size_t maxBytes);
    // What the atomic writer leaves behind when the program is killed during
    // a save: its "<name>.tmpXXXXXX" files in dir go. Returns how many went.
    static int removeStaleTemporaries(const std::string& dir);

    // Creates a directory and its parents; true when it exists afterwards,
    // else false with errno telling why.
    static bool createDirectories(const std::string& dir);

    // Back to launch state: default content root, no overlay, only "Images", XDG writable path.
    void reset();

private:
    FileUtils();
    std::string writableDirectory() const;
    std::string resolveSearchPath(const std::string& root, const std::string& path) const;

    std::string contentRoot_;
    std::string overlayRoot_;
    std::vector<std::string> searchPaths_;
    std::string writableOverride_;
    std::string writablePath_; // resolved and created, "" until first use
    std::function<void(const std::string& path)> savedHook_;
};

// Where the content pack sits when no --content is given: "content" next to
// the program (a build tree) when it holds Images, else installed, a path
// relative to the program's folder or absolute (an installed program).
std::string defaultContentRoot(const std::string& installed = "");

} // namespace eng
