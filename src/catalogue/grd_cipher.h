// The stream cipher of "quilt2.grd". Every unit (a field, a block's length prefix, a block's
// payload) is enciphered on its own, with the state restarting from the seed. The three constants
// are part of the file format: the shipped file is made with them and the game reads with them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace grd {

constexpr uint16_t kCipherSeed = 0xA7C3;
// Odd multiplier that is 1 modulo 4 and odd addend: the state walks a full 2^16 cycle.
constexpr uint16_t kCipherMultiplier = 0x6F1D;
constexpr uint16_t kCipherAddend = 0x3B29;

// Turns stored bytes into plain bytes, in place.
void decipherUnit(unsigned char* bytes, size_t size);
// Turns plain bytes into stored bytes, in place.
void encipherUnit(unsigned char* bytes, size_t size);

}  // namespace grd
