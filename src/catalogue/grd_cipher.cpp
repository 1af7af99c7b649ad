// The per-unit stream cipher: plain = stored XOR high byte of the state; the state then advances
// with the stored byte taken as a signed value.
#include "catalogue/grd_cipher.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grd {
namespace {

uint16_t advance(uint16_t state, unsigned char stored) {
  const int32_t c = static_cast<int8_t>(stored);
  // Unsigned 32-bit arithmetic wraps, and 2^16 divides 2^32, so truncating gives the value mod 2^16.
  const uint32_t sum = static_cast<uint32_t>(state) + static_cast<uint32_t>(c);
  return static_cast<uint16_t>(sum * kCipherMultiplier + kCipherAddend);
}

constexpr uint32_t kM = kCipherMultiplier, kA = kCipherAddend;
constexpr uint32_t kM2 = kM * kM, kM3 = kM2 * kM, kM4 = kM3 * kM;

uint32_t signedByte(unsigned char stored) {
  return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(stored)));
}

#if defined(__SSE2__)
// Eight bytes at once in 16-bit lanes (all arithmetic is modulo 2^16 anyway). With
// u_k = c_k * M + A, the state before byte j is s_j = s_0 * M^j + W_j, where W_j is the
// Horner sum of u_0 .. u_(j-1): a prefix scan done in three shift-multiply-add steps. Only
// s_8 = s_0 * M^8 + W_8 carries over to the next group.
size_t decipherEights(unsigned char* bytes, size_t size, uint32_t* state) {
  constexpr uint32_t m5 = kM4 * kM, m6 = m5 * kM, m7 = m6 * kM, m8 = m7 * kM;
  const __m128i vm = _mm_set1_epi16(static_cast<short>(kM));
  const __m128i vm2 = _mm_set1_epi16(static_cast<short>(kM2));
  const __m128i vm4 = _mm_set1_epi16(static_cast<short>(kM4));
  const __m128i va = _mm_set1_epi16(static_cast<short>(kA));
  const __m128i powers = _mm_setr_epi16(
      1, static_cast<short>(kM), static_cast<short>(kM2), static_cast<short>(kM3), static_cast<short>(kM4),
      static_cast<short>(m5), static_cast<short>(m6), static_cast<short>(m7));
  uint32_t s = *state;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const __m128i raw = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i));
    const __m128i c = _mm_srai_epi16(_mm_unpacklo_epi8(raw, raw), 8);
    const __m128i u = _mm_add_epi16(_mm_mullo_epi16(c, vm), va);
    __m128i w = _mm_slli_si128(u, 2);
    w = _mm_add_epi16(w, _mm_mullo_epi16(_mm_slli_si128(w, 2), vm));
    w = _mm_add_epi16(w, _mm_mullo_epi16(_mm_slli_si128(w, 4), vm2));
    w = _mm_add_epi16(w, _mm_mullo_epi16(_mm_slli_si128(w, 8), vm4));
    const __m128i states = _mm_add_epi16(_mm_mullo_epi16(_mm_set1_epi16(static_cast<short>(s)), powers), w);
    const __m128i key = _mm_srli_epi16(states, 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + i), _mm_xor_si128(raw, _mm_packus_epi16(key, key)));
    const uint32_t w8 =
        static_cast<uint32_t>(_mm_extract_epi16(w, 7)) * kM + static_cast<uint32_t>(_mm_extract_epi16(u, 7));
    s = (s * m8 + w8) & 0xFFFF;
  }
  *state = s;
  return i;
}
#endif

// Four bytes at a time: with t = s0 + c0, s1 = tM + A, s2 = tM^2 + (A + c1)M + A, and so on, so
// the four states follow from the one before them in parallel.
size_t decipherFours(unsigned char* bytes, size_t size, uint32_t* state) {
  uint32_t s = *state;
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    const uint32_t c0 = signedByte(bytes[i]), c1 = signedByte(bytes[i + 1]);
    const uint32_t c2 = signedByte(bytes[i + 2]), c3 = signedByte(bytes[i + 3]);
    const uint32_t t = s + c0;
    const uint32_t s1 = t * kM + kA;
    const uint32_t s2 = t * kM2 + (kA + c1) * kM + kA;
    const uint32_t s3 = t * kM3 + (kA + c1) * kM2 + (kA + c2) * kM + kA;
    bytes[i] = static_cast<unsigned char>(bytes[i] ^ ((s >> 8) & 0xFF));
    bytes[i + 1] = static_cast<unsigned char>(bytes[i + 1] ^ ((s1 >> 8) & 0xFF));
    bytes[i + 2] = static_cast<unsigned char>(bytes[i + 2] ^ ((s2 >> 8) & 0xFF));
    bytes[i + 3] = static_cast<unsigned char>(bytes[i + 3] ^ ((s3 >> 8) & 0xFF));
    s = (t * kM4 + (kA + c1) * kM3 + (kA + c2) * kM2 + (kA + c3) * kM + kA) & 0xFFFF;
  }
  *state = s;
  return i;
}

}  // namespace

// Deciphering knows every stored byte up front, so the states of a group of bytes follow from the
// state before the group without stepping through each byte: only one step per group is a chain.
// The output is the same as stepping byte by byte (encipherUnit must step, since each stored byte
// depends on the state).
void decipherUnit(unsigned char* bytes, size_t size) {
  uint32_t state = kCipherSeed;
  size_t done = 0;
#if defined(__SSE2__)
  done += decipherEights(bytes, size, &state);
#endif
  done += decipherFours(bytes + done, size - done, &state);
  for (size_t i = done; i < size; ++i) {
    const unsigned char stored = bytes[i];
    bytes[i] = static_cast<unsigned char>(stored ^ ((state >> 8) & 0xFF));
    state = advance(static_cast<uint16_t>(state), stored);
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
