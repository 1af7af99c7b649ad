// Strict UTF-8 decoding and encoding of names.
#include <gtest/gtest.h>

#include "catalogue/utf8.h"

namespace {

struct Utf8Case {
  const char* bytes;
  bool valid;
  std::wstring text;
};

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decode, AcceptsOnlyWellFormedText) {
  const Utf8Case& c = GetParam();
  std::wstring out = L"stale";
  const std::string bytes(c.bytes);
  const bool ok =
      catalogue::decodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &out);
  EXPECT_EQ(ok, c.valid) << c.bytes;
  if (c.valid) {
    EXPECT_EQ(out, c.text);
    std::string back;
    EXPECT_TRUE(catalogue::encodeUtf8(out, &back));
    EXPECT_EQ(back, bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, Utf8Decode,
    ::testing::Values(Utf8Case{"", true, L""}, Utf8Case{"Heart", true, L"Heart"},
                      Utf8Case{"\xED\x95\x98\xED\x8A\xB8", true, L"하트"},
                      Utf8Case{"\xE3\x83\x8F\xE3\x83\xBC\xE3\x83\x88", true, L"ハート"},
                      Utf8Case{"\xF0\x9F\x8C\xB8", true, std::wstring(1, wchar_t(0x1F338))},
                      Utf8Case{
                          "\xC2\x80\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true,
                          std::wstring{wchar_t(0x80), wchar_t(0x7FF), wchar_t(0xFFFF), wchar_t(0x10FFFF)}},
                      Utf8Case{"\xC0\x80", false, L""}, Utf8Case{"\xC1\xBF", false, L""},
                      Utf8Case{"\xE0\x9F\xBF", false, L""}, Utf8Case{"\xF0\x8F\xBF\xBF", false, L""},
                      Utf8Case{"\xED\xA0\x80", false, L""}, Utf8Case{"\xF4\x90\x80\x80", false, L""},
                      Utf8Case{"\xF8\x88\x80\x80\x80", false, L""}, Utf8Case{"\xFF", false, L""},
                      Utf8Case{"a\x80", false, L""}, Utf8Case{"\xE3\x83", false, L""},
                      Utf8Case{"\xE3\x83\x41", false, L""}));

TEST(Utf8Encode, ReplacesWhatIsNotUnicode) {
  std::string out;
  EXPECT_FALSE(catalogue::encodeUtf8(std::wstring{L'x', wchar_t(0x110000)}, &out));
  EXPECT_EQ(out, "x\xEF\xBF\xBD");
  EXPECT_FALSE(catalogue::encodeUtf8(std::wstring{wchar_t(0xDFFF)}, &out));
  EXPECT_EQ(out, "\xEF\xBF\xBD");
}

}  // namespace
