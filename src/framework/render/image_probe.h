// The pixel size an encoded PNG or JPEG announces in its header, read without decoding, so bytes
// from outside can be refused before a decoder allocates for them.
#pragma once

#include <optional>
#include <string_view>

namespace fw {

struct ImageHeaderSize {
  int width = 0;
  int height = 0;
};

// The size from a PNG's IHDR or a JPEG's first frame header; none for anything else (another
// format, a cut or damaged header, a zero side).
std::optional<ImageHeaderSize> probeImageSize(std::string_view bytes);

}  // namespace fw
