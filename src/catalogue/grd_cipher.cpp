// The per-unit stream cipher: plain = stored XOR high byte of the state; the state then advances
// with the stored byte taken as a signed value.
#include "catalogue/grd_cipher.h"

namespace grd {
namespace {

uint16_t advance(uint16_t state, unsigned char stored) {
  const int32_t c = static_cast<int8_t>(stored);
  // Unsigned 32-bit arithmetic wraps, and 2^16 divides 2^32, so truncating gives the value mod 2^16.
  const uint32_t sum = static_cast<uint32_t>(state) + static_cast<uint32_t>(c);
  return static_cast<uint16_t>(sum * kCipherMultiplier + kCipherAddend);
}

}  // namespace

void decipherUnit(unsigned char* bytes, size_t size) {
  uint16_t state = kCipherSeed;
  for (size_t i = 0; i < size; ++i) {
    const unsigned char stored = bytes[i];
    bytes[i] = static_cast<unsigned char>(stored ^ (state >> 8));
    state = advance(state, stored);
  }
}

void encipherUnit(unsigned char* bytes, size_t size) {
  uint16_t state = kCipherSeed;
  for (size_t i = 0; i < size; ++i) {
    const unsigned char stored = static_cast<unsigned char>(bytes[i] ^ (state >> 8));
    bytes[i] = stored;
    state = advance(state, stored);
  }
}

}  // namespace grd
