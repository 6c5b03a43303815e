#include "platform/win32/png_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/win32/text.h"

namespace platform::win32 {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc(const Bytes& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void AppendBigEndian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(Bytes& file, std::string_view type, const Bytes& data) {
  AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = file.size();
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  AppendBigEndian(file, Crc(file, start));
}

// Each row starts with the filter type 0 (none), then red, green and blue per pixel.
Bytes Rows(const Image& picture) {
  Bytes rows;
  for (int y = 0; y < picture.height; ++y) {
    rows.push_back(0);
    for (int x = 0; x < picture.width; ++x) {
      const Colour colour = picture.At(x, y);
      rows.push_back(static_cast<std::uint8_t>(RedOf(colour)));
      rows.push_back(static_cast<std::uint8_t>(GreenOf(colour)));
      rows.push_back(static_cast<std::uint8_t>(BlueOf(colour)));
    }
  }
  return rows;
}

// A zlib stream of stored deflate blocks, each of at most 65535 bytes.
Bytes Stored(const Bytes& raw) {
  Bytes stream{0x78, 0x01};
  std::size_t offset = 0;
  do {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - offset);
    const bool last = offset + length == raw.size();
    stream.push_back(last ? 1 : 0);
    const auto size = static_cast<std::uint16_t>(length);
    for (const std::uint16_t value : {size, static_cast<std::uint16_t>(~size)}) {
      stream.push_back(static_cast<std::uint8_t>(value & 0xFF));
      stream.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    stream.insert(stream.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                  raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
    offset += length;
  } while (offset < raw.size());
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  AppendBigEndian(stream, b << 16 | a);
  return stream;
}

}  // namespace

bool WritePng(const Image& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.width));
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", Stored(Rows(picture)));
  AppendChunk(file, "IEND", {});
  std::ofstream out(std::filesystem::path(Widen(path)), std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace platform::win32
