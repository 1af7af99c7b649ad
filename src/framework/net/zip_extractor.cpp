// Zip extraction in two passes: check every entry first (names, types, declared sizes, file and
// folder clashes), then write each file with its bytes counted against its declared size.
#include "framework/net/zip_extractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "framework/net/zip_central_directory.h"
#include "framework/net/zip_entry_check.h"

namespace fw {
namespace fs = std::filesystem;
namespace {

using Status = ZipExtractResult::Status;

// Filled by describe during the checking pass and read again by the writing pass, which finds the
// data through index and the target path through name.
struct Entry {
  zip_uint64_t index;
  std::string name;  // without the trailing '/' of a directory entry
  bool directory;
  zip_uint64_t size;
};

// Entry names in messages with control bytes shown as '?', so a hostile name cannot garble a log.
std::string printable(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return name;
}

// write may take fewer bytes than asked, so the loop advances by what was taken and retries when a
// signal interrupts it. A return of zero counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Serves one run: result_ collects the files, the byte count and the first failure. The archive
// handle is borrowed, so the caller must keep it open during run and close it afterwards.
class Extraction {
 public:
  Extraction(zip_t* archive, const std::string& dest, const ZipLimits& limits)
      : zip_(archive), dest_(dest), limits_(limits) {}

  ZipExtractResult run(const std::optional<std::vector<std::string>>& rawNames) {
    std::vector<Entry> entries;
    // Both checks cover the whole archive before the first write, so a refused name or type leaves
    // the destination untouched.
    if (!collect(entries, rawNames) || !checkClashes(entries)) return result_;
    for (const Entry& entry : entries) {
      if (!(entry.directory ? makeFolder(entry) : writeFile(entry))) return result_;
    }
    return result_;
  }

 private:
  // Returns false so that a check can record its reason and leave in one statement. Files and
  // bytes recorded before the failure stay in the result.
  bool fail(Status status, const std::string& entry, const std::string& why) {
    result_.status = status;
    result_.error = entry.empty() ? why : "entry '" + printable(entry) + "': " + why;
    return false;
  }

  bool collect(std::vector<Entry>& entries, const std::optional<std::vector<std::string>>& rawNames) {
    zip_int64_t count = zip_get_num_entries(zip_, 0);
    if (count <= 0) return fail(Status::BadArchive, "", "the archive holds no entries");
    if (static_cast<zip_uint64_t>(count) > limits_.maxEntries)
      return fail(Status::BadArchive, "", "too many entries (" + std::to_string(count) + ")");
    // Equal counts are what make indexing rawNames by libzip's entry index valid in the loop
    // below.
    if (rawNames && rawNames->size() != static_cast<size_t>(count))
      return fail(Status::BadArchive, "", "inconsistent central directory");
    std::uint64_t declaredTotal = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
      Entry entry;
      if (!describe(i, rawNames ? &(*rawNames)[i] : nullptr, entry)) return false;
      declaredTotal += entry.size;
      // Tested after each addition. With the default limits four entries of 64 MiB reach exactly
      // 256 MiB and pass; one more byte in a fifth is refused.
      if (declaredTotal > limits_.maxTotalBytes)
        return fail(Status::BadArchive, "", "unpacked size passes " + std::to_string(limits_.maxTotalBytes));
      entries.push_back(std::move(entry));
    }
    return true;
  }

  bool describe(zip_uint64_t index, const std::string* rawName, Entry& entry) {
    zip_stat_t st;
    zip_stat_init(&st);
    // The raw flag asks for the name bytes without conversion, so they can be compared with those
    // read from the directory.
    if (zip_stat_index(zip_, index, ZIP_FL_ENC_RAW, &st) != 0 || !st.name)
      return fail(Status::BadArchive, "", zip_strerror(zip_));
    std::string name = rawName ? *rawName : std::string(st.name);
    if (std::string problem = zipEntryNameProblem(name); !problem.empty())
      return fail(Status::BadArchive, name, problem);
    // Comes after the name rules, so a name holding a NUL is refused with that reason and not as a
    // mismatch.
    if (rawName && *rawName != st.name) return fail(Status::BadArchive, "", "inconsistent entry names");
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      return fail(Status::BadArchive, name, "encrypted");
    entry.index = index;
    entry.directory = name.back() == '/';
    entry.name = entry.directory ? name.substr(0, name.size() - 1) : name;
    // An entry with no known size counts as empty; copyBytes then refuses it as soon as it yields
    // a byte.
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    if (entry.directory && entry.size != 0) return fail(Status::BadArchive, name, "folder entry with data");
    if (entry.size > limits_.maxEntryBytes) return fail(Status::BadArchive, name, "too large");
    return checkType(entry);
  }

