// Settings store benchmark. With 50,000 keys stored: median, p99 and maximum of set+flush of 1 key
// and of 13 keys, the time to open and load every key, and the same flushes done the naive way
// (rewrite a file of all keys and rename it) at equal durability: the store as shipped
// (synchronous=NORMAL, no sync per commit) against a rewrite without fsync, and the store with
// synchronous=FULL (a sync per commit) against a rewrite with fsync.
//
// Flushes as a play makes them: frames of --frame-ms (default 4 ms, a 60 Hz frame compressed
// about 4x), a stroke's flush every --frames-per-stroke frames (default 3, so a flush every 12 ms
// where a player lifts a stroke every few hundred ms at most), the store's quiet moment at the
// end of every frame as the game's director gives it, and after every 400 flushes a screen change
// (a checkpoint asked for, then 12 frames of transition without flushes). --runs repeats it, each
// run on a store reopened from the file. For comparison, the same flushes back to back in bursts
// of 400 (quiet moments only in each screen change's frames) and 20,000 with no pause at all.
// --no-checkpoints plays the same with no checkpoint at all, as a control of what flushes cost on
// the machine with no worker in the way.
//   bench_store [--runs N] [--flushes N] [--frame-ms MS] [--frames-per-stroke N] [--played-only]
//               [--no-checkpoints] [DIR]
//   (DIR default: a fresh folder under /tmp, removed afterwards)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "framework/store/settings_store_sqlite.h"
#include "worker_trace.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStoredKeys = 50000;

struct Figures {
  double median, p99, max;
};

Figures summarize(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
  return {at(0.5), at(0.99), ms.back()};
}

std::vector<double> timeEach(int runs, const std::function<void(int)>& body) {
  std::vector<double> ms;
  ms.reserve(runs);
  for (int i = 0; i < runs; ++i) {
    auto start = Clock::now();
    body(i);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return ms;
}

std::string keyName(int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "_wm%03d%03dst", i / 250, i % 250);
  return buf;
}

// Values shaped like the game's: numbers and short strings of marks.
void fillStore(fw::SqliteSettingsStore& store) {
  for (int i = 0; i < kStoredKeys; ++i) {
    if (i % 3 == 0)
      store.setString(keyName(i), std::string(60 + i % 40, static_cast<char>('0' + i % 4)));
    else
      store.setInt(keyName(i), i);
  }
  store.flush();
}

void print(const char* what, const Figures& f) {
  std::printf("%-46s median %8.4f ms   p99 %8.4f ms   max %8.3f ms\n", what, f.median, f.p99, f.max);
}

// The naive store: every flush writes all keys to a temporary file, fsyncs it and renames it over
// the old one.
class RewriteBaseline {
 public:
  RewriteBaseline(const std::string& dir, const std::map<std::string, fw::StoreValue>& values, bool sync)
      : path_(dir + "/baseline.txt"), values_(values), sync_(sync) {}

  void set(const std::string& key, int value) { values_[key] = value; }

  bool flush() {
    std::string text;
    text.reserve(values_.size() * 64);
    for (const auto& [key, value] : values_) {
      text += key;
      text += '\t';
      text += std::to_string(value.index());
      text += '\t';
      if (auto* i = std::get_if<int>(&value)) text += std::to_string(*i);
      if (auto* s = std::get_if<std::string>(&value)) text += *s;
      text += '\n';
    }
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              (!sync_ || ::fsync(fd) == 0);
    ::close(fd);
    bytes_ = text.size();
    return ok && std::rename(tmp.c_str(), path_.c_str()) == 0;
  }
  size_t bytes() const { return bytes_; }

 private:
  std::string path_;
  std::map<std::string, fw::StoreValue> values_;
  bool sync_;
  size_t bytes_ = 0;
};

struct PlayModel {
  int runs = 1;
  int flushes = 10000;
  double frameMs = 4;
  int framesPerStroke = 3;
  int playLength = 400;
  int transitionFrames = 12;
  // A control: no checkpoint at all (no worker round, no bound), to tell what the flushes cost
  // on this machine with no worker in the way.
  bool noCheckpoints = false;
};

struct WorkerCounts {
  long long checkpoints = 0, restarts = 0, gaveWay = 0, writesThatWaited = 0;
  bench::SlowFlushes slow;
};

