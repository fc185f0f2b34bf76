/*
 * Two functions return a skeleton's JSON and its texture atlas as text, so a test can parse both
 * without reading a file. The texts are tied by name: the attachments body, arm_a and arm_b have
 * atlas regions of the same names, while the "basic" skin sends its arm_a to the region arm_basic
 * through "path". A name changed in one text has to change in the other.
 */
#pragma once

#include <string>

// A small skeleton for the skeleton tests: a body standing up from the root
// with an arm sticking out to the right at its top.
//   root (0, 0)
//   body: at (0, 10), turned 90 degrees (pointing up), 100 long
//   arm:  at the end of the body, turned back -90 (pointing right)
namespace skeleton_fixture {

// The last key sets how long an animation runs: "bend" 1 s, "walk" 1.5 s, "switch" 1 s, "grow"
// 0.25 s. The state tests count steps of 0.1 s against these times, so moving a key shifts what
// they expect.
inline std::string json()
{
    return R"({
  "skeleton": { "width": 100, "height": 200 },
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 10, "rotation": 90, "length": 100 },
    { "name": "arm", "parent": "body", "x": 100, "rotation": -90, "length": 50 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "arm", "bone": "arm", "attachment": "arm_a", "color": "ff8080c0" }
  ],
  "skins": {
    "default": {
      "body": { "body": { "x": 50, "rotation": -90, "width": 40, "height": 100 } },
      "arm": {
        "arm_a": { "x": 25, "width": 50, "height": 10 },
        "arm_b": { "x": 25, "width": 50, "height": 20 }
      }
    },
    "basic": {
      "arm": { "arm_a": { "x": 25, "width": 50, "height": 10, "path": "arm_basic" } }
    }
  },
  "animations": {
    "bend": {
      "bones": { "body": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": -90 } ] } }
    },
    "walk": {
      "bones": { "body": { "translate": [
        { "time": 0, "x": 0, "y": 0 },
        { "time": 0.5, "x": 10, "y": 0, "curve": "stepped" },
        { "time": 1.5, "x": 20, "y": 4 } ] } }
    },
    "switch": {
      "slots": { "arm": { "attachment": [
        { "time": 0, "name": "arm_a" }, { "time": 0.5, "name": "arm_b" }, { "time": 1, "name": null } ] } }
    },
    "grow": {
      "bones": { "arm": { "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 0.25, "x": 2, "y": 3 } ] } }
    }
  }
})";
}

// Region sizes are in page pixels and differ from the attachment sizes in the JSON: arm_a is 16 x
// 4 here and 50 x 10 there. arm_b is the one rotated region.
inline std::string atlas()
{
    return "\n"
           "stick.png\n"
           "size: 64,64\n"
           "format: RGBA8888\n"
           "filter: Linear,Linear\n"
           "repeat: none\n"
           "body\n"
           "  rotate: false\n"
           "  xy: 0, 0\n"
           "  size: 8, 16\n"
           "  orig: 8, 16\n"
           "  offset: 0, 0\n"
           "  index: -1\n"
           "arm_a\n"
           "  rotate: false\n"
           "  xy: 8, 0\n"
           "  size: 16, 4\n"
           "  orig: 16, 4\n"
           "  offset: 0, 0\n"
           "  index: -1\n"
           "arm_b\n"
           "  rotate: true\n"
           "  xy: 32, 0\n"
           "  size: 16, 8\n"
           "  orig: 16, 8\n"
           "  offset: 0, 0\n"
           "  index: -1\n"
           "arm_basic\n"
           "  rotate: false\n"
           "  xy: 8, 16\n"
           "  size: 16, 4\n"
           "  orig: 16, 4\n"
           "  offset: 0, 0\n"
           "  index: -1\n";
}

} // namespace skeleton_fixture
