// Reading the two enciphered units of the catalogue file from a FileData.
#pragma once

#include <cstddef>
#include <cstdint>

class FileData;

namespace grd {

// Capacities of the two block kinds of the format.
constexpr size_t kNamesBlockCapacity = 1088;
constexpr size_t kCellsBlockCapacity = 416;
// Marks the credits that may follow the names in a names block.
constexpr char kCreditsTag[] = "CRED";

// An enciphered little-endian field of width 1, 2 or 4 bytes. Fails only when no byte is left; the
// bytes a short field lacks read as zero.
bool readField(FileData* data, unsigned width, uint32_t* value);

// An enciphered block: a 4-byte length prefix, then that many payload bytes, deciphered into a
// zero-filled buffer of the given capacity. Fails when the prefix is missing, the length is above
// the capacity or fewer payload bytes are left. length may be nullptr.
bool readBlock(FileData* data, unsigned char* buffer, size_t capacity, uint32_t* length);

// Little-endian reads from a deciphered payload; the caller keeps offset + 4 within the buffer.
uint32_t payloadU32(const unsigned char* payload, size_t offset);

}  // namespace grd
