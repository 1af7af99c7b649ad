// Whole-file reads and writes.
#include "support/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fwtest {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const std::string& content) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary);
  out << content;
  // Flushing first brings buffered write errors into the result; a failed open or directory
  // creation shows up here too.
  return static_cast<bool>(out.flush());
}

}  // namespace fwtest
