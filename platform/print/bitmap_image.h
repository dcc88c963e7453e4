#pragma once
// Windows bitmaps (BMP, the pictures the report designer keeps of TBitmap images) read into the
// RGB samples the PDF writer draws: uncompressed 1, 4, 8, 24 and 32 bits per pixel (32 also with
// the usual bit-field masks), bottom-up or top-down.
#include <string>
#include <string_view>

namespace korva::print {

struct RgbImage {
  int width = 0;
  int height = 0;
  // Three bytes (red, green, blue) a pixel, rows from the top.
  std::string samples;
};

inline bool IsBitmap(std::string_view bytes) { return bytes.size() > 2 && bytes.substr(0, 2) == "BM"; }

// Raises Exception naming what is wrong for a bitmap it cannot read.
RgbImage DecodeBitmap(std::string_view bytes);

}  // namespace korva::print