  // Unix external attributes carry the file type: only plain files and folders are accepted.
  bool checkType(const Entry& entry) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip_, entry.index, 0, &system, &attributes) != 0)
      return fail(Status::BadArchive, entry.name, "unreadable attributes");
    if (system != ZIP_OPSYS_UNIX) return true;
    // The Unix mode sits in the upper 16 bits: 0x81a40000 shifts down to octal 100644, and the
    // mask leaves 100000, a regular file. A type of 0 means none was recorded, and the name alone
    // decides.
    mode_t type = (attributes >> 16) & S_IFMT;
    if (type == S_IFLNK) return fail(Status::BadArchive, entry.name, "symbolic link");
    if (type != 0 && type != S_IFREG && type != S_IFDIR)
      return fail(Status::BadArchive, entry.name, "special file");
    if ((type == S_IFDIR) != entry.directory && type != 0)
      return fail(Status::BadArchive, entry.name, "type does not match the name");
    return true;
  }

  // A name used twice, or used both as a file and as a folder on another entry's path.
  bool checkClashes(const std::vector<Entry>& entries) {
    std::set<std::string> files, folders, seen;
    for (const Entry& entry : entries) {
      // Names are stored without the trailing slash, so "a" and "a/" count as the same name here.
      if (!seen.insert(entry.name).second) return fail(Status::BadArchive, entry.name, "appears twice");
      (entry.directory ? folders : files).insert(entry.name);
      // Each parent on the path becomes a folder: "a/b/c" adds "a" and "a/b", even when the
      // archive has no entries for them.
      for (size_t slash = entry.name.find('/'); slash != std::string::npos;
           slash = entry.name.find('/', slash + 1))
        folders.insert(entry.name.substr(0, slash));
    }
    // Waits until both sets are complete, so the clash is found whichever entry comes first.
    for (const auto& file : files) {
      if (folders.count(file)) return fail(Status::BadArchive, file, "is both a file and a folder");
    }
    return true;
  }

  bool makeFolder(const Entry& entry) {
    std::error_code ec;
    fs::create_directories(fs::path(dest_) / entry.name, ec);
    return ec ? fail(Status::WriteFailed, entry.name, ec.message()) : true;
  }

  bool writeFile(const Entry& entry) {
    fs::path target = fs::path(dest_) / entry.name;
    std::error_code ec;
    // An archive may list a file without listing its folders, so the parents are created here;
    // existing ones are no error.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail(Status::WriteFailed, entry.name, ec.message());
    // O_EXCL makes an existing target an error instead of overwriting it. That also covers names
    // differing only in case on a filesystem that treats them as equal.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail(Status::WriteFailed, entry.name, std::strerror(errno));
    bool ok = copyEntry(entry, fd);
    if (ok && ::fsync(fd) != 0) ok = fail(Status::WriteFailed, entry.name, std::strerror(errno));
    // The descriptor is closed on every path, but a close error is reported only when nothing
    // failed earlier, so the first reason survives.
    if (::close(fd) != 0 && ok) ok = fail(Status::WriteFailed, entry.name, std::strerror(errno));
    if (ok) result_.files.push_back(entry.name);
    return ok;
  }

  bool copyEntry(const Entry& entry, int fd) {
    zip_file_t* file = zip_fopen_index(zip_, entry.index, 0);
    if (!file) return fail(Status::BadArchive, entry.name, zip_strerror(zip_));
    bool ok = copyBytes(entry, file, fd);
    // The handle is closed even after a failed copy, and the test of ok keeps the earlier message.
    if (zip_fclose(file) != 0 && ok) ok = fail(Status::BadArchive, entry.name, "checksum or data error");
    return ok;
  }

  bool copyBytes(const Entry& entry, zip_file_t* file, int fd) {
    char buffer[64 * 1024];
    zip_uint64_t count = 0;
    while (true) {
      zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
      if (n < 0) return fail(Status::BadArchive, entry.name, zip_file_strerror(file));
      if (n == 0) break;
      count += static_cast<zip_uint64_t>(n);
      // Checked before the write, so no more than the declared size ever reaches the disk.
      if (count > entry.size) return fail(Status::BadArchive, entry.name, "longer than its declared size");
      if (!writeAll(fd, buffer, static_cast<size_t>(n)))
        return fail(Status::WriteFailed, entry.name, std::strerror(errno));
    }
    if (count != entry.size) return fail(Status::BadArchive, entry.name, "shorter than its declared size");
    // Added once the whole entry has matched its declared size; a partly copied entry adds
    // nothing.
    result_.bytes += count;
    return true;
  }

  zip_t* zip_;
  std::string dest_;
  ZipLimits limits_;
  ZipExtractResult result_;
};

}  // namespace

ZipExtractResult extractZip(const std::string& archivePath, const std::string& destDir,
                            const ZipLimits& limits) {
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, error);
    ZipExtractResult result;
    result.status = Status::BadArchive;
    result.error = std::string("not a readable zip archive: ") + zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return result;
  }
  // The directory reader opens the file by path on its own; if it returns nothing, describe works
  // from libzip's names instead.
  ZipExtractResult result = Extraction(archive, destDir, limits).run(readCentralDirectoryNames(archivePath));
  // Closes the archive without writing anything back. The Extraction temporary is gone by now, so
  // nothing still uses the handle.
  zip_discard(archive);
  return result;
}

}  // namespace fw
