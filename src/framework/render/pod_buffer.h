// A growable array of plain values for per-frame vertex and index lists: room for several values
// is made at once and they are written through the returned pointer, with no per-value checks or
// initialisation. Clearing keeps the storage, so a steady frame never allocates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace fw {

template <class T>
class PodBuffer {
  static_assert(std::is_trivially_copyable_v<T>, "PodBuffer holds plain values");

 public:
  explicit PodBuffer(std::size_t capacity = 0) { reserve(capacity); }

  // Room for n more values at the end: write exactly n through the pointer.
  T* append(std::size_t n) {
    if (size_ + n > capacity_) reserve(std::max(size_ + n, capacity_ * 2));
    T* out = data_.get() + size_;
    size_ += n;
    return out;
  }
  void push(const T& value) { *append(1) = value; }
  void clear() { size_ = 0; }

  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    std::unique_ptr<T[]> grown(new T[capacity]);
    if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_ * sizeof(T));
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<T[]> data_;
  std::size_t size_ = 0, capacity_ = 0;
};

}  // namespace fw
