// The "target and selector" pair of buttons and popups, as one callable that receives the sender
// (the pressed item or the popup). A member function of a target binds into it with bindSelector.
#pragma once

#include <functional>
#include <type_traits>

#include "framework/core/ref.h"

namespace ui {

using SenderCallback = std::function<void(fw::Ref* sender)>;

// Binds target->selector(sender); an empty callback when either is missing. The member function is
// called through the pointer, so a virtual selector reaches the target's override. The selector
// may belong to a base class of the target (a screen passing its frame's callback).
template <class T, class C>
SenderCallback bindSelector(T* target, void (C::*selector)(fw::Ref*)) {
  static_assert(std::is_base_of_v<C, T>, "the selector must be a member of the target's class");
  if (!target || !selector) return {};
  C* receiver = target;
  return [receiver, selector](fw::Ref* sender) { (receiver->*selector)(sender); };
}

}  // namespace ui
