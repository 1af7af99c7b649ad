// FileData: a reader over an owned in-memory copy of a file's bytes. It also keeps the first
// reason a record gave for refusing the data, so tools can say why a file failed to load.
#pragma once

#include <cstdint>
#include <vector>

class FileData {
 public:
  FileData();
  virtual ~FileData();
  // A copy would read the other reader's bytes.
  FileData(const FileData&) = delete;
  FileData& operator=(const FileData&) = delete;
  virtual bool init();

  // Replaces any previous copy with a copy of the given bytes and rewinds to the start.
  void setData(const unsigned char* bytes, unsigned long size);
  // Reads the given bytes in place, without a copy; they must outlive every read. Rewinds.
  void setView(const unsigned char* bytes, unsigned long size);
  // Copies min(n, bytes left) bytes to dst, advances past them and returns how many were copied.
  unsigned long readNextData(void* dst, unsigned long n);

  uint64_t getSize() const { return size_; }
  uint64_t getPosition() const { return position_; }

  // Records why reading stopped (a static text) and where; the first reason given is kept.
  void setFailure(const char* reason);
  // The recorded reason, or nullptr when none was given.
  const char* getFailure() const { return failure_; }
  uint64_t getFailurePosition() const { return failurePosition_; }

 private:
  std::vector<unsigned char> data_;
  const unsigned char* bytes_ = nullptr;
  uint64_t size_ = 0;
  uint64_t position_ = 0;
  const char* failure_ = nullptr;
  uint64_t failurePosition_ = 0;
};
