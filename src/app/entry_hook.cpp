// The entry hook: one log line, then a fresh application object.
#include "app/entry_hook.h"

#include <iostream>
#include <memory>

#include "app/app_delegate.h"

namespace app {
namespace {

std::unique_ptr<AppDelegate>& appDelegateSlot() {
  static std::unique_ptr<AppDelegate> slot;
  return slot;
}

}  // namespace

AppDelegate* enterNativePart(std::ostream* log) {
  std::ostream& out = log ? *log : std::cerr;
  out << "D/" << kEntryLogTag << ": native part started, creating the application\n";
  out.flush();
  // The earlier object goes first, so the new one is the framework's only application object.
  appDelegateSlot().reset();
  appDelegateSlot() = std::make_unique<AppDelegate>();
  return appDelegateSlot().get();
}

AppDelegate* currentAppDelegate() {
  return appDelegateSlot().get();
}

}  // namespace app
