// The property every input to the catalogue reader must keep, shared by the libFuzzer target and
// the corpus replay test: loading never misbehaves, and a file that loads survives a write and a
// second load unchanged, with clues and cell counts that agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace catalogue_fuzz {

// Loads the bytes and checks what loaded. Returns "" or a description of the broken property.
// The loaded flag (when given) tells whether the reader accepted the bytes.
std::string checkCatalogueBytes(const uint8_t* bytes, size_t size, bool* loaded = nullptr);

}  // namespace catalogue_fuzz