WorkerCounts workerCounts(fw::SqliteSettingsStore& store) {
  fw::WalCheckpointer& worker = store.checkpointWorker();
  return {worker.completed(), worker.restarts(), worker.gaveWay(), worker.writesThatWaited(), {}};
}

// Frames at a steady cadence: each ends with the store's quiet moment, then sleeps to the next.
class FrameClock {
 public:
  FrameClock(fw::SettingsStore& store, double frameMs)
      : store_(store),
        frame_(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(frameMs))),
        next_(Clock::now() + frame_) {}
  void endFrame() {
    store_.quietMoment();
    std::this_thread::sleep_until(next_);
    next_ += frame_;
  }

 private:
  fw::SettingsStore& store_;
  Clock::duration frame_;
  Clock::time_point next_;
};

// One run of the play model on the store in dir: the figures are of the flushes only.
std::vector<double> playedFlushes(const std::string& dir, const PlayModel& model, std::mt19937& random,
                                  WorkerCounts* counts) {
  std::uniform_int_distribution<int> anyKey(0, kStoredKeys - 1);
  fw::SqliteSettingsStore store;
  store.open(dir);
  if (model.noCheckpoints) {
    store.setWalPageLimit(1 << 30);
    store.setBackgroundCheckpointPages(1 << 30);
  }
  bench::WorkerTrace trace(store.checkpointWorker());
  FrameClock frames(store, model.frameMs);
  std::vector<double> ms;
  std::vector<bench::WorkerTrace::Span> slow;
  ms.reserve(model.flushes);
  for (int i = 0; i < model.flushes; ++i) {
    if (i > 0 && i % model.playLength == 0) {
      if (!model.noCheckpoints) store.requestCheckpoint();
      for (int t = 0; t < model.transitionFrames; ++t) frames.endFrame();
    }
    auto start = Clock::now();
    store.setInt(keyName(anyKey(random)), 1000000 + i);
    store.flush();
    const auto end = Clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    if (ms.back() > 1) slow.push_back({start, end});
    for (int f = 0; f < model.framesPerStroke; ++f) frames.endFrame();
  }
  *counts = workerCounts(store);
  store.close();
  counts->slow = trace.classify(slow);
  return ms;
}

