// Intrusive reference counting: Ref, the retaining handle RefPtr, and the autorelease pool that
// frees objects nobody retained at the end of each frame.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace fw {

// Base of every object handed to reference counting. A new object starts with one reference owned
// by whoever made it; create() functions pass that reference to the autorelease pool.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Drops one reference; the object is deleted when none is left.
  void release();
  // Hands one reference to the pool, which releases it at the next drain. Returns this.
  Ref* autorelease();
  int getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  int referenceCount_ = 1;
};

// Objects whose release is due at the end of the frame. The director drains it once a frame.
class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  // Releases every object added so far, once per time it was added. Objects added while draining
  // (by destructors) are released in the same drain.
  void drain();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// A retaining handle: retains in the constructor and on assignment, releases in the destructor.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) { retainObject(); }  // NOLINT: implicit by design
  RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& other) : object_(other.get()) {  // NOLINT: converting like a pointer
    retainObject();
  }
  ~RefPtr() { releaseObject(); }

  RefPtr& operator=(const RefPtr& other) { return reset(other.object_); }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      releaseObject();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  RefPtr& operator=(T* object) { return reset(object); }

  // Retains the new object before releasing the old one, so self-assignment is safe.
  RefPtr& reset(T* object = nullptr) {
    if (object) object->retain();
    releaseObject();
    object_ = object;
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  operator T*() const { return object_; }  // NOLINT: lets a handle be passed where T* is taken

 private:
  void retainObject() {
    if (object_) object_->retain();
  }
  void releaseObject() {
    if (object_) object_->release();
  }
  T* object_ = nullptr;
};

// Builds an object the usual way: construct, init(args...), hand to the pool. Null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace fw
