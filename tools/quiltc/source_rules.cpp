// Checks of names, orders, stage lists, grids and pictures.
#include "source_rules.h"

#include <map>

#include "catalogue/utf8.h"
#include "stall_report.h"

namespace quiltc {
namespace {

constexpr long kMaxOrder = 0xFFFE;  // 0xFFFF marks an unused order entry

const char* const kLanguageNames[3] = {"English", "Korean", "Japanese"};

void report(std::vector<Diagnostic>* out, const std::string& file, int line, const std::string& message) {
  out->push_back({file, line, message});
}

void checkNames(const std::string& file, const SourceValue* names, int recordLine, const std::string& what,
                std::vector<Diagnostic>* out) {
  for (int i = 0; i < 3; ++i) {
    const std::string& text = names[i].text;
    std::wstring decoded;
    if (!names[i].present() || text.empty()) {
      report(out, file, names[i].present() ? names[i].line : recordLine,
             what + " has no " + kLanguageNames[i] + " name (" + kNameKeys[i] + ")");
    } else if (text.size() >= 256) {
      report(out, file, names[i].line,
             "the name takes " + std::to_string(text.size()) + " bytes; the limit is 255");
    } else if (!catalogue::decodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                      &decoded)) {
      report(out, file, names[i].line, "the name is not valid UTF-8");
    }
  }
}

void checkFlag(const std::string& file, const SourceValue& value, std::vector<Diagnostic>* out) {
  long flag = 0;
  if (value.present() && !parseNumber(value.text, 1, &flag))
    report(out, file, value.line, "'new' must be 0 or 1");
}

void checkOrderValue(const std::string& file, const SourceValue& order, int recordLine,
                     const std::string& what, std::vector<Diagnostic>* out) {
  long value = 0;
  if (!order.present()) {
    report(out, file, recordLine, what + " has no 'order'");
  } else if (!parseNumber(order.text, kMaxOrder, &value)) {
    report(out, file, order.line, "'order' must be a number from 0 to 65534");
  }
}

// Stage orders inside a world: each present once, together 0 .. count - 1.
void checkStageOrders(const SourceRecord& record, std::vector<Diagnostic>* out) {
  std::map<long, int> seen;
  const long count = static_cast<long>(record.stages.size());
  for (const SourceStage& stage : record.stages) {
    long order = 0;
    if (!stage.order.present() || !parseNumber(stage.order.text, kMaxOrder, &order)) continue;
    if (order >= count) {
      report(
          out, record.file, stage.order.line,
          "stage order " + std::to_string(order) + " is not below the stage count " + std::to_string(count));
    }
    const auto [it, fresh] = seen.emplace(order, stage.order.line);
    if (!fresh) {
      report(out, record.file, stage.order.line,
             "stage order " + std::to_string(order) + " repeats line " + std::to_string(it->second));
    }
  }
}

void checkWorldStage(const SourceRecord& record, const SourceStage& stage, std::vector<Diagnostic>* out) {
  checkOrderValue(record.file, stage.order, stage.line, "the stage", out);
  checkFlag(record.file, stage.isNew, out);
}

void checkBigWorldStage(const SourceRecord& record, const SourceStage& stage, std::vector<Diagnostic>* out) {
  for (const SourceValue* value : {&stage.order, &stage.isNew}) {
    if (value->present()) report(out, record.file, value->line, "big world stages have no order or new flag");
  }
  if (stage.rows.size() != 20 || stage.rows[0].size() != 20) {
    report(out, record.file, stage.line, "every big world stage is 20 x 20");
  }
}

int countRuns(const std::vector<int>& runs) {
  return static_cast<int>(runs.size());
}

}  // namespace

bool parseNumber(const std::string& text, long max, long* value) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *value = std::stol(text);
  return *value <= max;
}

