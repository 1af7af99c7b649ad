// Loading a full-capacity catalogue (200 worlds of 200 stages, 200 big worlds of 25, every stage
// 20 x 20) with the player's progress in the store (every big world cleared, every stage of the
// first world, the first twelve stages of the others), against its anchor, the catalogue's raw
// decode alone. The two alternate, round after round; the ratio is of the medians.
//   decode:        CToolManager::loadData of the file's bytes
//   with progress: the same, then GameData::loadDataFile (the progress the game reads at start)
//   every world:   then every world's and big world's stage records read, as the selection
//                  screens would once each had been shown
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue_types.h"
#include "catalogue/grd_writer.h"
#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/runtime/file_utils.h"
#include "framework/store/settings_store.h"
#include "records/game_data.h"
#include "records/stage_record_io.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 7;

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void picture(QuiltStage* stage, unsigned seed) {
  stage->setCellType(CELL_TYPE_20);
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 20; ++c)
      stage->setCellEnabled(r, c, (static_cast<unsigned>(r * 7 + c * 13) + seed) % 5 < 2);
}

std::vector<unsigned char> fullCatalogue() {
  QuiltData data;
  data.setWorldCount(catalogue::kMaxWorlds);
  for (unsigned w = 0; w < catalogue::kMaxWorlds; ++w) {
    data.setWorldOrder(w, static_cast<unsigned short>(w));
    QuiltWorld* world = data.getWorld(w);
    world->setName(LANG_TYPE_ENGLISH, (L"World " + std::to_wstring(w)).c_str());
    world->setStageCount(catalogue::kMaxWorldStages);
    for (unsigned s = 0; s < catalogue::kMaxWorldStages; ++s) {
      world->setStageOrder(s, static_cast<unsigned short>(s));
      picture(world->getStage(s), w * 1000 + s);
    }
  }
  data.setBigWorldCount(catalogue::kMaxBigWorlds);
  for (unsigned b = 0; b < catalogue::kMaxBigWorlds; ++b) {
    data.setBigWorldOrder(b, static_cast<unsigned short>(b));
    data.getBigWorld(b)->setName(LANG_TYPE_ENGLISH, (L"Big " + std::to_wstring(b)).c_str());
    for (unsigned s = 0; s < catalogue::kBigWorldStages; ++s)
      picture(data.getBigWorld(b)->getStage(s), b * 100 + s);
  }
  std::vector<unsigned char> bytes;
  std::string error;
  if (!grd::writeCatalogue(data, &bytes, &error)) std::fprintf(stderr, "writer: %s\n", error.c_str());
  return bytes;
}

void saveProgress() {
  _s_quiltStageUser cleared{};
  cleared.playCount = cleared.clearCount = 1;
  cleared.score = cleared.bestScore = 3000;
  cleared.bestTime = 400;
  cleared.bestRank = 3;
  const int bigWorlds = catalogue::kMaxBigWorlds, bigStages = catalogue::kBigWorldStages;
  const int worlds = catalogue::kMaxWorlds, worldStages = catalogue::kMaxWorldStages;
  for (int b = 0; b < bigWorlds; ++b)
    for (int s = 0; s < bigStages; ++s) records::saveStageRecord(cleared, "bm", b, s);
  for (int w = 0; w < worlds; ++w)
    for (int s = 0; s < (w == 0 ? worldStages : 12); ++s) records::saveStageRecord(cleared, "wm", w, s);
  fw::SettingsStore::getInstance()->flush();
}

// Every stage record, read through GameData as the selection screens read them.
long long touchEveryWorld() {
  long long plays = 0;
  GameData* data = GameData::getInstance();
  QuiltData* catalogue = CToolManager::getInstance()->getQuiltData();
  for (unsigned w = 0; w < catalogue->getWorldCount(); ++w)
    for (unsigned s = 0; s < catalogue->getWorld(w)->getStageCount(); ++s)
      plays += data->getUserData()->world(static_cast<int>(w), static_cast<int>(s))->playCount;
  for (unsigned b = 0; b < catalogue->getBigWorldCount(); ++b)
    for (unsigned s = 0; s < catalogue->getBigWorld(b)->getStageCount(); ++s)
      plays += data->getUserData()->bigWorld(static_cast<int>(b), static_cast<int>(s))->playCount;
  return plays;
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("bench-capacity-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fw::FileUtils::getInstance()->setWritablePath(dir.string());
  fw::SettingsStore::getInstance()->open(dir.string());
  const std::vector<unsigned char> bytes = fullCatalogue();
  saveProgress();
  std::vector<double> decode, load, every;
  long long plays = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (int k = 0; k < 2; ++k) {
      double t0 = cpuMs();
      if (!CToolManager::getInstance()->loadData(bytes.data(), bytes.size())) {
        std::fprintf(stderr, "the generated catalogue did not load\n");
        return 1;
      }
      const double decoded = cpuMs() - t0;
      if ((k == 0) == (round % 2 == 0)) {
        decode.push_back(decoded);
        continue;
      }
      GameData::getInstance()->loadDataFile();
      load.push_back(cpuMs() - t0);
      plays = touchEveryWorld();
      every.push_back(cpuMs() - t0);
    }
  }
  std::printf("full-capacity catalogue, %zu bytes; %d rounds; %lld plays in the records read\n", bytes.size(),
              kRounds, plays);
  std::printf("  decode         median %7.2f ms\n", median(decode));
  std::printf("  with progress  median %7.2f ms  (%.2fx the decode)\n", median(load),
              median(load) / median(decode));
  std::printf("  every world    median %7.2f ms  (%.2fx the decode)\n", median(every),
              median(every) / median(decode));
  fw::SettingsStore::getInstance()->close();
  fs::remove_all(dir);
  return 0;
}
