/*
 * Decodes picture files on up to three worker threads and hands each result over once. A request
 * puts an empty entry in results_ and its path in queue_; a worker in run() pops the path, decodes
 * it with the lock released and fills the entry. take() removes the entry: it waits on finished_
 * if a worker has the path, or decodes on the caller's own thread if the path is still queued.
 * mutex_ guards the queue, the results, the idle count and the stop flag.
 */
#include "platform/render/ImageLoader.h"

#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {

// Enough for the few big pictures a scene loads; more would only crowd the cores.
constexpr size_t kThreads = 3;

} // namespace

ImageLoader& ImageLoader::getInstance()
{
    static ImageLoader loader;
    return loader;
}

ImageLoader::~ImageLoader()
{
    stop();
}

void ImageLoader::request(const std::string& fullPath)
{
    if (fullPath.empty())
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (results_.count(fullPath))
        return;
    results_[fullPath];
    queue_.push_back(fullPath);
    // A thread is added only when none waits in run(). The new one checks queue_ before it sleeps,
    // so it finds this path even if it misses the notify below.
    if (idle_ == 0 && threads_.size() < kThreads)
        threads_.emplace_back([this] { run(); });
    wake_.notify_one();
}

bool ImageLoader::isRequested(const std::string& fullPath) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return results_.count(fullPath) != 0;
}

std::unique_ptr<Image> ImageLoader::take(const std::string& fullPath, std::string& error)
{
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = results_.find(fullPath);
    if (it == results_.end())
        return nullptr;
    auto queued = std::find(queue_.begin(), queue_.end(), fullPath);
    if (queued != queue_.end()) {
        // not started yet (the threads are busy with others): sooner decoded here than waited for
        queue_.erase(queued);
        results_.erase(it);
        lock.unlock();
        return decode(fullPath, error);
    }
    finished_.wait(lock, [&] { return it->second.done; });
    std::unique_ptr<Image> image = std::move(it->second.image);
    error = it->second.error;
    results_.erase(it);
    return image;
}

void ImageLoader::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // The lock is already released here: a worker needs it to leave its wait or to store its
    // decode, and join would otherwise hang.
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    results_.clear();
    stopping_ = false;
}

std::unique_ptr<Image> ImageLoader::decode(const std::string& fullPath, std::string& error)
{
    auto image = std::make_unique<Image>();
    if (!image->initWithImageFile(fullPath)) {
        error = image->getError();
        return nullptr;
    }
    Texture2D::premultiplyAlpha(*image);
    return image;
}

void ImageLoader::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (stopping_) {
            // a failed decode leaves SDL's error text for this thread, which
            // SDL frees only when asked on the thread itself
            SDL_TLSCleanup();
            return;
        }
        std::string path = queue_.front();
        queue_.pop_front();
        lock.unlock();
        std::string error;
        std::unique_ptr<Image> image = decode(path, error);
        lock.lock();
        // The entry is looked up again because the map was unlocked during the decode; a picture
        // whose entry is gone is simply dropped.
        auto it = results_.find(path);
        if (it != results_.end()) {
            it->second.done = true;
            it->second.image = std::move(image);
            it->second.error = error;
        }
        finished_.notify_all();
    }
}

} // namespace eng
