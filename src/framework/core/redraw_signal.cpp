// One flag for the whole process. Atomic because texture uploads and window events may be
// reported from a thread other than the one that draws.
#include "framework/core/redraw_signal.h"

#include <atomic>

namespace fw {
namespace {

std::atomic<bool> g_raised{true};

}  // namespace

void RedrawSignal::raise() {
  g_raised.store(true, std::memory_order_relaxed);
}

bool RedrawSignal::isRaised() {
  return g_raised.load(std::memory_order_relaxed);
}

void RedrawSignal::lower() {
  g_raised.store(false, std::memory_order_relaxed);
}

}  // namespace fw
