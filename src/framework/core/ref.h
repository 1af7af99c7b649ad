// Intrusive reference counting: Ref, the retaining handle RefPtr, and the autorelease pool that
// frees objects nobody retained at the end of each frame.
#pragma once

#include <cstddef>
#include <type_traits>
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
  // Set-up after construction, run by createAutoreleased(); classes with set-up of their own
  // declare their own init. False means the object is unusable.
  bool init() { return true; }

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

// createAutoreleased() constructs through this, so a class may keep its constructors private and
// still be made by its create(): it declares `friend struct fw::CreateAccess;` (qualified, so a
// class in an unnamed namespace befriends this one and not a new one of its own).
struct CreateAccess {
  template <class T>
  static constexpr bool isDefaultConstructible() {
    return requires {
      new T();
    };
  }
  template <class T, class... Args>
  static T* construct(Args&&... args) {
    return new T(std::forward<Args>(args)...);
  }
};

namespace detail {
template <class... Args>
inline constexpr bool kStartsWithInit = false;
template <class First, class... Rest>
inline constexpr bool kStartsWithInit<First, Rest...> =
    std::is_member_function_pointer_v<std::remove_cvref_t<First>>;

template <class T>
T* autoreleased(T* object) {
  object->autorelease();
  return object;
}
}  // namespace detail

// The one way a create() function makes a reference-counted object. The object's first reference
// goes to the autorelease pool.
// - T with a public default constructor: constructed, then init(args...) runs; null, and nothing
//   leaked, when init returns false. Ref::init() does nothing, so a class with nothing to set up
//   needs no init of its own.
// - T without one (its constructor takes everything, as actions do): constructed from args.
template <class T, class... Args>
requires(!detail::kStartsWithInit<Args...>) T* createAutoreleased(Args&&... args) {
  if constexpr (CreateAccess::isDefaultConstructible<T>()) {
    T* object = CreateAccess::construct<T>();
    if (!object->init(std::forward<Args>(args)...)) {
      delete object;
      return nullptr;
    }
    return detail::autoreleased(object);
  } else {
    static_assert(sizeof...(Args) > 0, "a class made without arguments needs a default constructor");
    return detail::autoreleased(CreateAccess::construct<T>(std::forward<Args>(args)...));
  }
}

// The same through a named init: createAutoreleased<Label>(&Label::initWithFont, text, ...).
template <class T, class Init, class... Args>
requires std::is_member_function_pointer_v<Init> T* createAutoreleased(Init init, Args&&... args) {
  T* object = CreateAccess::construct<T>();
  if (!(object->*init)(std::forward<Args>(args)...)) {
    delete object;
    return nullptr;
  }
  return detail::autoreleased(object);
}

}  // namespace fw
