#pragma once

namespace eng {

// Intrusive reference count. create() hands out an object that is owned by
// the autorelease pool until the end of the frame; whoever keeps it retains it.
class Ref
{
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the current autorelease pool.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned int refCount_ = 1;
};

// Releases an object and clears the pointer.
template <typename T>
inline void safeRelease(T*& p)
{
    if (p) {
        p->release();
        p = nullptr;
    }
}

// The end of a create(): a new object whose init worked goes to the autorelease
// pool and comes back; one whose init failed is deleted and null comes back.
template <typename T>
inline T* autoreleasedIf(T* object, bool initialised)
{
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Points p at q, retaining q and releasing what p held (q may be what p holds).
template <typename T>
inline void retainAssign(T*& p, T* q)
{
    if (q)
        q->retain();
    if (p)
        p->release();
    p = q;
}

} // namespace eng
