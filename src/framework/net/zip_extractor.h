// Unpacks a zip archive into an empty folder, refusing the whole archive when any entry could
// escape it (absolute, "..", drive letters, backslashes, NUL), is a link or special file, is
// encrypted, or passes the size caps. Bytes are counted while reading, since libzip neither stops
// at an entry's declared size nor reports a bad checksum before the last read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct ZipLimits {
  std::size_t maxEntries = 10000;
  std::uint64_t maxEntryBytes = 64ull << 20;
  std::uint64_t maxTotalBytes = 256ull << 20;
};

struct ZipExtractResult {
  enum class Status { Ok, BadArchive, WriteFailed };
  Status status = Status::Ok;
  std::string error;               // why it failed, naming the entry
  std::vector<std::string> files;  // names of the files written, in archive order
  std::uint64_t bytes = 0;         // file bytes written
  bool ok() const { return status == Status::Ok; }
};

// destDir must exist and be empty (a fresh staging folder); on failure it may hold a part of
// the archive, which the caller throws away.
ZipExtractResult extractZip(const std::string& archivePath, const std::string& destDir,
                            const ZipLimits& limits = {});

}  // namespace fw
