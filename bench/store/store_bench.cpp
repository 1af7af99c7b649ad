// Settings store benchmark. With 50,000 keys stored: median, p99 and maximum of set+flush of 1 key
// and of 13 keys, the time to open and load every key, and the same flushes done the naive way
// (rewrite a file of all keys and rename it) at equal durability: the store as shipped
// (synchronous=NORMAL, no sync per commit) against a rewrite without fsync, and the store with
// synchronous=FULL (a sync per commit) against a rewrite with fsync.
//   bench_store [DIR]   (default: a fresh folder under /tmp, removed afterwards)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "framework/store/settings_store_sqlite.h"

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

// Set + flush of one random key, `runs` times, on a store opened with the given durability. With
// playLength > 0 the flushes come in plays of that many back to back, each ended by a screen
// change (the store's worker folds the log in while the next screen slides in, 0.2 s);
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
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    auto start = Clock::now();
    store.setInt(keyName(anyKey(random)), 1000000 + i);
    store.flush();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return summarize(ms);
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

}  // namespace

int main(int argc, char** argv) {
  std::string dir =
      argc > 1 ? argv[1] : (fs::temp_directory_path() / ("bench_store_" + std::to_string(getpid()))).string();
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
  // Plays of 400 flushes (a 20 x 20 board marked one cell a stroke, more than any real play),
  // and, for comparison, 20,000 flushes with no pause at all, which no screen does: there the log
  // only starts over when it reaches its bound, and that flush pays for a whole checkpoint.
  const Figures shipped = storeFlushes(dir, false, 20000, 400, random);
  const Figures nonStop = storeFlushes(dir, false, 20000, 0, random);
  const Figures rewrite = baselineFlushes(dir, values, false, 200, random);
  print("store as shipped (NORMAL), 1 key, in plays", shipped);
  print("  the same, 20,000 with no pause", nonStop);
  print("rewrite + rename, no fsync, 1 key", rewrite);
  std::printf("  ratio rewrite / store, median: %.0fx\n\n", rewrite.median / shipped.median);

  const Figures full = storeFlushes(dir, true, 2000, 400, random);
  const Figures rewriteSync = baselineFlushes(dir, values, true, 100, random);
  print("store with synchronous=FULL, 1 key", full);
  print("rewrite + fsync + rename, 1 key", rewriteSync);
  std::printf("  ratio rewrite / store, median: %.0fx\n", rewriteSync.median / full.median);

  if (argc <= 1) fs::remove_all(dir);
  return 0;
}
