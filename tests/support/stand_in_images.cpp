// Stand-in images and font links for tests.
#include "support/stand_in_images.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "framework/render/image_io.h"

namespace fwtest {

namespace fs = std::filesystem;

bool writeStandInImage(const std::string& path, int w, int h, const fw::Color3B& color) {
  SDL_Surface* surface = fw::createImageSurface(w, h);
  if (!surface) return false;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255));
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  const bool saved = !ec && fw::saveSurfacePng(surface, path);
  SDL_FreeSurface(surface);
  return saved;
}

bool writeStandInImages(const std::string& dir, std::span<const StandInImage> images, std::string* failed) {
  for (const StandInImage& image : images) {
    const std::string path = dir + "/" + image.name;
    if (writeStandInImage(path, image.w, image.h, image.color)) continue;
    if (failed) *failed = path;
    return false;
  }
  return true;
}

bool linkFirstExisting(const std::vector<std::string>& candidates, const std::string& link) {
  for (const std::string& target : candidates) {
    if (!fs::exists(target)) continue;
    std::error_code ec;
    fs::create_directories(fs::path(link).parent_path(), ec);
    if (!ec) fs::create_symlink(target, link, ec);
    return !ec;
  }
  return false;
}

}  // namespace fwtest
