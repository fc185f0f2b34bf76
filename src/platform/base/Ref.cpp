/*
 * Counts owners inside the object itself; the release that takes the count to zero deletes it, so
 * instances must live on the heap.
 */
#include "platform/base/Ref.h"

#include "platform/base/AutoreleasePool.h"

#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(refCount_ > 0 && "retain on a released object");
    ++refCount_;
}

void Ref::release()
{
    assert(refCount_ > 0 && "release on a released object");
    if (--refCount_ == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::instance().addObject(this);
    return this;
}

} // namespace eng
