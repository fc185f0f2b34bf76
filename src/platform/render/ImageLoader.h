#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class Image;

// Decodes pictures ahead of time on threads of its own (a few, so that the
// pictures a scene asks for at once are ready at about the same time), so
// that the frame which loads one later pays only for the upload. A decode there makes
// exactly what a decode on the main thread makes (premultiplied, ready for a
// texture); it touches nothing but the file and its own memory (no GL, no
// search paths: requests come as full paths). Whoever takes a picture still
// being decoded waits for it, so what happens on which frame does not depend
// on the thread's timing.
class ImageLoader
{
public:
    static ImageLoader& getInstance();

    // Starts decoding a file unless it is already asked for.
    void request(const std::string& fullPath);
    bool isRequested(const std::string& fullPath) const;

    // The picture an earlier request decoded, waiting for it if need be (one
    // no thread has started on yet is decoded here and now instead); null
    // when it was not asked for, or when its decode failed (error then says
    // why). Either way the request is done with.
    std::unique_ptr<Image> take(const std::string& fullPath, std::string& error);

    // Forgets every request, waits for the decodes under way and ends the
    // threads (they start again with the next request).
    void stop();

private:
    struct Result
    {
        bool done = false;
        std::unique_ptr<Image> image;
        std::string error;
    };

    ImageLoader() = default;
    ~ImageLoader();
    static std::unique_ptr<Image> decode(const std::string& fullPath, std::string& error);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::string> queue_;
    std::map<std::string, Result> results_;
    std::vector<std::thread> threads_;
    int idle_ = 0; // threads waiting for work
    bool stopping_ = false;
};

} // namespace eng
