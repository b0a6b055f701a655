// A PNG image decoded by libpng into 8-bit RGB pixels, for the tests of the pictures the tools
// draw: its size and the colour of any pixel.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tessalum::test {

struct Rgb8 {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb8&) const = default;
};

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;
  std::string problem;  // empty when the bytes were a PNG image
  Rgb8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const DecodedPng& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }
};

inline DecodedPng DecodePng(const std::string& bytes) {
  DecodedPng decoded;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    decoded.problem = image.message;
    return decoded;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
    decoded.problem = image.message;
    return decoded;
  }
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  for (std::size_t k = 0; k + 2 < buffer.size(); k += 3) decoded.pixels.push_back({buffer[k], buffer[k + 1], buffer[k + 2]});
  return decoded;
}

}  // namespace tessalum::test
