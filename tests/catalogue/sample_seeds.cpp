// The named seed files: the well-formed variants the reader must accept and the damaged ones it
// must refuse.
#include <functional>

#include "sample_files.h"

namespace samples {
namespace {

using Edit = std::function<void(RawFile&)>;

RawStage& firstStage(RawFile& f) {
  return f.worlds[0].stages[0];
}

// Well-formed variations of the small catalogue.
const std::vector<std::pair<std::string, Edit>>& goodEdits() {
  static const std::vector<std::pair<std::string, Edit>> edits = {
      {"ok-small", [](RawFile&) {}},
      {"ok-empty", [](RawFile& f) { f = RawFile(); }},
      {"ok-header-bytes", [](RawFile& f) { f.header = {0xEE, 'G', 'R', 'D', 0, 0x12, 0x34, 0x56, 0x78}; }},
      {"ok-names-cut-short",
       [](RawFile& f) {
         firstStage(f).names = {{"Heart"}, 3};
       }},
      {"ok-no-names",
       [](RawFile& f) {
         firstStage(f).names = {{}, -5};
       }},
      {"ok-cells-cut-short", [](RawFile& f) { firstStage(f).cells.resize(7); }},
      {"ok-zero-stage-world", [](RawFile& f) { f.worlds[1].stages.clear(); }},
      {"ok-name-255-bytes", [](RawFile& f) { firstStage(f).names.texts[0] = std::string(255, 'a'); }},
      {"ok-name-nul-inside", [](RawFile& f) { firstStage(f).names.texts[0] = std::string("Ab\0cd", 5); }},
  };
  return edits;
}

// Damage of one kind each.
const std::vector<std::pair<std::string, Edit>>& badEdits() {
  static const std::vector<std::pair<std::string, Edit>> edits = {
      {"bad-extra-byte", [](RawFile& f) { f.trailing = {0}; }},
      {"bad-magic", [](RawFile& f) { f.header[2] = 'B'; }},
      {"bad-header-byte-4", [](RawFile& f) { f.header[4] = 1; }},
      {"bad-world-count-201", [](RawFile& f) { f.worldCount = 201; }},
      {"bad-world-count-huge", [](RawFile& f) { f.worldCount = 0xFFFFFFFF; }},
      {"bad-big-world-count-201", [](RawFile& f) { f.bigWorldCount = 201; }},
      {"bad-stage-count-201", [](RawFile& f) { f.worlds[0].stageCount = 201; }},
      {"bad-big-stage-count-26", [](RawFile& f) { f.bigWorlds[0].stageCount = 26; }},
      {"bad-world-count-too-high", [](RawFile& f) { f.worldCount = 3; }},
      {"bad-four-names",
       [](RawFile& f) {
         firstStage(f).names = {{"a", "b", "c", "d"}};
       }},
      {"bad-name-256-bytes", [](RawFile& f) { firstStage(f).names.texts[1] = std::string(256, 'b'); }},
      {"bad-name-nul-first", [](RawFile& f) { firstStage(f).names.texts[0] = std::string("\0ab", 3); }},
      {"bad-utf8-overlong", [](RawFile& f) { firstStage(f).names.texts[0] = "\xC0\xAF"; }},
      {"bad-utf8-surrogate", [](RawFile& f) { firstStage(f).names.texts[1] = "\xED\xA0\x80"; }},
      {"bad-utf8-cut", [](RawFile& f) { firstStage(f).names.texts[2] = "\xE3\x81"; }},
      {"bad-utf8-stray", [](RawFile& f) { f.worlds[0].names.texts[0] = "a\x80"; }},
      {"bad-side-12", [](RawFile& f) { firstStage(f).side = 12; }},
      {"bad-side-0", [](RawFile& f) { firstStage(f).side = 0; }},
      {"bad-side-negative", [](RawFile& f) { firstStage(f).side = -20; }},
      {"bad-cell-2", [](RawFile& f) { firstStage(f).cells[3] = 2; }},
      {"bad-cells-over-capacity", [](RawFile& f) { firstStage(f).cells.assign(413, 0); }},
      {"bad-names-over-capacity", [](RawFile& f) { firstStage(f).names.texts = {std::string(1085, 'x')}; }},
  };
  return edits;
}

void addTruncations(const std::vector<uint8_t>& whole, std::vector<Sample>* out) {
  // Cut inside the header, inside the first field, inside a block prefix, inside a payload,
  // and just before the end.
  const size_t cuts[] = {0, 5, 11, 15, 40, whole.size() / 2, whole.size() - 1};
  for (size_t cut : cuts) {
    out->push_back({"bad-truncated-" + std::to_string(cut), {whole.begin(), whole.begin() + cut}});
  }
}

}  // namespace

std::vector<Sample> seedSamples() {
  std::vector<Sample> out;
  for (const auto& [name, edit] : goodEdits()) {
    RawFile file = smallCatalogue();
    edit(file);
    out.push_back({name, encode(file)});
  }
  for (const auto& [name, edit] : badEdits()) {
    RawFile file = smallCatalogue();
    edit(file);
    out.push_back({name, encode(file)});
  }
  addTruncations(encode(smallCatalogue()), &out);
  return out;
}

}  // namespace samples
