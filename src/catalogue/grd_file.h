// Loading a whole catalogue file: the 9-byte header, the catalogue, and nothing after it.
#pragma once

#include <cstddef>
#include <cstdint>

class QuiltData;

namespace grd {

constexpr size_t kHeaderSize = 9;

// Why a load failed and the byte offset the reader had reached.
struct LoadFailure {
  const char* reason = nullptr;
  uint64_t position = 0;
};

// Re-initialises data and reads the file's bytes into it. Returns true only when the header is
// right, every record read and no byte is left. On failure data holds what was read before, and
// failure (when given) says why.
bool loadCatalogue(QuiltData* data, const unsigned char* bytes, size_t size, LoadFailure* failure = nullptr);

}  // namespace grd