void checkRecord(const SourceRecord& record, std::vector<Diagnostic>* out) {
  const std::string what = record.bigWorld ? "the big world" : "the world";
  checkNames(record.file, record.names, record.kindLine, what, out);
  checkOrderValue(record.file, record.order, record.kindLine, what, out);
  checkFlag(record.file, record.isNew, out);
  for (const SourceStage& stage : record.stages) {
    checkNames(record.file, stage.names, stage.line, "the stage", out);
    for (const SourceValue* credit : {&stage.author, &stage.copyright, &stage.licence}) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(credit->text.data());
      if (!catalogue::isValidUtf8(bytes, credit->text.size()))
        report(out, record.file, credit->line, "the credit is not valid UTF-8");
    }
    if (record.bigWorld) {
      checkBigWorldStage(record, stage, out);
    } else {
      checkWorldStage(record, stage, out);
    }
  }
  if (record.bigWorld && record.stages.size() != 25) {
    report(out, record.file, record.kindLine,
           "a big world has exactly 25 stages, this one " + std::to_string(record.stages.size()));
  }
  if (!record.bigWorld && (record.stages.empty() || record.stages.size() > 200)) {
    report(out, record.file, record.kindLine,
           "a world has 1 to 200 stages, this one " + std::to_string(record.stages.size()));
  }
  if (!record.bigWorld) checkStageOrders(record, out);
}

void checkNameGlyphs(const SourceRecord& record, const FontCoverage& font, std::vector<Diagnostic>* out) {
  const auto checkNames = [&](const SourceValue* names) {
    for (int i = 0; i < 3; ++i) {
      const std::u32string missing = undrawable(font, names[i].text);
      if (missing.empty()) continue;
      report(out, record.file, names[i].line,
             std::string(kNameKeys[i]) + " holds " + describeCharacters(missing) +
                 ", which the game font cannot draw");
    }
  };
  checkNames(record.names);
  for (const SourceStage& stage : record.stages) checkNames(stage.names);
}

bool stageFromSource(const std::string& file, const SourceStage& source, QuiltStage* stage,
                     std::vector<Diagnostic>* out) {
  const int n = static_cast<int>(source.rows.size());
  const int line = source.firstRowLine ? source.firstRowLine : source.line;
  if (!catalogue::isValidSide(n)) {
    report(out, file, line,
           "the grid has " + std::to_string(n) + " rows; a grid is 5, 10, 15 or 20 rows of as many cells");
    return false;
  }
  for (int r = 0; r < n; ++r) {
    if (static_cast<int>(source.rows[r].size()) != n) {
      report(out, file, line + r,
             "row " + std::to_string(r + 1) + " has " + std::to_string(source.rows[r].size()) +
                 " cells, not " + std::to_string(n));
      return false;
    }
  }
  stage->init();
  stage->setCellType(static_cast<_e_cellType>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) stage->setCellEnabled(r, c, source.rows[r][c] == '#');
  }
  return true;
}

StageVerdict checkPicture(const std::string& file, const SourceStage& source, const QuiltStage& stage,
                          std::vector<Diagnostic>* out) {
  const Clues clues = cluesOf(stage);
  for (int i = 0; i < clues.size; ++i) {
    if (countRuns(clues.rows[i]) > kMaxRunsPerLine) {
      report(out, file, source.firstRowLine + i,
             "row " + std::to_string(i + 1) + " has " + std::to_string(countRuns(clues.rows[i])) +
                 " runs; at most 7 fit");
    }
    if (countRuns(clues.columns[i]) > kMaxRunsPerLine) {
      report(out, file, source.firstRowLine,
             "column " + std::to_string(i + 1) + " has " + std::to_string(countRuns(clues.columns[i])) +
                 " runs; at most 7 fit");
    }
  }
  if (stage.getTotalEnabledCellCount() == 0) report(out, file, source.line, "the stage has no picture cell");
  const StageVerdict verdict = judge(clues);
  if (verdict.verdict != Verdict::LineUnique) {
    std::string message = std::string("not solvable by line logic alone: ") + verdictText(verdict.verdict);
    const std::string stall = stallReport(verdict, pictureOf(stage));
    if (!stall.empty()) message += "\n" + stall.substr(0, stall.size() - 1);
    report(out, file, source.line, message);
  }
  return verdict;
}

}  // namespace quiltc
