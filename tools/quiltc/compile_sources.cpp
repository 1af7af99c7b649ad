// Reading the source folder, checking orders across records and filling the catalogue.
#include "compile_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "catalogue/grd_writer.h"
#include "catalogue/quilt_data.h"
#include "catalogue/utf8.h"
#include "picture_rules.h"
#include "source_rules.h"

namespace quiltc {
namespace {

namespace fs = std::filesystem;

void setNames(QuiltBase* record, const SourceValue* names) {
  for (int i = 0; i < 3; ++i) {
    std::wstring wide;
    const std::string& text = names[i].text;
    if (catalogue::decodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size(), &wide)) {
      record->setName(static_cast<_e_langType>(i), wide.c_str());
    }
  }
}

long numberOr(const SourceValue& value, long max, long fallback) {
  long number = 0;
  return value.present() && parseNumber(value.text, max, &number) ? number : fallback;
}

// Orders of all worlds (or all big worlds): each once, together 0 .. count - 1.
void checkRecordOrders(const std::vector<const SourceRecord*>& records, const std::string& what,
                       std::vector<Diagnostic>* out) {
  std::map<long, const SourceRecord*> seen;
  for (const SourceRecord* record : records) {
    const long order = numberOr(record->order, 0xFFFE, -1);
    if (order < 0) continue;
    if (order >= static_cast<long>(records.size())) {
      out->push_back({record->file, record->order.line,
                      what + " order " + std::to_string(order) + " is not below the number of " + what +
                          "s (" + std::to_string(records.size()) + ")"});
    }
    const auto [it, fresh] = seen.emplace(order, record);
    if (!fresh) {
      out->push_back({record->file, record->order.line,
                      what + " order " + std::to_string(order) + " is also used by " + it->second->file});
    }
  }
}

// "author: ...", "copyright: ..." and "licence: ..." lines of those the stage gives.
std::string creditsOf(const SourceStage& source) {
  std::string credits;
  const std::pair<const char*, const SourceValue*> lines[] = {
      {"author", &source.author}, {"copyright", &source.copyright}, {"licence", &source.licence}};
  for (const auto& [key, value] : lines) {
    if (value->text.empty()) continue;
    credits += (credits.empty() ? "" : "\n") + std::string(key) + ": " + value->text;
  }
  return credits;
}

void compileStage(const SourceRecord& record, const SourceStage& source, QuiltStage* stage,
                  std::vector<Diagnostic>* out, CompiledStage* compiled) {
  if (!stageFromSource(record.file, source, stage, out)) return;
  setNames(stage, source.names);
  stage->setCreditsUtf8(creditsOf(source));
  std::vector<unsigned char> payload;
  std::string error;
  if (stage->getCreditsUtf8()[0] != '\0' && !grd::namesPayload(*stage, &payload, &error))
    out->push_back({record.file, source.author.present() ? source.author.line : source.line, error});
  compiled->size = stage->getCellType();
  compiled->verdict = checkPicture(record.file, source, *stage, out);
}

void compileWorld(const SourceRecord& record, unsigned slot, QuiltData* data, std::vector<Diagnostic>* out,
                  std::vector<CompiledStage>* stages) {
  QuiltWorld* world = data->getWorld(slot);
  setNames(world, record.names);
  data->setWorldOrder(slot, static_cast<unsigned short>(numberOr(record.order, 0xFFFE, 0xFFFF)));
  data->setWorldNew(slot, numberOr(record.isNew, 1, 0) == 1);
  const unsigned count = static_cast<unsigned>(std::min<size_t>(record.stages.size(), 200));
  world->setStageCount(count);
  for (unsigned i = 0; i < count; ++i) {
    const SourceStage& source = record.stages[i];
    CompiledStage compiled;
    compiled.record = slot;
    compiled.slot = i;
    compileStage(record, source, world->getStage(i), out, &compiled);
    if (compiled.size > 0) {
      for (const std::string& problem : frameProblems(measureFrame(*world->getStage(i))))
        out->push_back({record.file, source.line, problem});
    }
    world->setStageOrder(i, static_cast<unsigned short>(numberOr(source.order, 0xFFFE, 0xFFFF)));
    world->setStageNew(i, numberOr(source.isNew, 1, 0) == 1);
    stages->push_back(compiled);
  }
}

void compileBigWorld(const SourceRecord& record, unsigned slot, QuiltData* data, std::vector<Diagnostic>* out,
                     std::vector<CompiledStage>* stages) {
  QuiltBigWorld* bigWorld = data->getBigWorld(slot);
  setNames(bigWorld, record.names);
  data->setBigWorldOrder(slot, static_cast<unsigned short>(numberOr(record.order, 0xFFFE, 0xFFFF)));
  data->setBigWorldNew(slot, numberOr(record.isNew, 1, 0) == 1);
  const unsigned count = static_cast<unsigned>(std::min<size_t>(record.stages.size(), 25));
  bigWorld->setStageCount(count);
  for (unsigned i = 0; i < count; ++i) {
    CompiledStage compiled;
    compiled.bigWorld = true;
    compiled.record = slot;
    compiled.slot = i;
    compileStage(record, record.stages[i], bigWorld->getStage(i), out, &compiled);
    const std::string fill = tileFillProblem(*bigWorld->getStage(i));
    if (compiled.size > 0 && !fill.empty()) out->push_back({record.file, record.stages[i].line, fill});
    stages->push_back(compiled);
  }
  const std::string noise = noiseProblem(countNoise(assembleBigWorld(*bigWorld)));
  if (!noise.empty())
    out->push_back({record.file, record.kindLine, "the assembled big picture has " + noise});
}

}  // namespace

