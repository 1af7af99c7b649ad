// Field and block reads with the cipher applied.
#include "catalogue/grd_read.h"

#include <cstring>

#include "catalogue/file_data.h"
#include "catalogue/grd_cipher.h"

namespace grd {

bool readField(FileData* data, unsigned width, uint32_t* value) {
  unsigned char bytes[4] = {0, 0, 0, 0};
  if (width > 4) width = 4;
  const unsigned long got = data->readNextData(bytes, width);
  if (got == 0) {
    data->setFailure("the file ends where a field was expected");
    return false;
  }
  decipherUnit(bytes, got);
  *value = payloadU32(bytes, 0);
  return true;
}

bool readBlock(FileData* data, unsigned char* buffer, size_t capacity, uint32_t* length) {
  uint32_t size = 0;
  if (!readField(data, 4, &size)) return false;
  if (size > capacity) {
    data->setFailure("a block is longer than its capacity");
    return false;
  }
  if (data->readNextData(buffer, size) < size) {
    data->setFailure("the file ends inside a block");
    return false;
  }
  // Only the part past the payload needs clearing: the payload itself is overwritten.
  std::memset(buffer + size, 0, capacity - size);
  decipherUnit(buffer, size);
  if (length != nullptr) *length = size;
  return true;
}

uint32_t payloadU32(const unsigned char* payload, size_t offset) {
  const unsigned char* p = payload + offset;
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace grd
