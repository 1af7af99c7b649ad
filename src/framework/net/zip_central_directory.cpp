// Central-directory walk: find the end record, then step over the fixed-size entry headers.
#include "framework/net/zip_central_directory.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace fw {
namespace {

// Opens the archive positioned at its end to learn the size, searches the tail backwards for the
// end record, loads the directory it points at and cuts out each name by its declared length.
// readLe does no bounds check, so its callers establish the range first. A failure at any step
// yields nothing rather than a partial list.
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kEntrySignature = 0x02014b50;
constexpr size_t kEndRecordBytes = 22;
constexpr size_t kEntryHeaderBytes = 46;
constexpr size_t kMaxCommentBytes = 65535;

// Goes from the highest byte down, so the bytes 50 4b 01 02 give 0x02014b50. The unsigned char
// cast keeps bytes above 0x7f from sign-extending over the rest.
uint32_t readLe(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::optional<std::string> readRange(std::ifstream& in, uint64_t offset, size_t size) {
  std::string bytes(size, '\0');
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

struct EndRecord {
  uint32_t entries, directorySize, directoryOffset;
};

// The last end record in the file's tail, or nothing (none found, or ZIP64 markers).
std::optional<EndRecord> findEndRecord(std::ifstream& in, uint64_t fileSize) {
  size_t tailSize = static_cast<size_t>(std::min<uint64_t>(fileSize, kEndRecordBytes + kMaxCommentBytes));
  auto tail = readRange(in, fileSize - tailSize, tailSize);
  if (!tail || tailSize < kEndRecordBytes) return std::nullopt;
  // The first position tested is tailSize - 22, the last where a whole record fits; a 22-byte tail
  // tests position 0 alone.
  for (size_t at = tailSize - kEndRecordBytes + 1; at-- > 0;) {
    if (readLe(*tail, at, 4) != kEndSignature) continue;
    EndRecord r{readLe(*tail, at + 10, 2), readLe(*tail, at + 12, 4), readLe(*tail, at + 16, 4)};
    if (r.entries == 0xffff || r.directorySize == 0xffffffff || r.directoryOffset == 0xffffffff)
      return std::nullopt;
    return r;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> readCentralDirectoryNames(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  uint64_t fileSize = static_cast<uint64_t>(in.tellg());
  auto end = findEndRecord(in, fileSize);
  // Widened to 64 bits so that the sum of two 32-bit fields cannot wrap and slip under fileSize.
  if (!end || uint64_t{end->directoryOffset} + end->directorySize > fileSize) return std::nullopt;
  auto directory = readRange(in, end->directoryOffset, end->directorySize);
  if (!directory) return std::nullopt;
  std::vector<std::string> names;
  size_t at = 0;
  for (uint32_t i = 0; i < end->entries; ++i) {
    if (at + kEntryHeaderBytes > directory->size() || readLe(*directory, at, 4) != kEntrySignature)
      return std::nullopt;
    size_t nameLen = readLe(*directory, at + 28, 2);
    size_t extraLen = readLe(*directory, at + 30, 2);
    size_t commentLen = readLe(*directory, at + 32, 2);
    if (at + kEntryHeaderBytes + nameLen > directory->size()) return std::nullopt;
    names.push_back(directory->substr(at + kEntryHeaderBytes, nameLen));
    // A 5-byte name with 4 extra bytes and no comment advances 46 + 5 + 4 = 55. If the step passes
    // the end, the bounds check of the next entry catches it.
    at += kEntryHeaderBytes + nameLen + extraLen + commentLen;
  }
  return names;
}

}  // namespace fw