// Set + flush of one random key, `runs` times, on a store opened with the given durability. With
// playLength > 0 the flushes come in bursts of that many back to back, each ended by a screen
// change (a checkpoint asked for, then 12 frames of 16.7 ms while the next screen slides in);
// the figures are of the flushes only.
Figures storeFlushes(const std::string& dir, bool fullSync, int runs, int playLength, std::mt19937& random) {
  std::uniform_int_distribution<int> anyKey(0, kStoredKeys - 1);
  fw::SqliteSettingsStore store;
  store.setFullSynchronous(fullSync);
  store.open(dir);
  std::vector<double> ms;
  ms.reserve(runs);
  for (int i = 0; i < runs; ++i) {
    if (playLength > 0 && i > 0 && i % playLength == 0) {
      store.requestCheckpoint();
      FrameClock transition(store, 1000.0 / 60);
      for (int frame = 0; frame < 12; ++frame) transition.endFrame();
    }
    auto start = Clock::now();
    store.setInt(keyName(anyKey(random)), 1000000 + i);
    store.flush();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return summarize(ms);
}

int countOver(const std::vector<double>& ms, double limit) {
  return static_cast<int>(std::count_if(ms.begin(), ms.end(), [limit](double v) { return v > limit; }));
}

// Every run of the play model, then all runs together.
void printPlayed(const std::string& dir, const PlayModel& model, std::mt19937& random) {
  std::printf(
      "flushes in plays: frames of %.1f ms, a flush every %d frames, a screen change every %d flushes\n",
      model.frameMs, model.framesPerStroke, model.playLength);
  std::vector<double> all;
  for (int run = 0; run < model.runs; ++run) {
    WorkerCounts counts;
    std::vector<double> ms = playedFlushes(dir, model, random, &counts);
    char title[64];
    std::snprintf(title, sizeof title, "  run %d, %d flushes", run + 1, model.flushes);
    print(title, summarize(ms));
    std::printf(
        "    over 1 ms: %d (during the worker's checkpoint %d, its row %d, neither %d), over 2 ms: %d\n",
        countOver(ms, 1), counts.slow.inCheckpoint, counts.slow.inRow, counts.slow.alone, countOver(ms, 2));
    std::printf(
        "    worker: %lld checkpoints, %lld logs started over, %lld gave way, %lld flushes waited for its "
        "row\n",
        counts.checkpoints, counts.restarts, counts.gaveWay, counts.writesThatWaited);
    all.insert(all.end(), ms.begin(), ms.end());
  }
  if (model.runs > 1) print("  all runs", summarize(all));
}

Figures baselineFlushes(const std::string& dir, const std::map<std::string, fw::StoreValue>& values,
                        bool sync, int runs, std::mt19937& random) {
  std::uniform_int_distribution<int> anyKey(0, kStoredKeys - 1);
  RewriteBaseline baseline(dir, values, sync);
  return summarize(timeEach(runs, [&](int i) {
    baseline.set(keyName(anyKey(random)), 3000000 + i);
    baseline.flush();
  }));
}

bool parseArguments(int argc, char** argv, PlayModel* model, bool* playedOnly, std::string* dir) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue)
      model->runs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--flushes" && hasValue)
      model->flushes = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--frame-ms" && hasValue)
      model->frameMs = std::max(0.1, std::atof(argv[++i]));
    else if (arg == "--frames-per-stroke" && hasValue)
      model->framesPerStroke = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--played-only")
      *playedOnly = true;
    else if (arg == "--no-checkpoints")
      model->noCheckpoints = *playedOnly = true;
    else if (arg.rfind("--", 0) == 0)
      return false;
    else
      *dir = arg;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  PlayModel model;
  bool playedOnly = false;
  std::string given;
  if (!parseArguments(argc, argv, &model, &playedOnly, &given)) {
    std::fprintf(stderr,
                 "usage: bench_store [--runs N] [--flushes N] [--frame-ms MS] [--frames-per-stroke N] "
                 "[--played-only] [--no-checkpoints] [DIR]\n");
    return 2;
  }
  std::string dir = !given.empty()
                        ? given
                        : (fs::temp_directory_path() / ("bench_store_" + std::to_string(getpid()))).string();
  fs::create_directories(dir);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anyKey(0, kStoredKeys - 1);

  {
    fw::SqliteSettingsStore store;
    store.open(dir);
    fillStore(store);
    store.close();
  }
  std::printf("keys stored: %d, store file %.1f MB\n", kStoredKeys,
              fs::file_size(dir + "/settings.db") / 1e6);

  if (playedOnly) {
    printPlayed(dir, model, random);
    if (given.empty()) fs::remove_all(dir);
    return 0;
  }

  auto load = summarize(timeEach(7, [&](int) {
    fw::SqliteSettingsStore store;
    store.open(dir);
  }));
  print("open + load all keys", load);

  std::map<std::string, fw::StoreValue> values;
  {
    fw::SqliteSettingsStore store;
    store.open(dir);
    auto thirteen = summarize(timeEach(5000, [&](int i) {
      for (int k = 0; k < 13; ++k) store.setInt(keyName(anyKey(random)), 2000000 + i);
      store.flush();
    }));
    print("set + flush, 13 keys (as shipped)", thirteen);
    values = store.all();
  }

  // Equal durability, pair by pair. The maximum includes every checkpoint a flush waited for.
  // Plays of 400 flushes (a 20 x 20 board marked one cell a stroke, more than any real play).
  // For comparison, the same back to back with a quiet moment only at each screen change, and
  // 20,000 flushes with no pause at all, which no screen does: there the worker never works and
  // the log only starts over when it reaches its bound, and that flush pays for a whole checkpoint.
  printPlayed(dir, model, random);
  const Figures bursts = storeFlushes(dir, false, 20000, 400, random);
  const Figures nonStop = storeFlushes(dir, false, 20000, 0, random);
  const Figures rewrite = baselineFlushes(dir, values, false, 200, random);
  print("store as shipped (NORMAL), bursts of 400", bursts);
  print("  the same, 20,000 with no pause", nonStop);
  print("rewrite + rename, no fsync, 1 key", rewrite);
  std::printf("  ratio rewrite / store, median: %.0fx\n\n", rewrite.median / bursts.median);

  const Figures full = storeFlushes(dir, true, 2000, 400, random);
  const Figures rewriteSync = baselineFlushes(dir, values, true, 100, random);
  print("store with synchronous=FULL, 1 key", full);
  print("rewrite + fsync + rename, 1 key", rewriteSync);
  std::printf("  ratio rewrite / store, median: %.0fx\n", rewriteSync.median / full.median);

  if (given.empty()) fs::remove_all(dir);
  return 0;
}
