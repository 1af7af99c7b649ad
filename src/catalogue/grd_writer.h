// Writing the catalogue file. GrdWriter puts the format's units one by one (tests use it to build
// damaged files); writeCatalogue writes a whole QuiltData the way the reader reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QuiltBase;
class QuiltData;
class QuiltStage;

namespace grd {

// Header byte 0 is not read back; it tells people which layout wrote the file.
constexpr unsigned char kFormatVersion = 2;

class GrdWriter {
 public:
  // The 9-byte header: version byte, "GRD", 0, four zero bytes.
  void putHeader();
  // Bytes as they stand, without the cipher.
  void putRaw(const void* bytes, size_t size);
  // An enciphered little-endian field of width 1, 2 or 4.
  void putField(uint32_t value, unsigned width);
  // An enciphered length prefix followed by the enciphered payload.
  void putBlock(const std::vector<unsigned char>& payload);

  const std::vector<unsigned char>& bytes() const { return bytes_; }
  std::vector<unsigned char> release() { return std::move(bytes_); }

 private:
  std::vector<unsigned char> bytes_;
};

// Plain payloads of the two block kinds. namesPayload (the names, then the credits when the record
// has any) fails when a name is not valid Unicode or takes 256 UTF-8 bytes or more, or when names
// and credits together overflow the block; cellsPayload when the stage has no valid side length.
bool namesPayload(const QuiltBase& record, std::vector<unsigned char>* payload, std::string* error);
bool cellsPayload(const QuiltStage& stage, std::vector<unsigned char>* payload, std::string* error);

// The whole file for data. Fails, with a reason, on a record the reader would refuse.
bool writeCatalogue(const QuiltData& data, std::vector<unsigned char>* out, std::string* error);

}  // namespace grd
