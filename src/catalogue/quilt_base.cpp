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

// The bytes of one name's text: up to its first NUL byte (as C text would end).
size_t nameTextSize(const unsigned char* bytes, uint32_t size) {
  const void* nul = std::memchr(bytes, 0, size);
  return nul ? static_cast<size_t>(static_cast<const unsigned char*>(nul) - bytes) : size;
}

// The credits after the names: the tag, a 32-bit length and that many bytes of UTF-8 without NUL.
// Anything else there (nothing, as in files without credits, or damage) reads as no credits: the
// credits are not needed to play, and readers that do not know them skip these bytes too.
void findCredits(const unsigned char* payload, uint32_t payloadSize, size_t offset, size_t* start,
                 size_t* length) {
  if (offset + 8 > payloadSize || std::memcmp(payload + offset, grd::kCreditsTag, 4) != 0) return;
  const uint32_t size = grd::payloadU32(payload, offset + 4);
  if (size > payloadSize - offset - 8) return;
  const unsigned char* text = payload + offset + 8;
  if (std::memchr(text, 0, size) != nullptr || !catalogue::isValidUtf8(text, size)) return;
  *start = offset + 8;
  *length = size;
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
  if (!isLanguage(lang)) return nullptr;
  const unsigned bit = 1u << lang;
  if ((wideDecoded_ & bit) == 0) {
    const char* text = getNameUtf8(lang);
    catalogue::decodeUtf8(reinterpret_cast<const unsigned char*>(text), std::strlen(text), &wideNames_[lang]);
    wideDecoded_ |= bit;
  }
  return wideNames_[lang].c_str();
}

void QuiltBase::setName(_e_langType lang, const wchar_t* text) {
  if (!isLanguage(lang)) return;
  std::wstring name;
  for (int i = 0; text != nullptr && text[i] != L'\0' && i < catalogue::kMaxNameChars; ++i)
    name.push_back(text[i]);
  std::string texts[catalogue::kLanguageCount];
  for (int i = 0; i < catalogue::kLanguageCount; ++i) texts[i] = utf8Name(i);
  catalogue::encodeUtf8(name, &texts[lang]);
  storeNames(texts, getCreditsUtf8());
}

const char* QuiltBase::getCreditsUtf8() const {
  return utf8Names_.empty() ? "" : utf8Names_.c_str() + creditsOffset_;
}

void QuiltBase::setCreditsUtf8(const std::string& text) {
  std::string texts[catalogue::kLanguageCount];
  for (int i = 0; i < catalogue::kLanguageCount; ++i) texts[i] = utf8Name(i);
  storeNames(texts, text.substr(0, text.find('\0')));
}

const char* QuiltBase::getNameUtf8(_e_langType lang) const {
  if (!isLanguage(lang)) return nullptr;
  return utf8Names_.empty() ? "" : utf8Names_.c_str() + nameOffsets_[lang];
}

std::string QuiltBase::utf8Name(int lang) const {
  return getNameUtf8(static_cast<_e_langType>(lang));
}

void QuiltBase::clearNames() {
  utf8Names_.clear();
  for (auto& offset : nameOffsets_) offset = 0;
  creditsOffset_ = 0;
  wideDecoded_ = 0;
}

void QuiltBase::storeNames(const std::string* texts, const std::string& credits) {
  clearNames();
  for (int i = 0; i < catalogue::kLanguageCount; ++i) {
    nameOffsets_[i] = static_cast<unsigned short>(utf8Names_.size());
    utf8Names_ += texts[i];
    utf8Names_.push_back('\0');
  }
  creditsOffset_ = static_cast<unsigned short>(utf8Names_.size());
  utf8Names_ += credits;
  utf8Names_.push_back('\0');
}

bool QuiltBase::loadNames(FileData* data) {
  unsigned char payload[grd::kNamesBlockCapacity];
  uint32_t payloadSize = 0;
  if (!grd::readBlock(data, payload, sizeof payload, &payloadSize)) return false;
  clearNames();
  const int32_t count = static_cast<int32_t>(grd::payloadU32(payload, 0));
  if (count > catalogue::kLanguageCount) {
    data->setFailure("a record has more than three names");
    return false;
  }
  // Where each language's text lies in the payload; languages the record lacks stay empty.
  size_t start[catalogue::kLanguageCount] = {};
  size_t length[catalogue::kLanguageCount] = {};
  size_t offset = 4;
  for (int i = 0; i < count; ++i) {
    const uint32_t size = grd::payloadU32(payload, offset);
    offset += 4;
    if (size == 0) continue;
    // Three names below the limit always fit the block, so the limit also keeps reads inside it.
    if (size >= kNameByteLimit) {
      data->setFailure("a name is 256 bytes or longer");
      return false;
    }
    // A name that yields no character at all, or is not valid UTF-8, is refused. Strict UTF-8 is
    // exactly the encoding of its decoded text, so the bytes are kept as they are.
    start[i] = offset;
    length[i] = nameTextSize(payload + offset, size);
    if (length[i] == 0 || !catalogue::isValidUtf8(payload + offset, length[i])) {
      data->setFailure("a name is empty text or not valid UTF-8");
      return false;
    }
    offset += size;
  }
  size_t creditsStart = 0, creditsLength = 0;
  findCredits(payload, payloadSize, offset, &creditsStart, &creditsLength);
  utf8Names_.reserve(length[0] + length[1] + length[2] + creditsLength + catalogue::kLanguageCount + 1);
  for (int i = 0; i < catalogue::kLanguageCount; ++i) {
    nameOffsets_[i] = static_cast<unsigned short>(utf8Names_.size());
    utf8Names_.append(reinterpret_cast<const char*>(payload + start[i]), length[i]);
    utf8Names_.push_back('\0');
  }
  creditsOffset_ = static_cast<unsigned short>(utf8Names_.size());
  utf8Names_.append(reinterpret_cast<const char*>(payload + creditsStart), creditsLength);
  utf8Names_.push_back('\0');
  return true;
}
