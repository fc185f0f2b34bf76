#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Objects handed over with autorelease() lose that reference when the pool
// drains; the director drains it at the end of every frame.
class AutoreleasePool
{
public:
    static AutoreleasePool& instance();

    void addObject(Ref* object);
    // Releases every object added so far, including ones added while draining.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

} // namespace eng
