// The `opened` script command's JSON.
#include "app/opened_command.h"

#include "framework/core/json.h"
#include "framework/runtime/application.h"
#include "services/desktop_host.h"

namespace app {

std::string openedJson(const fw::Application* application, const DesktopHost* host, int indent) {
  fw::JsonValue urls = fw::JsonValue::array();
  if (application) {
    for (const std::string& url : application->openedURLs()) urls.push(url);
  }
  fw::JsonValue shared = fw::JsonValue::array();
  if (host) {
    for (const DesktopHost::Share& share : host->shares()) {
      fw::JsonValue entry = fw::JsonValue::object();
      entry.set("text", share.text);
      entry.set("image", share.imagePath);
      shared.push(std::move(entry));
    }
  }
  fw::JsonValue out = fw::JsonValue::object();
  out.set("urls", std::move(urls));
  out.set("shared", std::move(shared));
  return out.dump(indent);
}

}  // namespace app
