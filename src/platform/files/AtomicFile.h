#pragma once

#include <cstdio>
#include <string>

namespace eng {

// A file written through a temporary beside it; commit() flushes, syncs and
// renames it into place. Dropped without commit, the old file stays as it was.
class AtomicFile
{
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Null when the temporary could not be created.
    std::FILE* stream() const { return stream_; }
    bool commit();
    void abandon();
    // The errno of the step that failed, 0 before any failure.
    int error() const { return error_; }

private:
    std::string path_;
    std::string tempPath_;
    std::FILE* stream_ = nullptr;
    int error_ = 0;
};

} // namespace eng
