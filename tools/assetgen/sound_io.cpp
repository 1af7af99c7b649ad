// WAV writing and MP3 encoding through lame (see sound.h).
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "sound.h"

extern char** environ;

namespace assetgen {
namespace {

void put16(std::ofstream& f, uint16_t v) {
  char b[2] = {char(v & 0xff), char(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, uint32_t v) {
  char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
  f.write(b, 4);
}

// lame's options are fixed, so the same WAV always gives the same MP3: constant bit rate, no
// ReplayGain analysis, the LAME/Xing header that lets decoders trim the encoder delay (a tune
// then loops sample-exactly).
std::vector<std::string> lameArgs(const std::string& lame, const EncodeJob& job) {
  std::vector<std::string> args = {lame, "--quiet", "--noreplaygain", "-q", "2", "--cbr"};
  if (job.stereo) {
    args.insert(args.end(), {"-m", "j", "-b", "128"});
  } else {
    args.insert(args.end(), {"-m", "m", "-b", "96"});
  }
  args.insert(args.end(), {job.wav, job.mp3});
  return args;
}

pid_t spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

}  // namespace

bool writeWav(const Sound& s, const std::string& path, std::string* error) {
  std::ofstream f(path, std::ios::binary);
  if (!f) {
    *error = path + ": cannot open for writing";
    return false;
  }
  uint32_t bytes = static_cast<uint32_t>(s.samples.size() * 2);
  f.write("RIFF", 4);
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);
  put16(f, static_cast<uint16_t>(s.channels));
  put32(f, static_cast<uint32_t>(s.rate));
  put32(f, static_cast<uint32_t>(s.rate * s.channels * 2));
  put16(f, static_cast<uint16_t>(s.channels * 2));
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (float v : s.samples) {
    long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    put16(f, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  if (!f) *error = path + ": write failed";
  return static_cast<bool>(f);
}

bool encodeMp3(const std::string& lame, const std::vector<EncodeJob>& jobs, int parallel,
               std::string* error) {
  std::vector<std::pair<pid_t, const EncodeJob*>> running;
  bool ok = true;
  auto waitOne = [&] {
    int status = 0;
    pid_t pid = waitpid(-1, &status, 0);
    auto it = std::find_if(running.begin(), running.end(), [&](auto& r) { return r.first == pid; });
    if (it == running.end()) return;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ok = false;
      *error += "lame failed on " + it->second->wav + "\n";
    }
    running.erase(it);
  };
  for (const EncodeJob& job : jobs) {
    while (static_cast<int>(running.size()) >= std::max(1, parallel)) waitOne();
    pid_t pid = spawn(lameArgs(lame, job));
    if (pid < 0) {
      *error += "cannot start " + lame + "\n";
      ok = false;
      continue;
    }
    running.emplace_back(pid, &job);
  }
  while (!running.empty()) waitOne();
  return ok;
}

}  // namespace assetgen
