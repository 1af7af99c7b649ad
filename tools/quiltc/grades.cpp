// Grading every stage of a catalogue and measuring the climb.
#include "grades.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "catalogue/quilt_data.h"

namespace quiltc {
namespace {

constexpr int kGentlePasses = 4;
constexpr int kLongPasses = 8;
constexpr int kDeepStagesWanted = 40;

// Slots of a table sorted by display order (slot order among equal orders).
template <typename OrderOf>
std::vector<unsigned> byOrder(unsigned count, OrderOf orderOf) {
  std::vector<unsigned> slots(count);
  std::iota(slots.begin(), slots.end(), 0u);
  std::stable_sort(slots.begin(), slots.end(),
                   [&](unsigned a, unsigned b) { return orderOf(a) < orderOf(b); });
  return slots;
}

StageGrade gradeStage(const QuiltStage& stage, unsigned slot, int order) {
  StageGrade grade;
  grade.slot = slot;
  grade.order = order;
  grade.size = stage.getCellType();
  grade.name = stage.getNameUtf8(LANG_TYPE_ENGLISH);
  grade.grade = gradeOf(cluesOf(stage));
  return grade;
}

WorldGrades gradeWorld(const QuiltData& data, unsigned slot) {
  const QuiltWorld& world = *data.getWorld(slot);
  WorldGrades grades{false, slot, data.getWorldOrder(slot), world.getNameUtf8(LANG_TYPE_ENGLISH), {}};
  for (unsigned s : byOrder(world.getStageCount(), [&](unsigned i) { return world.getStageOrder(i); }))
    grades.stages.push_back(gradeStage(*world.getStage(s), s, world.getStageOrder(s)));
  return grades;
}

WorldGrades gradeBigWorld(const QuiltData& data, unsigned slot) {
  const QuiltBigWorld& bigWorld = *data.getBigWorld(slot);
  WorldGrades grades{true, slot, data.getBigWorldOrder(slot), bigWorld.getNameUtf8(LANG_TYPE_ENGLISH), {}};
  for (unsigned s = 0; s < bigWorld.getStageCount(); ++s)
    grades.stages.push_back(gradeStage(*bigWorld.getStage(s), s, static_cast<int>(s)));
  return grades;
}

std::string worldLabel(const WorldGrades& world) {
  return std::string(world.bigWorld ? "big world " : "world ") + std::to_string(world.order) + " \"" +
         world.name + "\"";
}

std::string stageLabel(const WorldGrades& world, const StageGrade& stage) {
  return worldLabel(world) + " stage " + std::to_string(stage.order) + " \"" + stage.name + "\"";
}

std::string format(const char* pattern, double a, double b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

double meanScore(std::vector<StageGrade>::const_iterator begin, std::vector<StageGrade>::const_iterator end) {
  if (begin == end) return 0;
  double total = 0;
  for (auto it = begin; it != end; ++it) total += difficultyScore(it->grade);
  return total / static_cast<double>(end - begin);
}

// Mean scores of the first and the last third (by display order); both 0 under three stages.
std::pair<double, double> thirds(const WorldGrades& world) {
  const auto third = static_cast<std::ptrdiff_t>(world.stages.size() / 3);
  if (third == 0) return {0, 0};
  return {meanScore(world.stages.begin(), world.stages.begin() + third),
          meanScore(world.stages.end() - third, world.stages.end())};
}

double meanScoreOfSize(const WorldGrades& world, int size, int* count) {
  double total = 0;
  *count = 0;
  for (const StageGrade& stage : world.stages) {
    if (stage.size != size) continue;
    total += difficultyScore(stage.grade);
    *count += 1;
  }
  return *count ? total / *count : 0;
}

template <typename Predicate>
int countStages(const std::vector<WorldGrades>& worlds, Predicate predicate) {
  int count = 0;
  for (const WorldGrades& world : worlds) {
    for (const StageGrade& stage : world.stages) count += predicate(world, stage) ? 1 : 0;
  }
  return count;
}

ClimbTarget everyStageLineUnique(const std::vector<WorldGrades>& worlds) {
  ClimbTarget target{"every stage unique by line logic alone", true, ""};
  int total = 0;
  for (const WorldGrades& world : worlds) {
    for (const StageGrade& stage : world.stages) {
      total += 1;
      if (stage.grade.solved) continue;
      target.met = false;
      target.figures += "; stalls: " + stageLabel(world, stage);
    }
  }
  target.figures = std::to_string(total) + " stages" + target.figures;
  return target;
}

ClimbTarget lastThirdHarder(const std::vector<WorldGrades>& worlds) {
  ClimbTarget target{"in every world the last third is harder than the first (mean score)", true, ""};
  for (const WorldGrades& world : worlds) {
    if (world.bigWorld || world.stages.size() < 3) continue;
    const auto [first, last] = thirds(world);
    const bool harder = last > first;
    target.met = target.met && harder;
    if (!target.figures.empty()) target.figures += ", ";
    target.figures += std::to_string(world.order) + ": " + format("%.1f -> %.1f", first, last) +
                      (harder ? "" : " (not harder)");
  }
  if (target.figures.empty()) target.figures = "no world has 3 stages or more";
  return target;
}

ClimbTarget laterWorldsHarder(const std::vector<WorldGrades>& worlds, int size) {
  const std::string side = std::to_string(size) + "x" + std::to_string(size);
  ClimbTarget target{side + " stages of later worlds harder (mean score never falls, last above first)", true,
                     ""};
  double previous = -1, first = -1;
  for (const WorldGrades& world : worlds) {
    int count = 0;
    const double mean = world.bigWorld ? 0 : meanScoreOfSize(world, size, &count);
    if (count == 0) continue;
    if (first < 0) first = mean;
    const bool falls = mean < previous;
    target.met = target.met && !falls;
    if (!target.figures.empty()) target.figures += ", ";
    target.figures += std::to_string(world.order) + ": " + format("%.1f", mean) + (falls ? " (falls)" : "");
    previous = mean;
  }
  if (previous >= 0 && previous <= first) target.met = false;
  if (target.figures.empty()) target.figures = "no world has " + side + " stages";
  return target;
}

ClimbTarget longTwentiesShare(const std::vector<WorldGrades>& worlds) {
  const auto twenty = [](const WorldGrades&, const StageGrade& s) { return s.size == 20; };
  const auto twentyLong = [](const WorldGrades&, const StageGrade& s) {
    return s.size == 20 && s.grade.passes >= kLongPasses;
  };
  const auto inBigWorld = [](auto predicate) {
    return [predicate](const WorldGrades& w, const StageGrade& s) { return w.bigWorld && predicate(w, s); };
  };
  const int all = countStages(worlds, twenty), longOnes = countStages(worlds, twentyLong);
  ClimbTarget target{"a quarter of the 20x20 stages need 8 passes or more", 4 * longOnes >= all, ""};
  target.figures = std::to_string(longOnes) + " of " + std::to_string(all) + " (of them in big worlds " +
                   std::to_string(countStages(worlds, inBigWorld(twentyLong))) + " of " +
                   std::to_string(countStages(worlds, inBigWorld(twenty))) + ")";
  return target;
}

ClimbTarget deepStages(const std::vector<WorldGrades>& worlds) {
  const int deep = countStages(worlds, [](const WorldGrades&, const StageGrade& s) {
    return s.grade.solved && s.grade.depth != LineDepth::Overlap;
  });
  const int enumeration = countStages(worlds, [](const WorldGrades&, const StageGrade& s) {
    return s.grade.solved && s.grade.depth == LineDepth::Enumeration;
  });
  return {"at least 40 stages need more than overlap", deep >= kDeepStagesWanted,
          std::to_string(deep) + " stages (" + std::to_string(enumeration) + " of them enumeration)"};
}

bool gentle(const Grade& grade) {
  return grade.solved && grade.depth == LineDepth::Overlap && grade.passes <= kGentlePasses;
}

ClimbTarget gentleOpening(const std::vector<WorldGrades>& worlds) {
  ClimbTarget target{"the first world and every 5x5 are gentle (overlap alone, at most 4 passes)", true, ""};
  int checked = 0;
  for (const WorldGrades& world : worlds) {
    const bool firstWorld = !world.bigWorld && &world == &worlds.front();
    for (const StageGrade& stage : world.stages) {
      if (!firstWorld && stage.size != 5) continue;
      checked += 1;
      if (gentle(stage.grade)) continue;
      target.met = false;
      target.figures += "; " + stageLabel(world, stage) + " is " + gradeText(stage.grade);
    }
  }
  target.figures = std::to_string(checked) + " stages" + target.figures;
  return target;
}

std::string sizeCounts(const WorldGrades& world) {
  std::string text;
  for (int size : {5, 10, 15, 20}) {
    const auto count = std::count_if(world.stages.begin(), world.stages.end(),
                                     [&](const StageGrade& s) { return s.size == size; });
    text += (text.empty() ? "" : "/") + std::to_string(count);
  }
  return text;
}

std::string passRange(const WorldGrades& world) {
  std::vector<int> passes;
  for (const StageGrade& stage : world.stages) passes.push_back(stage.grade.passes);
  if (passes.empty()) return "-";
  std::sort(passes.begin(), passes.end());
  return std::to_string(passes.front()) + "/" + std::to_string(passes[passes.size() / 2]) + "/" +
         std::to_string(passes.back());
}

std::string depthCounts(const WorldGrades& world) {
  int counts[3] = {};
  for (const StageGrade& stage : world.stages) counts[static_cast<int>(stage.grade.depth) - 1] += 1;
  return std::to_string(counts[0]) + "/" + std::to_string(counts[1]) + "/" + std::to_string(counts[2]);
}

}  // namespace

int difficultyScore(const Grade& grade) {
  return grade.passes + 4 * (static_cast<int>(grade.depth) - 1);
}

std::vector<WorldGrades> gradeCatalogue(const QuiltData& data) {
  std::vector<WorldGrades> worlds;
  for (unsigned slot : byOrder(data.getWorldCount(), [&](unsigned i) { return data.getWorldOrder(i); }))
    worlds.push_back(gradeWorld(data, slot));
  for (unsigned slot : byOrder(data.getBigWorldCount(), [&](unsigned i) { return data.getBigWorldOrder(i); }))
    worlds.push_back(gradeBigWorld(data, slot));
  return worlds;
}

std::string gradeTable(const std::vector<WorldGrades>& worlds) {
  std::string table =
      "world      slot  name                  stages  5/10/15/20   passes min/med/max  "
      "overlap/ranges/enum  score first/last third\n";
  for (const WorldGrades& world : worlds) {
    char line[256];
    const auto [first, last] = thirds(world);
    const std::string kind = (world.bigWorld ? "big " : "") + std::to_string(world.order);
    std::snprintf(line, sizeof line, "%-10s %4u  %-21.21s %6zu  %-11s  %-18s  %-19s  %.1f / %.1f\n",
                  kind.c_str(), world.slot, world.name.c_str(), world.stages.size(),
                  sizeCounts(world).c_str(), passRange(world).c_str(), depthCounts(world).c_str(), first,
                  last);
    table += line;
  }
  return table;
}

std::vector<ClimbTarget> climbTargets(const std::vector<WorldGrades>& worlds) {
  return {everyStageLineUnique(worlds),  lastThirdHarder(worlds),   laterWorldsHarder(worlds, 15),
          laterWorldsHarder(worlds, 20), longTwentiesShare(worlds), deepStages(worlds),
          gentleOpening(worlds)};
}

std::string climbReport(const std::vector<ClimbTarget>& targets) {
  std::string report;
  for (const ClimbTarget& target : targets)
    report += std::string(target.met ? "climb met:    " : "climb MISSED: ") + target.name + ": " +
              target.figures + "\n";
  return report;
}

}  // namespace quiltc
