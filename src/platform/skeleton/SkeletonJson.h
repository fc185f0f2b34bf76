#pragma once

#include "platform/skeleton/SkeletonData.h"

#include <cstddef>
#include <memory>
#include <string>

namespace eng {
namespace skel {

// Reads the exporter's JSON skeleton (the 2.x/3.x object layout; the newer
// array layout of skins is read too). Only region attachments are kept;
// other attachment kinds and timelines we do not play are skipped.
class SkeletonJson
{
public:
    // A skeleton text longer than this is refused, before it is even read.
    static constexpr size_t kMaxBytes = 32u << 20;

    // Positions and sizes are multiplied by scale. Takes the atlas the region
    // attachments point into. On failure returns null and says why in error.
    static std::shared_ptr<SkeletonData> read(const std::string& json, std::unique_ptr<Atlas> atlas, float scale,
                                              std::string& error);
};

} // namespace skel
} // namespace eng
