// Headless runs wait for network work in flight before each frame: an update server that
// answers after two seconds of real time is heard at the same script frame on any machine, so
// the same script gives the same result (the splash leaves for home by 4 s of script time
// instead of waiting for its 10 s give-up while frames race ahead of the answer).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/https_server_test.h"

namespace {

class HeadlessNetwork : public fwtest::HttpsServerTest {
 protected:
  std::string runGame(const std::string& script) {
    const std::string base = server_->url("");
    std::ofstream(dir_.file("game.conf")) << "update.base_url = " << base << "\n"
                                          << "update.version_path = /slow?delay=2\n"
                                          << "update.archive_path = /files/none.zip\n"
                                          << "http.ca_file = " << server_->caFile() << "\n";
    std::ofstream(dir_.file("script.txt")) << script;
    std::filesystem::remove_all(dir_.file("data"));
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(QUILTOPIA_EXECUTABLE) +
                          " --headless --data-dir " + dir_.file("data") + " --config " +
                          dir_.file("game.conf") + " --script " + dir_.file("script.txt") + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    return output;
  }
  fwtest::TempDir dir_;
};

TEST_F(HeadlessNetwork, ASlowUpdateServerIsHeardAtTheSameFrameEveryRun) {
  const std::string first = runGame("wait 4\ntree\nquit\n");
  EXPECT_NE(first.find("\"type\": \"HomeScene\""), std::string::npos) << first.substr(0, 2000);
  EXPECT_EQ(first.find("\"type\": \"SplashScene\""), std::string::npos);
  EXPECT_EQ(runGame("wait 4\ntree\nquit\n"), first);  // the same script, the same tree
}

}  // namespace
