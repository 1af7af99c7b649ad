// Writes the seed corpus of the catalogue fuzzer into a folder (tests/catalogue/corpus is the
// committed one). Usage: make_seed_corpus DIR [SHIPPED.grd]
#include <cstdio>
#include <fstream>
#include <iterator>

#include "sample_files.h"

namespace {

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_seed_corpus DIR [SHIPPED.grd]\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (const samples::Sample& sample : samples::seedSamples()) {
    if (!writeFile(dir + "/" + sample.name + ".grd", sample.bytes)) {
      std::fprintf(stderr, "cannot write %s/%s.grd\n", dir.c_str(), sample.name.c_str());
      return 1;
    }
  }
  if (argc == 3) {
    std::ifstream in(argv[2], std::ios::binary);
    const std::vector<uint8_t> shipped((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    if (shipped.empty() || !writeFile(dir + "/ok-shipped.grd", shipped)) return 1;
  }
  return 0;
}
