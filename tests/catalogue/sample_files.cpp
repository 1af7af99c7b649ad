// Catalogue file builders.
#include "sample_files.h"

#include "catalogue/grd_writer.h"

namespace samples {
namespace {

void appendU32(std::vector<uint8_t>* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putNames(grd::GrdWriter* writer, const RawNames& names) {
  std::vector<uint8_t> payload;
  appendU32(&payload, static_cast<uint32_t>(names.count.value_or(static_cast<int32_t>(names.texts.size()))));
  for (const std::string& text : names.texts) {
    appendU32(&payload, static_cast<uint32_t>(text.size()));
    payload.insert(payload.end(), text.begin(), text.end());
  }
  payload.insert(payload.end(), names.after.begin(), names.after.end());
  writer->putBlock(payload);
}

void putStage(grd::GrdWriter* writer, const RawStage& stage) {
  putNames(writer, stage.names);
  std::vector<uint8_t> payload;
  appendU32(&payload, static_cast<uint32_t>(stage.side));
  payload.insert(payload.end(), stage.cells.begin(), stage.cells.end());
  writer->putBlock(payload);
}

template <typename T>
T valueAt(const std::vector<T>& values, size_t i, T fallback) {
  return i < values.size() ? values[i] : fallback;
}

void putWorld(grd::GrdWriter* writer, const RawWorld& world) {
  putNames(writer, world.names);
  writer->putField(world.stageCount.value_or(static_cast<uint32_t>(world.stages.size())), 4);
  for (size_t i = 0; i < world.stages.size(); ++i) {
    putStage(writer, world.stages[i]);
    writer->putField(valueAt<uint16_t>(world.orders, i, static_cast<uint16_t>(i)), 2);
    writer->putField(valueAt<uint8_t>(world.newFlags, i, 0), 1);
  }
}

void putBigWorld(grd::GrdWriter* writer, const RawBigWorld& bigWorld) {
  putNames(writer, bigWorld.names);
  writer->putField(bigWorld.stageCount.value_or(static_cast<uint32_t>(bigWorld.stages.size())), 4);
  for (const RawStage& stage : bigWorld.stages) putStage(writer, stage);
}

bool heart(int r, int c) {
  static const char* rows[] = {".#.#.", "#####", "#####", ".###.", "..#.."};
  return rows[r % 5][c % 5] == '#';
}
bool diagonal(int r, int c) {
  return r == c || r + c == 9;
}
bool checker(int r, int c) {
  return (r / 3 + c / 3) % 2 == 0;
}
bool ring(int r, int c) {
  return r == 0 || c == 0 || r == 19 || c == 19 || (r > 6 && r < 13 && c > 6 && c < 13);
}
bool tile(int r, int c) {
  return (r * 7 + c * 3) % 5 < 2;
}

}  // namespace

RawStage stageOf(int32_t side, bool (*pattern)(int r, int c)) {
  RawStage stage;
  stage.side = side;
  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) stage.cells.push_back(pattern(r, c) ? 1 : 0);
  }
  return stage;
}

RawStage stageFromRows(const std::vector<std::string>& rows) {
  RawStage stage;
  stage.side = static_cast<int32_t>(rows.size());
  for (const std::string& row : rows) {
    for (char ch : row) stage.cells.push_back(ch == '#' ? 1 : 0);
  }
  return stage;
}

std::vector<uint8_t> encode(const RawFile& file) {
  grd::GrdWriter writer;
  writer.putRaw(file.header.data(), file.header.size());
  writer.putField(file.worldCount.value_or(static_cast<uint32_t>(file.worlds.size())), 4);
  for (size_t i = 0; i < file.worlds.size(); ++i) {
    putWorld(&writer, file.worlds[i]);
    writer.putField(valueAt<uint16_t>(file.worldOrders, i, static_cast<uint16_t>(i)), 2);
    writer.putField(valueAt<uint8_t>(file.worldNewFlags, i, 0), 1);
  }
  writer.putField(file.bigWorldCount.value_or(static_cast<uint32_t>(file.bigWorlds.size())), 4);
  for (size_t i = 0; i < file.bigWorlds.size(); ++i) {
    putBigWorld(&writer, file.bigWorlds[i]);
    writer.putField(valueAt<uint16_t>(file.bigWorldOrders, i, static_cast<uint16_t>(i)), 2);
    writer.putField(valueAt<uint8_t>(file.bigWorldNewFlags, i, 0), 1);
  }
  writer.putRaw(file.trailing.data(), file.trailing.size());
  return writer.release();
}

RawFile smallCatalogue() {
  RawFile file;
  RawWorld first;
  first.names = {{"Garden", "정원", "庭"}};
  first.stages = {stageOf(5, heart), stageOf(10, diagonal), stageOf(15, checker), stageOf(20, ring)};
  first.stages[0].names = {{"Heart", "하트", "ハート"}};
  first.orders = {1, 0, 3, 2};
  first.newFlags = {0, 0, 1, 0};
  RawWorld second;
  second.names = {{"Sea", "바다", "海"}};
  second.stages = {stageOf(10, checker), stageOf(5, heart)};
  file.worlds = {first, second};
  file.worldOrders = {1, 0};
  file.worldNewFlags = {0, 1};
  RawBigWorld big;
  big.stages.assign(25, stageOf(20, tile));
  file.bigWorlds = {big};
  return file;
}

}  // namespace samples
