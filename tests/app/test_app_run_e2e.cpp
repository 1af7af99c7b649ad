// Whole runs of the quiltopia binary: a script of taps and waits on the demo scene, the tree it
// prints, and the exit codes for bad arguments and bad script lines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

class AppRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("quiltopia_e2e_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string writeScript(const std::string& text) {
    std::string path = (dir_ / "script.txt").string();
    std::ofstream(path) << text;
    return path;
  }
  RunResult run(const std::string& args) {
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(QUILTOPIA_EXECUTABLE) +
                          " --data-dir " + (dir_ / "data").string() + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }
  std::filesystem::path dir_;
};

TEST_F(AppRun, ScriptTapsTheDemoButtonAndPrintsTheTree) {
  std::string tree = (dir_ / "tree.json").string();
  RunResult r = run("--headless --script " +
                    writeScript("tree " + tree + "\ntap 360 200\nwait 1.5\ntree\nquit\nwait 100\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("\"type\": \"DemoLayer\""), std::string::npos);
  // The mover (tag 100) went from x 160 to x 560 after the press.
  auto moverX = [](const std::string& json) {
    std::size_t tag = json.find("\"tag\": 100,");
    if (tag == std::string::npos) return std::string();
    std::size_t pos = json.find("\"pos\": [", tag) + 8;
    std::string x;
    for (char c : json.substr(pos, json.find(',', pos) - pos))
      if (c != ' ' && c != '\n') x += c;
    return x;
  };
  std::ifstream before(tree);
  std::string beforeJson((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
  EXPECT_EQ(moverX(beforeJson), "160");
  EXPECT_EQ(moverX(r.output), "560");
}

TEST_F(AppRun, BadScriptLineStopsWithItsNumberAndExitCode3) {
  RunResult r = run("--headless --script " + writeScript("wait 0.1\n\n# fine so far\ntap 100\ntree\n"));
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.output.find("line 4: tap needs X Y [ID]"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("\"type\""), std::string::npos);  // the tree after it never ran
}

TEST_F(AppRun, BadArgumentsPrintAReasonAndTheUsageAndExit2) {
  for (const char* args :
       {"--lang xx", "--frame 10", "--bogus", "--headless", "--headless --script /no/such/file"}) {
    RunResult r = run(args);
    EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
    EXPECT_NE(r.output.find("usage: quiltopia"), std::string::npos) << args;
  }
}

TEST_F(AppRun, StoreDumpsTheSettingsStoreAsJson) {
  RunResult r = run("--headless --script " + writeScript("store\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.rfind("{", 0), 0u) << r.output;
}

TEST_F(AppRun, ShotSavesAPngWhenTheRendererIsBuiltIn) {
  std::string png = (dir_ / "frame.png").string();
  RunResult r = run("--headless --frame 360x640 --script " + writeScript("wait 0.1\nshot " + png + "\n"));
#ifdef QUILTOPIA_HAVE_RENDER
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::ifstream file(png, std::ios::binary);
  char magic[8] = {};
  file.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
#else
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.output.find("screenshots need a renderer"), std::string::npos) << r.output;
#endif
}

}  // namespace
