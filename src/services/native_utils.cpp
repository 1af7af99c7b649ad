// Static calls into the host shell.
#include "services/native_utils.h"

namespace {

// Forwards two static calls to the installed host shell, looked up afresh on each call.
constexpr size_t kMaxIdLength = 255;

// A function-local static is built on first use, so setHost works even during static
// initialisation.
std::shared_ptr<HostShell>& hostSlot() {
  static std::shared_ptr<HostShell> host;
  return host;
}

}  // namespace

std::optional<std::string> NativeUtils::getAndroidId() {
  HostShell* shell = host();
  if (shell == nullptr) return std::nullopt;
  std::optional<std::string> id;
  if (!shell->callStatic("getAndroidId", "()Ljava/lang/String;", {}, &id) || !id) return std::nullopt;
  if (id->size() > kMaxIdLength) id->resize(kMaxIdLength);
  return id;
}

void NativeUtils::shareData(const char* text, const char* imagePath) {
  HostShell* shell = host();
  if (shell == nullptr) return;
  // Null arguments become empty strings, since a std::string can't be built from null.
  shell->callStatic("shareData", "(Ljava/lang/String;Ljava/lang/String;)V",
                    {text ? text : "", imagePath ? imagePath : ""}, nullptr);
}

void NativeUtils::setHost(std::shared_ptr<HostShell> host) {
  hostSlot() = std::move(host);
}

HostShell* NativeUtils::host() {
  return hostSlot().get();
}
