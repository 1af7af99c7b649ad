// FileData: copy of the file's bytes and a read position.
#include "catalogue/file_data.h"

#include <cstring>

FileData::FileData() {
  init();
}

FileData::~FileData() = default;

bool FileData::init() {
  return true;
}

void FileData::setData(const unsigned char* bytes, unsigned long size) {
  if (bytes == nullptr) size = 0;
  data_.assign(bytes, bytes + size);
  setView(data_.data(), size);
}

void FileData::setView(const unsigned char* bytes, unsigned long size) {
  bytes_ = bytes;
  size_ = bytes == nullptr ? 0 : size;
  position_ = 0;
  failure_ = nullptr;
  failurePosition_ = 0;
}

unsigned long FileData::readNextData(void* dst, unsigned long n) {
  const uint64_t left = size_ - position_;
  const unsigned long count = n < left ? n : static_cast<unsigned long>(left);
  if (count > 0) std::memcpy(dst, bytes_ + position_, count);
  position_ += count;
  return count;
}

void FileData::setFailure(const char* reason) {
  if (failure_ != nullptr) return;
  failure_ = reason;
  failurePosition_ = position_;
}
