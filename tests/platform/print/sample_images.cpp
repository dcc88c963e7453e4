/*
 * Builds two tiny images in memory and returns their bytes as strings: the PNG is assembled chunk
 * by chunk, with zlib for the compression and checksums, while libjpeg encodes the whole JPEG.
 */
#include "sample_images.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace korva::print::test {
namespace {

void Put32(std::string& out, uint32_t v) {
  // Most significant byte first, as PNG wants its integers: 8 becomes 00 00 00 08.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // The checksum covers type and data but not the length, so these two are joined apart from it.
  std::string body = std::string(type, 4) + data;
  out += body;
  Put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string SamplePng() {
  const int size = 8;
  std::string header;
  Put32(header, size);
  Put32(header, size);
  // The explicit length keeps the zero bytes, which would otherwise end the string early.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
  std::string raw;
  for (int y = 0; y < size; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < size; ++x) {
      raw += static_cast<char>(x * 32);
      raw += static_cast<char>(y * 32);
      raw += static_cast<char>(128);
    }
  }
  // Goes in as the buffer's capacity and comes back as the bytes written, hence the resize after
  // compressing.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  packed.resize(packedSize);
  std::string png("\x89PNG\r\n\x1A\n", 8);
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", "");
  return png;
}

std::string SampleJpeg() {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = 8;
  cinfo.image_height = 8;
  cinfo.input_components = 1;
  cinfo.in_color_space = JCS_GRAYSCALE;
  // Reads in_color_space, so that must be set before.
  jpeg_set_defaults(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(8);
  while (cinfo.next_scanline < cinfo.image_height) {
    // The brightest pixel is 7 * 32 + 7 * 4 = 252, so no value wraps.
    for (int x = 0; x < 8; ++x) row[x] = static_cast<unsigned char>(x * 32 + cinfo.next_scanline * 4);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  // Buffer and size are final only after jpeg_finish_compress; libjpeg allocated the memory, and
  // the caller frees it.
  std::string out(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  free(buffer);
  return out;
}

}  // namespace korva::print::test
