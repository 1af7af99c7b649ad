// Choosing the backend and hooking it into the director.
#include "framework/render/backend.h"

#include <chrono>
#include <thread>

#include "framework/render/headless_backend.h"
#include "framework/render/text_texture_cache.h"
#include "framework/render/texture_cache.h"
#include "framework/render/window_backend.h"
#include "framework/runtime/director.h"

namespace fw {

namespace {
std::string g_creationError;
}  // namespace

std::unique_ptr<Backend> Backend::create(const BackendOptions& options) {
  g_creationError.clear();
  std::unique_ptr<Backend> backend;
  if (options.headless) {
    backend = HeadlessBackend::create(options, &g_creationError);
  } else {
    backend = WindowBackend::create(options, &g_creationError);
  }
  if (backend) backend->installInDirector();
  return backend;
}

const std::string& Backend::creationError() {
  return g_creationError;
}

void Backend::waitForEvents(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Backend::installInDirector() {
  Director* director = Director::getInstance();
  installedTarget_ = target();
  director->setRenderTarget(installedTarget_);
  director->setScreenshotHandler([this](const std::string& path) { return saveScreenshot(path); });
  // Images only the scene that left used are decoded again if a later screen shows them; a
  // screen that opens keeps everything it shares with the one before.
  director->setSceneLeftHook([] {
    TextureCache::getInstance()->removeUnusedTextures();
    TextTextureCache::getInstance()->removeUnused();
  });
}

Backend::~Backend() {
  Director* director = Director::getInstance();
  // Only the base is left here; target() must not be called any more.
  if (installedTarget_ && director->getRenderTarget() == installedTarget_) {
    director->setRenderTarget(nullptr);
    director->setScreenshotHandler(nullptr);
    director->setSceneLeftHook(nullptr);
  }
}

}  // namespace fw
