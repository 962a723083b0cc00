/*
 * Decodes a whole PNG into RGBA bytes with libpng's simplified API and reads single pixels from
 * them, blended over white.
 */
#include "support/png_image.h"

#include <png.h>

uint32_t RgbaImage::rgb(int x, int y) const {
  const uint8_t* p =
      &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  // Rounds down: value 100 at alpha 128 gives (12800 + 32385) / 255 = 177, and alpha 0 gives 255.
  const auto over = [&](int channel) {
    return static_cast<uint32_t>((p[channel] * p[3] + 255 * (255 - p[3])) / 255);
  };
  return over(0) << 16 | over(1) << 8 | over(2);
}

bool readPng(const std::string& path, RgbaImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  // The format must be set before PNG_IMAGE_SIZE, which then counts the 4 bytes per pixel that
  // rgb() steps by.
  png.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
  const bool read = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return read;
}
