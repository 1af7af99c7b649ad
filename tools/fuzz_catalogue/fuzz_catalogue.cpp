// libFuzzer entry point for the catalogue reader.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem = catalogue_fuzz::checkCatalogueBytes(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "catalogue property broken: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
