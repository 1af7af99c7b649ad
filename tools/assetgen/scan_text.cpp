// Character scan of the game's text sources (see scan_text.h).
#include "scan_text.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {

int utf8SequenceAt(const std::string& s, size_t i, char32_t* cp) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  char32_t value = len == 1 ? b : b & (0x7f >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xc0) != 0x80) return 0;
    value = (value << 6) | (c & 0x3f);
  }
  *cp = value;
  return len;
}

std::set<char32_t> nonAsciiCodePoints(const std::string& s) {
  std::set<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    int len = utf8SequenceAt(s, i, &cp);
    if (len == 0) {
      ++i;  // a stray continuation, truncated or broken sequence: skip one byte
      continue;
    }
    if (cp > 0x7f && cp <= 0x10ffff) out.insert(cp);
    i += len;
  }
  return out;
}

namespace {

void scanFile(const fs::path& path, std::set<char32_t>* all) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream buf;
  buf << f.rdbuf();
  std::set<char32_t> found = nonAsciiCodePoints(buf.str());
  all->insert(found.begin(), found.end());
}

}  // namespace

std::set<char32_t> scanTextSources(const std::vector<std::string>& roots) {
  std::set<char32_t> all;
  for (const std::string& root : roots) {
    std::error_code ec;
    if (fs::is_regular_file(root, ec)) {
      scanFile(root, &all);
      continue;
    }
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      std::string ext = it->path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".quilt") continue;
      scanFile(it->path(), &all);
    }
  }
  return all;
}

std::string toUtf8(const std::set<char32_t>& cps) {
  std::string out;
  for (char32_t c : cps) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

bool writeIfChanged(const std::string& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream buf;
      buf << in.rdbuf();
      if (buf.str() == text) return true;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace assetgen
