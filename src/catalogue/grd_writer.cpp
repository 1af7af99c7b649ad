// Writer of the catalogue file, the mirror of the record readers.
#include "catalogue/grd_writer.h"

#include "catalogue/grd_cipher.h"
#include "catalogue/grd_read.h"
#include "catalogue/quilt_data.h"
#include "catalogue/utf8.h"

namespace grd {
namespace {

void appendU32(std::vector<unsigned char>* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<unsigned char>(value >> (8 * i)));
}

bool putRecordNames(GrdWriter* writer, const QuiltBase& record, std::string* error) {
  std::vector<unsigned char> payload;
  if (!namesPayload(record, &payload, error)) return false;
  writer->putBlock(payload);
  return true;
}

bool putStage(GrdWriter* writer, const QuiltStage& stage, std::string* error) {
  std::vector<unsigned char> cells;
  if (!putRecordNames(writer, stage, error) || !cellsPayload(stage, &cells, error)) return false;
  writer->putBlock(cells);
  return true;
}

bool putWorld(GrdWriter* writer, const QuiltWorld& world, std::string* error) {
  if (!putRecordNames(writer, world, error)) return false;
  writer->putField(world.getStageCount(), 4);
  for (unsigned i = 0; i < world.getStageCount(); ++i) {
    if (!putStage(writer, *world.getStage(i), error)) return false;
    writer->putField(world.getStageOrder(i), 2);
    writer->putField(world.getStageNew(i) ? 1 : 0, 1);
  }
  return true;
}

bool putBigWorld(GrdWriter* writer, const QuiltBigWorld& bigWorld, std::string* error) {
  if (!putRecordNames(writer, bigWorld, error)) return false;
  writer->putField(bigWorld.getStageCount(), 4);
  for (unsigned i = 0; i < bigWorld.getStageCount(); ++i) {
    if (!putStage(writer, *bigWorld.getStage(i), error)) return false;
  }
  return true;
}

}  // namespace

void GrdWriter::putHeader() {
  const unsigned char header[9] = {kFormatVersion, 'G', 'R', 'D', 0, 0, 0, 0, 0};
  putRaw(header, sizeof header);
}

void GrdWriter::putRaw(const void* bytes, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  bytes_.insert(bytes_.end(), p, p + size);
}

void GrdWriter::putField(uint32_t value, unsigned width) {
  unsigned char unit[4];
  if (width > 4) width = 4;
  for (unsigned i = 0; i < width; ++i) unit[i] = static_cast<unsigned char>(value >> (8 * i));
  encipherUnit(unit, width);
  putRaw(unit, width);
}

void GrdWriter::putBlock(const std::vector<unsigned char>& payload) {
  putField(static_cast<uint32_t>(payload.size()), 4);
  std::vector<unsigned char> unit(payload);
  encipherUnit(unit.data(), unit.size());
  putRaw(unit.data(), unit.size());
}

bool namesPayload(const QuiltBase& record, std::vector<unsigned char>* payload, std::string* error) {
  payload->clear();
  appendU32(payload, catalogue::kLanguageCount);
  std::string text;
  for (int lang = 0; lang < catalogue::kLanguageCount; ++lang) {
    if (!catalogue::encodeUtf8(record.getName(static_cast<_e_langType>(lang)), &text)) {
      *error = "a name holds a character that is not Unicode";
      return false;
    }
    if (text.size() >= 256) {
      *error = "a name takes 256 UTF-8 bytes or more: " + text;
      return false;
    }
    appendU32(payload, static_cast<uint32_t>(text.size()));
    payload->insert(payload->end(), text.begin(), text.end());
  }
  const std::string credits = record.getCreditsUtf8();
  if (credits.empty()) return true;
  payload->insert(payload->end(), kCreditsTag, kCreditsTag + 4);
  appendU32(payload, static_cast<uint32_t>(credits.size()));
  payload->insert(payload->end(), credits.begin(), credits.end());
  if (payload->size() <= kNamesBlockCapacity) return true;
  *error = "names and credits take " + std::to_string(payload->size()) + " bytes; a names block holds " +
           std::to_string(kNamesBlockCapacity);
  return false;
}

bool cellsPayload(const QuiltStage& stage, std::vector<unsigned char>* payload, std::string* error) {
  const int n = stage.getCellType();
  if (!catalogue::isValidSide(n)) {
    *error = "a stage has no grid of 5, 10, 15 or 20";
    return false;
  }
  payload->clear();
  appendU32(payload, static_cast<uint32_t>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) payload->push_back(stage.getCellEnabled(r, c) ? 1 : 0);
  }
  return true;
}

bool writeCatalogue(const QuiltData& data, std::vector<unsigned char>* out, std::string* error) {
  GrdWriter writer;
  writer.putHeader();
  writer.putField(data.getWorldCount(), 4);
  for (unsigned i = 0; i < data.getWorldCount(); ++i) {
    if (!putWorld(&writer, *data.getWorld(i), error)) return false;
    writer.putField(data.getWorldOrder(i), 2);
    writer.putField(data.getWorldNew(i) ? 1 : 0, 1);
  }
  writer.putField(data.getBigWorldCount(), 4);
  for (unsigned i = 0; i < data.getBigWorldCount(); ++i) {
    if (!putBigWorld(&writer, *data.getBigWorld(i), error)) return false;
    writer.putField(data.getBigWorldOrder(i), 2);
    writer.putField(data.getBigWorldNew(i) ? 1 : 0, 1);
  }
  *out = writer.release();
  return true;
}

}  // namespace grd
