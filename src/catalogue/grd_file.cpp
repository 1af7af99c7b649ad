// The load procedure shared by the game, quiltc and the tests.
#include "catalogue/grd_file.h"

#include <cstring>

#include "catalogue/file_data.h"
#include "catalogue/quilt_data.h"

namespace grd {
namespace {

bool headerMatches(const unsigned char* header) {
  return std::memcmp(header + 1, "GRD", 3) == 0 && header[4] == 0;
}

bool fail(FileData* file, const char* reason, LoadFailure* failure) {
  file->setFailure(reason);
  if (failure != nullptr) {
    failure->reason = file->getFailure();
    failure->position = file->getFailurePosition();
  }
  return false;
}

}  // namespace

bool loadCatalogue(QuiltData* data, const unsigned char* bytes, size_t size, LoadFailure* failure) {
  data->init();
  FileData file;
  // The caller's bytes outlive the load, so they are read in place.
  file.setView(bytes, size);
  unsigned char header[kHeaderSize] = {};
  if (file.readNextData(header, kHeaderSize) < kHeaderSize || !headerMatches(header)) {
    return fail(&file, "the file does not start with a GRD header", failure);
  }
  // A record that failed has given its own reason already; the generic one is only a fallback.
  if (!data->loadFromData(&file)) return fail(&file, "a record could not be read", failure);
  unsigned char rest[32];
  if (file.readNextData(rest, sizeof rest) > 0)
    return fail(&file, "bytes follow the last big world", failure);
  return true;
}

}  // namespace grd
