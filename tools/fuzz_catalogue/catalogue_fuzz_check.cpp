// Load, inspect, write, reload, compare.
#include "catalogue_fuzz_check.h"

#include <memory>
#include <vector>

#include "catalogue/grd_file.h"
#include "catalogue/grd_writer.h"
#include "catalogue/quilt_data.h"

namespace catalogue_fuzz {
namespace {

// Clues of every line with the play screen's limit and with room for any line, checked against
// the cells they describe.
std::string checkStage(const QuiltStage& stage) {
  const int n = stage.getCellType();
  int cells = 0;
  for (int line = 0; line < n; ++line) {
    int rowRuns[16] = {}, columnRuns[16] = {}, narrow[8] = {};
    const int rows = stage.getRowValue(line, rowRuns, 15);
    const int columns = stage.getColumnValue(line, columnRuns, 15);
    const int limited = stage.getRowValue(line, narrow, 7);
    if (rows < 0 || columns < 0) return "a line inside the grid has no clue";
    // Eight slots hold any line of up to seven runs, and eight only when the last run ends the line.
    if (limited != -2 && limited != rows) return "the clue with eight slots differs from the full clue";
    if (limited == -2 && rows <= 7) return "a line of at most seven runs overflowed eight slots";
    int rowSum = 0;
    for (int k = 0; k < rows; ++k) rowSum += rowRuns[k];
    int filled = 0;
    for (int c = 0; c < n; ++c) filled += stage.getCellEnabled(line, c) ? 1 : 0;
    if (rowSum != filled) return "run lengths do not add up to the filled cells of the row";
    cells += filled;
  }
  int outside[8] = {};
  if (stage.getRowValue(n, outside, 7) != -1) return "a row outside the grid has a clue";
  if (cells != stage.getTotalEnabledCellCount()) return "the enabled count differs from the cells";
  for (int lang = 0; lang < 3; ++lang) {
    if (stage.getName(static_cast<_e_langType>(lang)) == nullptr) return "a stage has no name slot";
  }
  return "";
}

std::string checkStages(const QuiltData& data) {
  for (unsigned w = 0; w < data.getWorldCount(); ++w) {
    const QuiltWorld& world = *data.getWorld(w);
    for (unsigned s = 0; s < world.getStageCount(); ++s) {
      const std::string problem = checkStage(*world.getStage(s));
      if (!problem.empty()) return problem;
    }
  }
  for (unsigned b = 0; b < data.getBigWorldCount(); ++b) {
    const QuiltBigWorld& bigWorld = *data.getBigWorld(b);
    for (unsigned s = 0; s < bigWorld.getStageCount(); ++s) {
      const std::string problem = checkStage(*bigWorld.getStage(s));
      if (!problem.empty()) return problem;
    }
  }
  return "";
}

// Order lookups and selection over whatever orders the file gave: the first slot with an order
// wins, and selecting by order lands on that slot.
std::string checkWorldLookups(QuiltWorld& world) {
  const unsigned count = world.getStageCount();
  for (unsigned order = 0; order <= count; ++order) {
    const int index = world.getStageIndexFromOrder(order);
    int expected = -1;
    for (unsigned slot = 0; slot < count && expected < 0 && order < count; ++slot) {
      if (world.getStageOrder(slot) == order) expected = static_cast<int>(slot);
    }
    if (index != expected) return "a stage order lookup missed the first matching slot";
    world.selectStageForOrder(true, order);
    if (world.getSelectedStageIndex() != index || (index >= 0) != (world.getSelectedStage() != nullptr)) {
      return "selecting a stage by order disagrees with the lookup";
    }
    if (world.getStageNewForOrder(order) && (index < 0 || !world.getStageNew(index)))
      return "a stage is new by mistake";
  }
  world.selectStageForOrder(false, 0);
  return "";
}

std::string checkLookups(QuiltData& data) {
  for (unsigned w = 0; w < data.getWorldCount(); ++w) {
    const std::string problem = checkWorldLookups(*data.getWorld(w));
    if (!problem.empty()) return problem;
  }
  for (unsigned order = 0; order <= data.getWorldCount(); ++order) {
    data.selectWorld(SELECT_TYPE_WORLD, order);
    if (data.getSelectedWorldIndex() != data.getWorldIndexFromOrder(order))
      return "world selection disagrees";
    data.getWorldNewForOrder(order);
  }
  for (unsigned order = 0; order <= data.getBigWorldCount(); ++order) {
    data.selectWorld(SELECT_TYPE_BIG_WORLD, order);
    const int index = data.getSelectedBigWorldIndex();
    if (index != data.getBigWorldIndexFromOrder(order)) return "big world selection disagrees";
    if (index >= 0 && data.getSelectedBigWorld() != data.getBigWorld(index))
      return "big world selection points elsewhere";
  }
  return "";
}

// Whatever loaded must write, load again and write to the same bytes.
std::string checkRoundTrip(const QuiltData& data) {
  std::vector<unsigned char> first, second;
  std::string error;
  if (!grd::writeCatalogue(data, &first, &error)) return "a loaded catalogue does not write: " + error;
  auto again = std::make_unique<QuiltData>();
  if (!grd::loadCatalogue(again.get(), first.data(), first.size()))
    return "a written catalogue does not load";
  if (!grd::writeCatalogue(*again, &second, &error) || first != second) return "a reloaded catalogue differs";
  return "";
}

}  // namespace

std::string checkCatalogueBytes(const uint8_t* bytes, size_t size, bool* loaded) {
  // The catalogue is large; one instance is reused across inputs, as the game reuses its own.
  static QuiltData* data = new QuiltData();
  const bool ok = grd::loadCatalogue(data, bytes, size);
  if (loaded != nullptr) *loaded = ok;
  if (!ok) return "";
  std::string problem = checkStages(*data);
  if (problem.empty()) problem = checkRoundTrip(*data);
  if (problem.empty()) problem = checkLookups(*data);
  return problem;
}

}  // namespace catalogue_fuzz
