// QuiltBase: names and the names block of the catalogue file.
#include "catalogue/quilt_base.h"

#include <cstring>

#include "catalogue/file_data.h"
#include "catalogue/grd_read.h"
#include "catalogue/utf8.h"

namespace {

// A name in the file is shorter than this many bytes.
constexpr uint32_t kNameByteLimit = 256;
static_assert(4 + catalogue::kLanguageCount * (4 + kNameByteLimit - 1) <= grd::kNamesBlockCapacity,
              "three names of the largest size fit the names block");

bool isLanguage(int lang) {
  return lang >= 0 && lang < catalogue::kLanguageCount;
}

// Decodes one name's bytes. The text ends at its first NUL byte (as C text would); a name that
// yields no character at all, or is not valid UTF-8, is refused.
bool decodeName(const unsigned char* bytes, uint32_t size, std::wstring* out) {
  const void* nul = std::memchr(bytes, 0, size);
  const size_t textSize = nul ? static_cast<const unsigned char*>(nul) - bytes : size;
  return textSize > 0 && catalogue::decodeUtf8(bytes, textSize, out);
}

}  // namespace

QuiltBase::QuiltBase() = default;

QuiltBase::~QuiltBase() = default;

bool QuiltBase::init() {
  clearNames();
  return true;
}

bool QuiltBase::loadFromData(FileData* data) {
  return loadNames(data);
}

const wchar_t* QuiltBase::getName(_e_langType lang) const {
  return isLanguage(lang) ? names_[lang].c_str() : nullptr;
}

void QuiltBase::setName(_e_langType lang, const wchar_t* text) {
  if (!isLanguage(lang)) return;
  std::wstring& name = names_[lang];
  name.clear();
  for (int i = 0; text != nullptr && text[i] != L'\0' && i < catalogue::kMaxNameChars; ++i)
    name.push_back(text[i]);
  catalogue::encodeUtf8(name, &utf8Names_[lang]);
}

const char* QuiltBase::getNameUtf8(_e_langType lang) const {
  return isLanguage(lang) ? utf8Names_[lang].c_str() : nullptr;
}

void QuiltBase::clearNames() {
  for (int i = 0; i < catalogue::kLanguageCount; ++i) {
    names_[i].clear();
    utf8Names_[i].clear();
  }
}

bool QuiltBase::loadNames(FileData* data) {
  unsigned char payload[grd::kNamesBlockCapacity];
  if (!grd::readBlock(data, payload, sizeof payload, nullptr)) return false;
  clearNames();
  const int32_t count = static_cast<int32_t>(grd::payloadU32(payload, 0));
  if (count > catalogue::kLanguageCount) {
    data->setFailure("a record has more than three names");
    return false;
  }
  size_t offset = 4;
  std::wstring text;
  for (int i = 0; i < count; ++i) {
    const uint32_t size = grd::payloadU32(payload, offset);
    offset += 4;
    if (size == 0) continue;
    // Three names below the limit always fit the block, so the limit also keeps reads inside it.
    if (size >= kNameByteLimit) {
      data->setFailure("a name is 256 bytes or longer");
      return false;
    }
    if (!decodeName(payload + offset, size, &text)) {
      data->setFailure("a name is empty text or not valid UTF-8");
      return false;
    }
    setName(static_cast<_e_langType>(i), text.c_str());
    offset += size;
  }
  return true;
}
