// Hand-written JSON output: the structure is fixed, and only names need escaping.
#include "json_dump.h"

#include <cstdio>

#include "catalogue/quilt_data.h"

namespace quiltc {
namespace {

std::string quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string names(const QuiltBase& record) {
  return "{\"en\": " + quoted(record.getNameUtf8(LANG_TYPE_ENGLISH)) +
         ", \"ko\": " + quoted(record.getNameUtf8(LANG_TYPE_KOREAN)) +
         ", \"ja\": " + quoted(record.getNameUtf8(LANG_TYPE_JAPANESE)) + "}";
}

std::string cells(const QuiltStage& stage, const std::string& indent) {
  std::string out = "[";
  for (int r = 0; r < stage.getCellType(); ++r) {
    std::string row;
    for (int c = 0; c < stage.getCellType(); ++c) row += stage.getCellEnabled(r, c) ? '#' : '.';
    out += (r ? ",\n" : "\n") + indent + "  " + quoted(row.c_str());
  }
  return out + "\n" + indent + "]";
}

// One stage; order and new flag only for world stages (orderFields empty for big world stages).
std::string stageJson(const QuiltStage& stage, unsigned slot, const std::string& orderFields) {
  const std::string indent = "        ";
  return "{\"slot\": " + std::to_string(slot) + orderFields + ", \"names\": " + names(stage) +
         ", \"size\": " + std::to_string(stage.getCellType()) +
         ", \"filled\": " + std::to_string(stage.getTotalEnabledCellCount()) + ",\n" + indent +
         "\"cells\": " + cells(stage, indent) + "}";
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
