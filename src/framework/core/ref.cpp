// Reference counting and the autorelease pool.
#include "framework/core/ref.h"

#include <algorithm>
#include <cassert>

namespace fw {

Ref::~Ref() = default;

void Ref::retain() {
  assert(referenceCount_ > 0 && "retain of a freed object");
  ++referenceCount_;
}

void Ref::release() {
  assert(referenceCount_ > 0 && "release of a freed object");
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
  // Never destroyed, so nodes released during static destruction still find it.
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  objects_.push_back(object);
}

void AutoreleasePool::drain() {
  // Destructors may autorelease more objects; keep going until nothing is left.
  while (!objects_.empty()) {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace fw
