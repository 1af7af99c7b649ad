// The "target and selector" pair of buttons and popups, as one callable that receives the sender
// (the pressed item or the popup). A member function of a target binds into it with bindSelector.
#pragma once

#include <functional>

#include "framework/core/ref.h"

namespace ui {

using SenderCallback = std::function<void(fw::Ref* sender)>;

// Binds target->selector(sender); an empty callback when either is missing. The member function is
// called through the pointer, so a virtual selector reaches the target's override.
template <class T>
SenderCallback bindSelector(T* target, void (T::*selector)(fw::Ref*)) {
  if (!target || !selector) return {};
  return [target, selector](fw::Ref* sender) { (target->*selector)(sender); };
}

}  // namespace ui
