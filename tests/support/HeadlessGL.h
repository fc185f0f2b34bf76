#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <string>

namespace eng {
class GLView;
class Node;
class Renderer;
}

// The process's one headless GL surface (SDL offscreen driver, Mesa), made on
// first use and kept until exit. Each call sets the renderer's frame and
// design size to width x height. Returns null (and the test should fail) when
// no GL 3.3 context can be had; why is in *error.
eng::GLView* headlessGL(int width, int height, std::string* error = nullptr);

// Draws the tree under root as one frame of the renderer, which comes back
// with the frame's draw calls and pixels.
eng::Renderer& drawFrame(eng::Node* root);

// Per-channel distance of two colours packed 0xRRGGBBAA.
int colourDistance(uint32_t a, uint32_t b);
std::string colourText(uint32_t rgba);
// Fills an image with one colour; pixels can then be set with setPixel.
void fillImage(eng::Image& image, int width, int height, uint32_t rgba);
// A one-colour PNG file.
bool writeSolidPng(const std::string& path, int width, int height, uint32_t rgba);
void setPixel(eng::Image& image, int x, int y, uint32_t rgba);
