// Generation of every image and sound (see generate.h).
#include "generate.h"

#include <algorithm>
#include <filesystem>

#include "draw.h"
#include "image_out.h"
#include "painters.h"
#include "sound.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

bool wanted(const GenerateOptions& o, std::string_view name) {
  return o.only.empty() || std::find(o.only.begin(), o.only.end(), name) != o.only.end();
}

// Owns the surface from renderImage and frees it whether or not the file could be written.
bool writeImage(const AssetEntry& entry, const std::string& path, std::ostream& log) {
  std::string error;
  cairo_surface_t* s = renderImage(entry, &error);
  if (!s) {
    log << error << "\n";
    return false;
  }
  bool ok = entry.kind == AssetKind::Jpeg ? writeJpeg(s, path, 90, &error) : writePng(s, path, &error);
  cairo_surface_destroy(s);
  if (!ok) log << error << "\n";
  return ok;
}

// Works in two stages: a WAV file for each entry, then one encoding batch for those that
// succeeded. A failed entry is logged and skipped, and the result turns false.
bool makeSounds(const GenerateOptions& o, const std::vector<const AssetEntry*>& entries, std::ostream& log) {
  std::vector<EncodeJob> jobs;
  bool ok = true;
  fs::create_directories(o.workDir);
  for (const AssetEntry* entry : entries) {
    auto it = allSounds().find(entry->name);
    if (it == allSounds().end()) {
      log << entry->name << ": no sound maker\n";
      ok = false;
      continue;
    }
    Sound sound = it->second();
    // Only the stem names the scratch file, so "a/b.mp3" becomes "b.wav"; entries made together
    // need distinct stems.
    std::string stem = fs::path(std::string(entry->name)).stem().string();
    std::string wav = (fs::path(o.workDir) / (stem + ".wav")).string();
    std::string error;
    if (!writeWav(sound, wav, &error)) {
      log << error << "\n";
      ok = false;
      continue;
    }
    jobs.push_back({wav, (fs::path(o.outDir) / outputPath(*entry)).string(), sound.channels == 2});
  }
  std::string error;
  if (!encodeMp3(o.lame, jobs, o.jobs, &error)) {
    log << error;
    ok = false;
  }
  return ok;
}

}  // namespace

// On success the caller owns the surface and must destroy it. On failure error is written without
// a check, so it must not be null.
cairo_surface_t* renderImage(const AssetEntry& entry, std::string* error) {
  auto it = allPainters().find(entry.name);
  if (it == allPainters().end()) {
    *error = std::string(entry.name) + ": no painter";
    return nullptr;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
  cairo_t* cr = cairo_create(s);
  clearSurface(cr);
  it->second(cr, entry.width, entry.height);
  // A cairo context keeps its first error, so one check after the painter covers its drawing
  // calls. It has to be read before cairo_destroy.
  cairo_status_t st = cairo_status(cr);
  cairo_destroy(cr);
  if (st != CAIRO_STATUS_SUCCESS) {
    *error = std::string(entry.name) + ": " + cairo_status_to_string(st);
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

bool generateAssets(const GenerateOptions& o, std::ostream& log) {
  bool ok = true;
  std::vector<const AssetEntry*> sounds;
  // Sounds are only collected here, as pointers used after the loop, so the entries must outlive
  // it.
  for (const AssetEntry& entry : manifest()) {
    if (!wanted(o, entry.name)) continue;
    fs::path path = fs::path(o.outDir) / outputPath(entry);
    fs::create_directories(path.parent_path());
    if (isImage(entry))
      ok = writeImage(entry, path.string(), log) && ok;
    else if (entry.kind == AssetKind::Mp3)
      sounds.push_back(&entry);
  }
  // The call stands left of "&& ok" so that it still runs after an earlier failure.
  if (!sounds.empty()) ok = makeSounds(o, sounds, log) && ok;
  return ok;
}

}  // namespace assetgen
