// The rules a puzzle source must keep before it goes into the shipped catalogue. Each check adds
// a diagnostic naming file and line for every rule broken.
#pragma once

#include <vector>

#include "catalogue/quilt_stage.h"
#include "font_coverage.h"
#include "grid_solver.h"
#include "puzzle_source.h"

namespace quiltc {

// The board shows seven clue slots per line.
constexpr int kMaxRunsPerLine = 7;

// Names, order, new flag and the stage list of one world or big world (the pictures themselves
// are judged by checkPicture).
void checkRecord(const SourceRecord& record, std::vector<Diagnostic>* diagnostics);

// Every name of the record and its stages that holds a character the game font cannot draw.
void checkNameGlyphs(const SourceRecord& record, const FontCoverage& font,
                     std::vector<Diagnostic>* diagnostics);

// The stage the grid rows describe; false (with a diagnostic) when the grid is malformed.
bool stageFromSource(const std::string& file, const SourceStage& source, QuiltStage* stage,
                     std::vector<Diagnostic>* diagnostics);

// Runs per line, picture cells, and a unique solution by line logic alone. Returns the verdict.
StageVerdict checkPicture(const std::string& file, const SourceStage& source, const QuiltStage& stage,
                          std::vector<Diagnostic>* diagnostics);

// A decimal number from 0 to max; false when the text is anything else.
bool parseNumber(const std::string& text, long max, long* value);

}  // namespace quiltc
