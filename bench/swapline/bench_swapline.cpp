// Prints the time per call of the cross-promotion reply parser on 8 KB replies and of the icon
// check, decode and save path.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/render/image_io.h"
#include "services/swapline_reply.h"

namespace {

// The median of `rounds` timings of `calls` calls, in microseconds per call.
double microsPerCall(int rounds, int calls, const std::function<void()>& work) {
  std::vector<double> samples;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    // Only this inner loop is timed. Dividing its total by `calls` spreads the cost of the two
    // clock reads over the whole batch.
    for (int i = 0; i < calls; ++i) work();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    samples.push_back(spent.count() / calls);
  }
  std::sort(samples.begin(), samples.end());
  // With 15 rounds this is index 7 and with 5 rounds index 2, the middle of the sorted samples. It
  // needs at least one round, because an empty vector has no element 0.
  return samples[samples.size() / 2];
}

// Builds a reply of numbered records that comes as near to kListReplyLimit as whole records allow.
// The loop has no condition of its own: it ends at the first record that would pass the limit, so
// the last record is never cut.
std::string fullList() {
  std::string reply = "1|";
  for (int i = 0;; ++i) {
    const std::string record = "Partner game " + std::to_string(i) + "&key" + std::to_string(i) + "&icon_" +
                               std::to_string(i) + ".png&A partner game with a description&|";
    if (reply.size() + record.size() > swapline::kListReplyLimit) break;
    reply += record;
  }
  return reply;
}

// Returns the bytes of a one-colour square PNG by saving it to `path` and reading the file back.
// The folder must exist first, and the file stays until main removes the folder.
std::string iconPng(const std::string& path, int side) {
  SDL_Surface* surface = fw::createImageSurface(side, side);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 160, 220, 255));
  fw::saveSurfacePng(surface, path);
  SDL_FreeSurface(surface);
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main() {
  const std::string list = fullList();
  // The leading "1" takes one byte, so the bars fill the rest and the reply is exactly
  // kListReplyLimit long.
  const std::string bars = "1" + std::string(swapline::kListReplyLimit - 1, '|');
  std::string junk = "1|";
  while (junk.size() < swapline::kListReplyLimit) junk += "\xff&&&|";
  // The loop adds five bytes at a time and can pass the limit by up to four. The cut brings the
  // reply to the exact size, perhaps in the middle of a record.
  junk.resize(swapline::kListReplyLimit);
  // Sums the entries the parser returned in the timed calls. The exit status depends on it, so the
  // parsing has a visible result, and a run that kept nothing exits with 1.
  std::size_t kept = 0;
  std::printf("list reply of %zu bytes (%zu partners kept): %.1f us\n", list.size(),
              swapline::parseListReply(list)->size(),
              microsPerCall(15, 2000, [&] { kept += swapline::parseListReply(list)->size(); }));
  std::printf("8 KB of separators: %.1f us\n",
              microsPerCall(15, 2000, [&] { kept += swapline::parseListReply(bars)->size(); }));
  std::printf("8 KB of malformed records: %.1f us\n",
              microsPerCall(15, 2000, [&] { kept += swapline::parseListReply(junk)->size(); }));

  const std::string dir = (std::filesystem::temp_directory_path() / "quiltopia_bench_swapline").string();
  std::filesystem::create_directories(dir);
  for (int side : {128, 256}) {
    const std::string bytes = iconPng(dir + "/source.png", side);
    std::printf("icon %dx%d (%zu bytes) decoded and saved as PNG: %.0f us\n", side, side, bytes.size(),
                microsPerCall(5, 20, [&] {
                  // Each timed call does the whole path: decode from memory, save, free. Freeing
                  // inside the lambda keeps the surfaces from piling up over the 100 calls of each
                  // size.
                  SDL_Surface* picture = fw::decodeImage(bytes, 256);
                  fw::saveSurfacePng(picture, dir + "/saved.png");
                  SDL_FreeSurface(picture);
                }));
  }
  // The explicit length is needed because the literal holds zero bytes, where a plain C string
  // would end. It covers the 8-byte signature, the chunk length and name (8), the two sides (8)
  // and five more header bytes: 29. Each side is 0x9c40, which is 40000.
  std::string bomb("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x9c\x40\0\0\x9c\x40\x08\x06\0\0\0", 29);
  bomb += std::string(1000, '\0');
  std::printf("icon announcing 40000x40000 refused: %.2f us\n", microsPerCall(15, 2000, [&] {
                if (SDL_Surface* picture = fw::decodeImage(bomb, 256)) SDL_FreeSurface(picture);
              }));
  std::filesystem::remove_all(dir);
  return kept == 0 ? 1 : 0;
}
