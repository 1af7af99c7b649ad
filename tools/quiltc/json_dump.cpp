// Hand-laid JSON output: the structure is fixed, so the layout is written here (one line per
// stage, one per row of cells); strings go through fw_core's JSON quoting.
#include "json_dump.h"

#include "catalogue/quilt_data.h"
#include "framework/core/json.h"

namespace quiltc {
namespace {

std::string names(const QuiltBase& record) {
  return "{\"en\": " + fw::jsonQuote(record.getNameUtf8(LANG_TYPE_ENGLISH)) +
         ", \"ko\": " + fw::jsonQuote(record.getNameUtf8(LANG_TYPE_KOREAN)) +
         ", \"ja\": " + fw::jsonQuote(record.getNameUtf8(LANG_TYPE_JAPANESE)) + "}";
}

// The credits of a picture drawn elsewhere, when the stage has any.
std::string credits(const QuiltStage& stage) {
  const std::string text = stage.getCreditsUtf8();
  return text.empty() ? "" : ", \"credits\": " + fw::jsonQuote(text);
}

std::string cells(const QuiltStage& stage, const std::string& indent) {
  std::string out = "[";
  for (int r = 0; r < stage.getCellType(); ++r) {
    std::string row;
    for (int c = 0; c < stage.getCellType(); ++c) row += stage.getCellEnabled(r, c) ? '#' : '.';
    out += (r ? ",\n" : "\n") + indent + "  " + fw::jsonQuote(row);
  }
  return out + "\n" + indent + "]";
}

// One stage; order and new flag only for world stages (orderFields empty for big world stages).
std::string stageJson(const QuiltStage& stage, unsigned slot, const std::string& orderFields) {
  const std::string indent = "        ";
  return "{\"slot\": " + std::to_string(slot) + orderFields + ", \"names\": " + names(stage) +
         ", \"size\": " + std::to_string(stage.getCellType()) +
         ", \"filled\": " + std::to_string(stage.getTotalEnabledCellCount()) + credits(stage) + ",\n" +
         indent + "\"cells\": " + cells(stage, indent) + "}";
}

std::string orderFields(unsigned short order, bool isNew) {
  return ", \"order\": " + std::to_string(order) + ", \"new\": " + (isNew ? "true" : "false");
}

std::string worldJson(const QuiltData& data, unsigned slot) {
  const QuiltWorld& world = *data.getWorld(slot);
  std::string out = "    {\"slot\": " + std::to_string(slot) +
                    orderFields(data.getWorldOrder(slot), data.getWorldNew(slot)) +
                    ", \"names\": " + names(world) + ",\n     \"stages\": [";
  for (unsigned i = 0; i < world.getStageCount(); ++i) {
    out += std::string(i ? "," : "") + "\n      " +
           stageJson(*world.getStage(i), i, orderFields(world.getStageOrder(i), world.getStageNew(i)));
  }
  return out + "]}";
}

std::string bigWorldJson(const QuiltData& data, unsigned slot) {
  const QuiltBigWorld& bigWorld = *data.getBigWorld(slot);
  std::string out = "    {\"slot\": " + std::to_string(slot) +
                    orderFields(data.getBigWorldOrder(slot), data.getBigWorldNew(slot)) +
                    ", \"names\": " + names(bigWorld) + ",\n     \"stages\": [";
  for (unsigned i = 0; i < bigWorld.getStageCount(); ++i) {
    out += std::string(i ? "," : "") + "\n      " + stageJson(*bigWorld.getStage(i), i, "");
  }
  return out + "]}";
}

}  // namespace

std::string catalogueJson(const QuiltData& data) {
  std::string out = "{\n  \"worlds\": [";
  for (unsigned i = 0; i < data.getWorldCount(); ++i)
    out += std::string(i ? "," : "") + "\n" + worldJson(data, i);
  out += "],\n  \"bigWorlds\": [";
  for (unsigned i = 0; i < data.getBigWorldCount(); ++i) {
    out += std::string(i ? "," : "") + "\n" + bigWorldJson(data, i);
  }
  return out + "]\n}\n";
}

}  // namespace quiltc
