// Reading image sizes from PNG and JPEG headers.
#include "framework/render/image_probe.h"

#include <cstdint>

namespace fw {
namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<ImageHeaderSize> sized(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return ImageHeaderSize{static_cast<int>(width), static_cast<int>(height)};
}

// Signature, then the IHDR chunk first: length 13, "IHDR", width, height.
std::optional<ImageHeaderSize> probePng(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  return sized(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

bool isFrameMarker(unsigned char marker) {
  // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first frame header: FF Cn, length, precision, height, width.
std::optional<ImageHeaderSize> probeJpeg(std::string_view bytes) {
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8)
    return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or scan before a frame
    const std::uint32_t length = bigEndian(bytes, at + 2, 2);
    if (length < 2) return std::nullopt;
    if (isFrameMarker(marker)) {
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      return sized(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeaderSize> probeImageSize(std::string_view bytes) {
  if (auto png = probePng(bytes)) return png;
  return probeJpeg(bytes);
}

}  // namespace fw
