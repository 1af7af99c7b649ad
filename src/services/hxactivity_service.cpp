// The share service.
#include "services/hxactivity_service.h"

#include "services/native_utils.h"

namespace hxengine {

hxactivity_service* hxactivity_service::get_instance() {
  static hxactivity_service* instance = new hxactivity_service();
  return instance;
}

void hxactivity_service::show_activity(const char* text, const char* imagePath) {
  if (!ready_) return;
  NativeUtils::shareData(text, imagePath);
}

}  // namespace hxengine
