#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG picture read back as 8-bit RGBA pixels, for tests of rendered plots.

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // 4 bytes per pixel, rows from the top
  /// Red, green and blue of pixel (x, y) as 0xRRGGBB (over white where transparent).
  uint32_t rgb(int x, int y) const;
};

/// Reads the PNG file at path; false when it is not one.
bool readPng(const std::string& path, RgbaImage& image);
