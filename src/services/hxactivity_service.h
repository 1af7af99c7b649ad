// The share service the result popup goes through: forwards to the host shell's share sheet.
#pragma once

namespace hxengine {

class hxactivity_service {
 public:
  static hxactivity_service* get_instance();

  // Shares text with the image file at imagePath (NativeUtils::shareData).
  void show_activity(const char* text, const char* imagePath);
  bool is_ready() const { return ready_; }

 private:
  hxactivity_service() = default;
  bool ready_ = true;
};

}  // namespace hxengine
