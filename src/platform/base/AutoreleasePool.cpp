/*
 * Keeps one process-wide list of object pointers, each entry standing for one release that drain
 * will make, so an object added twice is released twice.
 */
#include "platform/base/AutoreleasePool.h"

#include "platform/base/Ref.h"

#include <algorithm>

namespace eng {

AutoreleasePool& AutoreleasePool::instance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    objects_.push_back(object);
}

void AutoreleasePool::drain()
{
    // A destructor may autorelease more objects; keep going until empty.
    while (!objects_.empty()) {
        // The list is swapped out first, so an addObject during release cannot invalidate this
        // loop's iterators.
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* r : batch)
            r->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace eng
