// Undo and redo steps and their stored text.
#include "play/logic/play_history.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

namespace play {
namespace {

constexpr const char* kVersion = "1";
constexpr int kWrongStatus = 3;

bool validStatus(int status) {
  return status >= 0 && status <= 2;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

bool parseInt(const std::string& text, int* out) {
  if (text.empty() || text.size() > 6) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  *out = value;
  return true;
}

bool parseSteps(const std::string& text, int cellCount, std::vector<HistoryStep>* steps) {
  steps->clear();
  if (text.empty()) return true;
  for (const std::string& stepText : split(text, ';')) {
    HistoryStep step;
    for (const std::string& changeText : split(stepText, ',')) {
      const std::vector<std::string> fields = split(changeText, ':');
      CellChange change;
      if (fields.size() != 3 || !parseInt(fields[0], &change.cell) || !parseInt(fields[1], &change.before) ||
          !parseInt(fields[2], &change.after))
        return false;
      if (change.cell >= cellCount || !validStatus(change.before) || !validStatus(change.after)) return false;
      step.push_back(change);
    }
    if (step.empty()) return false;
    steps->push_back(std::move(step));
  }
  return steps->size() <= PlayHistory::kMaxSteps;
}

void writeSteps(std::ostringstream& out, const std::vector<HistoryStep>& steps) {
  for (std::size_t s = 0; s < steps.size(); ++s) {
    if (s > 0) out << ';';
    for (std::size_t k = 0; k < steps[s].size(); ++k) {
      const CellChange& c = steps[s][k];
      if (k > 0) out << ',';
      out << c.cell << ':' << c.before << ':' << c.after;
    }
  }
}

// Each change of `step` whose cell shows `from`, set to `to`, in order (backwards for an undo).
std::vector<CellChange> replay(const HistoryStep& step, const int* status, int cellCount, bool backwards) {
  std::vector<int> now(status, status + cellCount);
  std::vector<CellChange> out;
  for (std::size_t i = 0; i < step.size(); ++i) {
    const CellChange& c = backwards ? step[step.size() - 1 - i] : step[i];
    const int from = backwards ? c.after : c.before;
    const int to = backwards ? c.before : c.after;
    if (c.cell < 0 || c.cell >= cellCount || now[c.cell] != from || now[c.cell] == kWrongStatus) continue;
    now[c.cell] = to;
    out.push_back({c.cell, from, to});
  }
  return out;
}

}  // namespace

void PlayHistory::record(HistoryStep step) {
  HistoryStep kept;
  for (const CellChange& c : step) {
    if (c.before != c.after && validStatus(c.before) && validStatus(c.after)) kept.push_back(c);
  }
  if (kept.empty()) return;
  undone_.clear();
  done_.push_back(std::move(kept));
  if (done_.size() > kMaxSteps) done_.erase(done_.begin());
}

std::vector<CellChange> PlayHistory::undo(const int* status, int cellCount) {
  if (done_.empty()) return {};
  HistoryStep step = std::move(done_.back());
  done_.pop_back();
  std::vector<CellChange> changes = replay(step, status, cellCount, true);
  undone_.push_back(std::move(step));
  return changes;
}

std::vector<CellChange> PlayHistory::redo(const int* status, int cellCount) {
  if (undone_.empty()) return {};
  HistoryStep step = std::move(undone_.back());
  undone_.pop_back();
  std::vector<CellChange> changes = replay(step, status, cellCount, false);
  done_.push_back(std::move(step));
  return changes;
}

void PlayHistory::clear() {
  done_.clear();
  undone_.clear();
}

std::string PlayHistory::encode(const std::string& owner) const {
  std::ostringstream out;
  out << kVersion << '|' << owner << '|';
  writeSteps(out, done_);
  out << '|';
  writeSteps(out, undone_);
  return out.str();
}

bool PlayHistory::decode(const std::string& text, const std::string& owner, int cellCount) {
  clear();
  const std::vector<std::string> parts = split(text, '|');
  if (parts.size() != 4 || parts[0] != kVersion || parts[1] != owner) return false;
  std::vector<HistoryStep> done, undone;
  if (!parseSteps(parts[2], cellCount, &done) || !parseSteps(parts[3], cellCount, &undone)) return false;
  done_ = std::move(done);
  undone_ = std::move(undone);
  return true;
}

std::string historyOwner(int selectType, int world, int stage, const int* status, int cellCount) {
  // FNV-1a over the statuses: a history saved with other marks on the board is not this one's.
  std::uint32_t hash = 2166136261u;
  for (int i = 0; i < cellCount; ++i) {
    hash ^= static_cast<std::uint32_t>(status[i] & 0xff);
    hash *= 16777619u;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d.%08x", selectType, world, stage, cellCount,
                static_cast<unsigned>(hash));
  return text;
}

}  // namespace play
