// Settings store benchmark. With 50,000 keys stored: median and p99 of set+flush of 1 key and of
// 13 keys, the time to open and load every key, and the same flushes done the naive way (rewrite
// a file of all keys, fsync, rename) for comparison.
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
  std::printf("%-44s median %8.4f ms   p99 %8.4f ms   max %8.3f ms\n", what, f.median, f.p99, f.max);
}

// The naive store: every flush writes all keys to a temporary file, fsyncs it and renames it over
// the old one.
class RewriteBaseline {
 public:
  RewriteBaseline(const std::string& dir, const std::map<std::string, fw::StoreValue>& values)
      : path_(dir + "/baseline.txt"), values_(values) {}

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
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    bytes_ = text.size();
    return ok && std::rename(tmp.c_str(), path_.c_str()) == 0;
  }
  size_t bytes() const { return bytes_; }

 private:
  std::string path_;
  std::map<std::string, fw::StoreValue> values_;
  size_t bytes_ = 0;
};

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

  fw::SqliteSettingsStore store;
  store.open(dir);
  auto one = summarize(timeEach(20000, [&](int i) {
    store.setInt(keyName(anyKey(random)), 1000000 + i);
    store.flush();
  }));
  print("set + flush, 1 key", one);
  auto thirteen = summarize(timeEach(5000, [&](int i) {
    for (int k = 0; k < 13; ++k) store.setInt(keyName(anyKey(random)), 2000000 + i);
    store.flush();
  }));
  print("set + flush, 13 keys", thirteen);

  RewriteBaseline baseline(dir, store.all());
  store.close();
  auto naive = summarize(timeEach(100, [&](int i) {
    baseline.set(keyName(anyKey(random)), 3000000 + i);
    baseline.flush();
  }));
  std::printf("baseline file %.1f MB\n", baseline.bytes() / 1e6);
  print("baseline: rewrite + fsync + rename, 1 key", naive);
  std::printf("ratio baseline / store, 1-key flush median: %.0fx   (13 keys: %.0fx)\n",
              naive.median / one.median, naive.median / thirteen.median);

  if (argc <= 1) fs::remove_all(dir);
  return 0;
}
