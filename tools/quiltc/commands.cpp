// quiltc build, dump, check, solve and sheet.
#include "commands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "catalogue/grd_file.h"
#include "catalogue/grd_writer.h"
#include "catalogue/quilt_data.h"
#include "compile_sources.h"
#include "contact_sheet.h"
#include "font_coverage.h"
#include "grades.h"
#include "json_dump.h"
#include "non_import.h"
#include "picture_rules.h"
#include "puzzle_source.h"
#include "stall_report.h"

namespace quiltc {
namespace {

bool readBytes(const std::string& path, std::vector<unsigned char>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Writes beside the target and renames, so a failed build never leaves half a file.
bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  const std::string temporary = path + ".part";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    written = static_cast<bool>(out);
  }
  std::error_code error;
  if (written) std::filesystem::rename(temporary, path, error);
  if (written && !error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

// Loads path with the game's reader; prints the reason to err on failure.
bool loadFile(const std::string& path, QuiltData* data, FILE* err) {
  std::vector<unsigned char> bytes;
  if (!readBytes(path, &bytes)) {
    std::fprintf(err, "quiltc: cannot read %s\n", path.c_str());
    return false;
  }
  grd::LoadFailure failure;
  if (grd::loadCatalogue(data, bytes.data(), bytes.size(), &failure)) return true;
  std::fprintf(err, "%s: not a valid catalogue: %s (at byte %llu)\n", path.c_str(), failure.reason,
               static_cast<unsigned long long>(failure.position));
  return false;
}

bool loadFont(const std::string& path, FontCoverage* coverage, FILE* err) {
  std::string error;
  if (coverage->load(path, &error)) return true;
  std::fprintf(err, "quiltc: %s; names are checked against the game font (--font FILE)\n", error.c_str());
  return false;
}

// Prints the names of one record that hold characters the font cannot draw; returns how many.
int reportNames(const QuiltBase& record, const std::string& label, const FontCoverage& font, FILE* out) {
  int broken = 0;
  for (int i = 0; i < 3; ++i) {
    const std::u32string missing = undrawable(font, record.getNameUtf8(static_cast<_e_langType>(i)));
    if (missing.empty()) continue;
    std::fprintf(out, "%s %s holds %s, which the game font cannot draw\n", label.c_str(), kNameKeys[i],
                 describeCharacters(missing).c_str());
    broken += 1;
  }
  return broken;
}

int reportUndrawableNames(const QuiltData& data, const FontCoverage& font, FILE* out) {
  int broken = 0;
  for (unsigned w = 0; w < data.getWorldCount(); ++w) {
    const QuiltWorld& world = *data.getWorld(w);
    broken += reportNames(world, "world " + std::to_string(w), font, out);
    for (unsigned s = 0; s < world.getStageCount(); ++s)
      broken += reportNames(*world.getStage(s), "world " + std::to_string(w) + " stage " + std::to_string(s),
                            font, out);
  }
  for (unsigned b = 0; b < data.getBigWorldCount(); ++b) {
    const QuiltBigWorld& bigWorld = *data.getBigWorld(b);
    broken += reportNames(bigWorld, "big world " + std::to_string(b), font, out);
    for (unsigned s = 0; s < bigWorld.getStageCount(); ++s)
      broken += reportNames(*bigWorld.getStage(s),
                            "big world " + std::to_string(b) + " stage " + std::to_string(s), font, out);
  }
  return broken;
}

unsigned stageTotal(const QuiltData& data, bool bigWorlds) {
  unsigned total = 0;
  const unsigned count = bigWorlds ? data.getBigWorldCount() : data.getWorldCount();
  for (unsigned i = 0; i < count; ++i) {
    total += bigWorlds ? data.getBigWorld(i)->getStageCount() : data.getWorld(i)->getStageCount();
  }
  return total;
}

std::string summary(const QuiltData& data) {
  return std::to_string(data.getWorldCount()) + " worlds (" + std::to_string(stageTotal(data, false)) +
         " stages), " + std::to_string(data.getBigWorldCount()) + " big worlds (" +
         std::to_string(stageTotal(data, true)) + " stages)";
}

std::string stageLabel(const QuiltWorld& world, unsigned w, unsigned s) {
  return "world " + std::to_string(w) + " stage " + std::to_string(s) + " (order " +
         std::to_string(world.getStageOrder(s)) + ")";
}

// Prints every broken frame rule of the world stages; returns how many there are.
int reportFrames(const QuiltData& data, FILE* out) {
  int broken = 0;
  for (unsigned w = 0; w < data.getWorldCount(); ++w) {
    const QuiltWorld& world = *data.getWorld(w);
    for (unsigned s = 0; s < world.getStageCount(); ++s) {
      const QuiltStage& stage = *world.getStage(s);
      for (const std::string& problem : frameProblems(measureFrame(stage))) {
        std::fprintf(out, "%s \"%s\": %s\n", stageLabel(world, w, s).c_str(),
                     stage.getNameUtf8(LANG_TYPE_ENGLISH), problem.c_str());
        broken += 1;
      }
    }
  }
  return broken;
}

// Prints the noise counts and tile fill of every big world and what breaks the rules; returns
// how many rules are broken.
int reportBigWorlds(const QuiltData& data, FILE* out) {
  int broken = 0;
  for (unsigned b = 0; b < data.getBigWorldCount(); ++b) {
    const QuiltBigWorld& bigWorld = *data.getBigWorld(b);
    const Noise noise = countNoise(assembleBigWorld(bigWorld));
    int least = 100, most = 0;
    for (unsigned s = 0; s < bigWorld.getStageCount(); ++s) {
      least = std::min(least, fillPercent(*bigWorld.getStage(s)));
      most = std::max(most, fillPercent(*bigWorld.getStage(s)));
    }
    std::fprintf(out, "big world %u \"%s\": %d specks, %d dashes, tiles %d %% to %d %% filled\n", b,
                 bigWorld.getNameUtf8(LANG_TYPE_ENGLISH), noise.specks, noise.dashes, least, most);
    const std::string problem = noiseProblem(noise);
    if (!problem.empty()) {
      std::fprintf(out, "big world %u: %s\n", b, problem.c_str());
      broken += 1;
    }
    for (unsigned s = 0; s < bigWorld.getStageCount(); ++s) {
      const std::string fill = tileFillProblem(*bigWorld.getStage(s));
      if (fill.empty()) continue;
      std::fprintf(out, "big world %u stage %u: %s\n", b, s, fill.c_str());
      broken += 1;
    }
  }
  return broken;
}

struct SolveTally {
  std::vector<int> steps;  // of the stages line logic solves
  std::vector<int> stepsBySide[21];
  int counts[5] = {};
};

void solveStage(const QuiltStage& stage, const std::string& label, FILE* out, SolveTally* tally) {
  const auto start = std::chrono::steady_clock::now();
  const StageVerdict verdict = judge(cluesOf(stage));
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const int n = stage.getCellType();
  std::fprintf(out, "%s %dx%d \"%s\": %s, grade %s, %d steps", label.c_str(), n, n,
               stage.getNameUtf8(LANG_TYPE_ENGLISH), verdictText(verdict.verdict),
               gradeText(gradeOf(cluesOf(stage))).c_str(), verdict.lines.steps);
  if (verdict.verdict != Verdict::LineUnique) std::fprintf(out, ", %ld guesses", verdict.search.guesses);
  std::fprintf(out, ", %.3f ms\n", ms);
  std::fputs(stallReport(verdict, pictureOf(stage)).c_str(), out);
  tally->counts[static_cast<int>(verdict.verdict)] += 1;
  if (verdict.verdict != Verdict::LineUnique) return;
  tally->steps.push_back(verdict.lines.steps);
  if (n > 0 && n <= 20) tally->stepsBySide[n].push_back(verdict.lines.steps);
}

void printGrades(const char* label, std::vector<int>* steps, FILE* out) {
  if (steps->empty()) return;
  std::sort(steps->begin(), steps->end());
  std::fprintf(out, "%s: %zu stages, grade min %d, median %d, max %d\n", label, steps->size(), steps->front(),
               (*steps)[steps->size() / 2], steps->back());
}

void printTally(SolveTally* tally, FILE* out) {
  int total = 0;
  for (int count : tally->counts) total += count;
  std::fprintf(out,
               "stages: %d; unique by line logic: %d; needs guessing: %d; several solutions: %d; "
               "no solution: %d; undecided: %d\n",
               total, tally->counts[0], tally->counts[1], tally->counts[2], tally->counts[3],
               tally->counts[4]);
  printGrades("grade (line deductions) of all line-solved", &tally->steps, out);
  for (int side : {5, 10, 15, 20}) {
    const std::string label = "  " + std::to_string(side) + "x" + std::to_string(side);
    printGrades(label.c_str(), &tally->stepsBySide[side], out);
  }
}

}  // namespace

int buildCommand(const std::string& dir, const std::string& output, const std::string& font, FILE* out,
                 FILE* err) {
  FontCoverage coverage;
  if (!font.empty() && !loadFont(font, &coverage, err)) return 1;
  std::vector<SourceRecord> records;
  std::vector<Diagnostic> diagnostics;
  auto data = std::make_unique<QuiltData>();
  const bool read = readSourceDir(dir, &records, &diagnostics);
  const bool compiled =
      read && compileSources(records, data.get(), &diagnostics, nullptr, font.empty() ? nullptr : &coverage);
  for (const Diagnostic& diagnostic : diagnostics) std::fprintf(err, "%s\n", diagnostic.text().c_str());
  if (!compiled || !diagnostics.empty()) {
    std::fprintf(err, "quiltc: %zu problem(s); %s not written\n", diagnostics.size(), output.c_str());
    return 1;
  }
  std::vector<unsigned char> bytes;
  std::string error;
  auto check = std::make_unique<QuiltData>();
  if (!grd::writeCatalogue(*data, &bytes, &error) ||
      !grd::loadCatalogue(check.get(), bytes.data(), bytes.size())) {
    std::fprintf(err, "quiltc: the catalogue does not write and read back: %s\n", error.c_str());
    return 1;
  }
  if (!writeBytes(output, bytes)) {
    std::fprintf(err, "quiltc: cannot write %s\n", output.c_str());
    return 1;
  }
  std::fprintf(out, "quiltc: %s -> %s (%zu bytes)\n", summary(*data).c_str(), output.c_str(), bytes.size());
  return 0;
}

int importCommand(const std::string& file, const std::string& output, FILE* out, FILE* err) {
  std::vector<unsigned char> bytes;
  if (!readBytes(file, &bytes)) {
    std::fprintf(err, "quiltc: cannot read %s\n", file.c_str());
    return 1;
  }
  NonPuzzle puzzle;
  std::string stage, error;
  const std::string text(bytes.begin(), bytes.end());
  if (!parseNon(text, &puzzle, &error) ||
      !nonToStage(puzzle, std::filesystem::path(file).stem().string(), &stage, &error)) {
    std::fprintf(err, "%s: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  if (!writeBytes(output, std::vector<unsigned char>(stage.begin(), stage.end()))) {
    std::fprintf(err, "quiltc: cannot write %s\n", output.c_str());
    return 1;
  }
  std::fprintf(out, "quiltc: %s -> %s (%dx%d, grade %s)\n", file.c_str(), output.c_str(), puzzle.width,
               puzzle.height, gradeText(gradeOf(puzzle.clues)).c_str());
  return 0;
}

int dumpCommand(const std::string& file, FILE* out, FILE* err) {
  auto data = std::make_unique<QuiltData>();
  if (!loadFile(file, data.get(), err)) return 1;
  std::fputs(catalogueJson(*data).c_str(), out);
  return 0;
}

int checkCommand(const std::string& file, const std::string& font, FILE* out, FILE* err) {
  FontCoverage coverage;
  if (!font.empty() && !loadFont(font, &coverage, err)) return 1;
  auto data = std::make_unique<QuiltData>();
  if (!loadFile(file, data.get(), err)) return 1;
  int broken = reportFrames(*data, out) + reportBigWorlds(*data, out);
  if (!font.empty()) broken += reportUndrawableNames(*data, coverage, out);
  // The climb is reported for the authors; it does not fail the check.
  std::fputs(climbReport(climbTargets(gradeCatalogue(*data))).c_str(), out);
  if (broken > 0) {
    std::fprintf(out, "%d rule(s) broken: %s\n", broken, summary(*data).c_str());
    return 1;
  }
  std::fprintf(out, "ok: %s\n", summary(*data).c_str());
  return 0;
}

int climbCommand(const std::string& file, FILE* out, FILE* err) {
  auto data = std::make_unique<QuiltData>();
  if (!loadFile(file, data.get(), err)) return 1;
  const std::vector<ClimbTarget> targets = climbTargets(gradeCatalogue(*data));
  std::fputs(climbReport(targets).c_str(), out);
  return std::all_of(targets.begin(), targets.end(), [](const ClimbTarget& t) { return t.met; }) ? 0 : 1;
}

int solveCommand(const std::string& file, bool tableOnly, FILE* out, FILE* err) {
  auto data = std::make_unique<QuiltData>();
  if (!loadFile(file, data.get(), err)) return 1;
  const std::string table = gradeTable(gradeCatalogue(*data));
  if (tableOnly) {
    std::fputs(table.c_str(), out);
    return 0;
  }
  SolveTally tally;
  for (unsigned w = 0; w < data->getWorldCount(); ++w) {
    const QuiltWorld& world = *data->getWorld(w);
    for (unsigned s = 0; s < world.getStageCount(); ++s) {
      solveStage(*world.getStage(s), stageLabel(world, w, s), out, &tally);
    }
  }
  for (unsigned b = 0; b < data->getBigWorldCount(); ++b) {
    const QuiltBigWorld& bigWorld = *data->getBigWorld(b);
    for (unsigned s = 0; s < bigWorld.getStageCount(); ++s) {
      solveStage(*bigWorld.getStage(s), "big world " + std::to_string(b) + " stage " + std::to_string(s), out,
                 &tally);
    }
  }
  printTally(&tally, out);
  std::fputs(table.c_str(), out);
  return tally.counts[0] == static_cast<int>(stageTotal(*data, false) + stageTotal(*data, true)) ? 0 : 1;
}

int sheetCommand(const std::string& file, const std::string& output, FILE* out, FILE* err) {
  auto data = std::make_unique<QuiltData>();
  if (!loadFile(file, data.get(), err)) return 1;
  std::string error;
  if (!writeContactSheet(*data, output, &error)) {
    std::fprintf(err, "quiltc: cannot write %s: %s\n", output.c_str(), error.c_str());
    return 1;
  }
  std::fprintf(out, "quiltc: sheet of %s -> %s\n", summary(*data).c_str(), output.c_str());
  return 0;
}

}  // namespace quiltc
