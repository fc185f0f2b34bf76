#pragma once
// The star burst every screen plays over what it hands out: a "star_eff"
// skeleton playing one animation once, gone from its parent once played, so
// no screen keeps a burst that has ended.
namespace eng {
class Node;
class SkeletonAnimation;
struct Vec2;
}

// The burst at a point of parent, at z; null, and nothing added, without a
// parent or when its files are missing.
eng::SkeletonAnimation* Star_Burst(eng::Node* parent, const char* animation, const eng::Vec2& at, int z);
