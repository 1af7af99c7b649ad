// Preparing the data folder, running the fit runner, reading the reports.
#include "text_fit_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/store/settings_store_sqlite.h"
#include "support/platform_test_support.h"

namespace screenstest {
namespace {

namespace fs = std::filesystem;

// The first stage's play record: every cell empty, 1797 of its 1800 seconds used.
void storeNearlyTimedOutPlay(fw::SqliteSettingsStore& store) {
  store.setBool("_cwmbp", true);
  store.setInt("_cwmst", 1);  // a world
  store.setInt("_cwmsw", 0);
  store.setInt("_cwmss", 0);
  store.setInt("_cwm00ti", 1797);
  store.setString("_cwmcs", std::string(400, static_cast<char>(20)));
}

void prepare(const FitStart& start, const std::string& dir) {
  if (!start.played) return;
  fw::SqliteSettingsStore store;
  store.open(dir);
  store.setBool("_set_showFirstTutorialQuestion", false);
  store.setBool("_set_giveDefault", true);  // no first-start gift changing gold and slots
  store.setInt("_gg", start.gold);
  for (std::size_t k = 0; k < start.slots.size(); ++k)
    store.setInt("_set_item" + std::to_string(k), start.slots[k]);
  for (int stage = 1; stage <= start.clearedStages && stage <= 9; ++stage)
    store.setInt("_wm0" + std::to_string(stage) + "sc", 100);
  if (start.playNearTimeOut) storeNearlyTimedOutPlay(store);
  store.flush();
  store.close();
}

// The faults of a report on one line each, for failure messages.
std::string faultsOf(const std::string& json) {
  const std::size_t start = json.find("\"faults\"");
  std::string out;
  bool space = false;
  for (std::size_t i = start == std::string::npos ? json.size() : start; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '\n' || c == ' ') {
      space = true;
      continue;
    }
    if (space && c == '{') out += "\n  ";
    if (space && c != ']' && c != '}' && !out.empty() && out.back() != '[' && out.back() != ' ') out += ' ';
    space = false;
    out += c;
  }
  return out;
}

}  // namespace

WalkRun runFitWalk(const FitWalk& walk, const std::string& language, int frameWidth, int frameHeight,
                   const std::string& configText) {
  fwtest::TempDir work("fit");
  std::string dataDir = work.file("data");
  if (walk.start.unwritable) {
    fwtest::writeFile(dataDir, "a file where the data folder should be\n");
  } else {
    fs::create_directories(dataDir);
    prepare(walk.start, dataDir);
  }
  fwtest::writeFile(work.file("game.conf"), "update.base_url = https://127.0.0.1:" +
                                                std::to_string(fwtest::closedPort()) + "\n" + configText);
  const float designWidth = designWidthFor(frameWidth, frameHeight);
  std::string script;
  for (std::size_t i = 0; i < walk.stops.size(); ++i) {
    for (const std::string& line : walk.stops[i].before)
      script += shiftForDesignWidth(line, designWidth) + "\n";
    script += "fitcheck " + work.file("fit" + std::to_string(i) + ".json") + "\n";
  }
  fwtest::writeFile(work.file("script.txt"), script);
  const std::string frame = std::to_string(frameWidth) + "x" + std::to_string(frameHeight);
  WalkRun run;
  run.exitCode = fwtest::runProcess({SCREENS_FIT_RUNNER, "--data-dir", dataDir, "--assets",
                                     QUILTOPIA_ASSET_DIR, "--config", work.file("game.conf"), "--lang",
                                     language, "--frame", frame, "--script", work.file("script.txt")});
  for (std::size_t i = 0; i < walk.stops.size(); ++i)
    run.stops.push_back({walk.stops[i].name, walk.stops[i].shows,
                         fwtest::readFile(work.file("fit" + std::to_string(i) + ".json"))});
  return run;
}

void expectEveryTextInItsBox(const FitWalk& walk, const WalkRun& run) {
  EXPECT_EQ(run.exitCode, 0) << walk.name;
  for (const StopReport& stop : run.stops) {
    SCOPED_TRACE(walk.name + ": " + stop.stop);
    ASSERT_FALSE(stop.json.empty()) << "the walk never got here";
    EXPECT_NE(stop.json.find("\"faults\": []"), std::string::npos) << faultsOf(stop.json);
    EXPECT_EQ(stop.json.find("\"checked\": 0,"), std::string::npos) << "no label shown: " << stop.json;
    EXPECT_EQ(stop.json.find("\"contrast_checked\": 0\n"), std::string::npos)
        << "no contrast judged: " << stop.json;
    if (!stop.shows.empty()) {
      EXPECT_NE(stop.json.find("\"" + stop.shows + "\""), std::string::npos) << "not shown: " << stop.shows;
    }
  }
}

}  // namespace screenstest