bool readSourceDir(const std::string& dir, std::vector<SourceRecord>* records,
                   std::vector<Diagnostic>* diagnostics) {
  std::error_code error;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".quilt") files.push_back(it->path());
  }
  if (error) {
    diagnostics->push_back({dir, 0, "cannot read the folder: " + error.message()});
    return false;
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() < b.filename().string();
  });
  for (const fs::path& path : files) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    records->emplace_back();
    parseSource(path.string(), text, &records->back(), diagnostics);
  }
  return true;
}

bool compileSources(const std::vector<SourceRecord>& records, QuiltData* data,
                    std::vector<Diagnostic>* diagnostics, std::vector<CompiledStage>* stages,
                    const FontCoverage* font) {
  const size_t before = diagnostics->size();
  std::vector<CompiledStage> ignored;
  if (stages == nullptr) stages = &ignored;
  std::vector<const SourceRecord*> worlds, bigWorlds;
  for (const SourceRecord& record : records) {
    if (record.kindLine == 0) continue;
    (record.bigWorld ? bigWorlds : worlds).push_back(&record);
    checkRecord(record, diagnostics);
    if (font != nullptr) checkNameGlyphs(record, *font, diagnostics);
  }
  if (worlds.size() > 200) diagnostics->push_back({worlds[200]->file, 1, "more than 200 worlds"});
  if (bigWorlds.size() > 200) diagnostics->push_back({bigWorlds[200]->file, 1, "more than 200 big worlds"});
  checkRecordOrders(worlds, "world", diagnostics);
  checkRecordOrders(bigWorlds, "big world", diagnostics);

  data->init();
  data->setWorldCount(static_cast<unsigned>(std::min<size_t>(worlds.size(), 200)));
  data->setBigWorldCount(static_cast<unsigned>(std::min<size_t>(bigWorlds.size(), 200)));
  for (unsigned i = 0; i < data->getWorldCount(); ++i) compileWorld(*worlds[i], i, data, diagnostics, stages);
  for (unsigned i = 0; i < data->getBigWorldCount(); ++i)
    compileBigWorld(*bigWorlds[i], i, data, diagnostics, stages);
  return diagnostics->size() == before;
}

}  // namespace quiltc
