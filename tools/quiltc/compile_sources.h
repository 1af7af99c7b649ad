// From a folder of puzzle sources to a catalogue: read the files in name order, check every rule
// and fill a QuiltData that the writer turns into the catalogue file.
#pragma once

#include <string>
#include <vector>

#include "font_coverage.h"
#include "grid_solver.h"
#include "puzzle_source.h"

class QuiltData;

namespace quiltc {

// The *.quilt files of dir, parsed, in file-name order. False when the folder cannot be read.
bool readSourceDir(const std::string& dir, std::vector<SourceRecord>* records,
                   std::vector<Diagnostic>* diagnostics);

struct CompiledStage {
  bool bigWorld = false;
  unsigned record = 0, slot = 0;
  int size = 0;
  StageVerdict verdict;
};

// Checks every rule and fills data (worlds and big worlds each in the order of records). True
// when nothing was refused. stages (when given) receives each stage's verdict; font (when given)
// is what every name must be drawable with.
bool compileSources(const std::vector<SourceRecord>& records, QuiltData* data,
                    std::vector<Diagnostic>* diagnostics, std::vector<CompiledStage>* stages = nullptr,
                    const FontCoverage* font = nullptr);

}  // namespace quiltc
