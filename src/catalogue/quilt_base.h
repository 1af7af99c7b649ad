// QuiltBase: the base of every catalogue record, holding its name in the three languages.
#pragma once

#include <string>

#include "catalogue/catalogue_types.h"

class FileData;

class QuiltBase {
 public:
  QuiltBase();
  virtual ~QuiltBase();
  // Clears the names. Returns true.
  virtual bool init();
  // Reads the record at the current position of data; the base record is its names block.
  virtual bool loadFromData(FileData* data);
  // The name in that language ("" when unset), or nullptr when lang is not a language.
  virtual const wchar_t* getName(_e_langType lang) const;
  // Copies at most 255 characters of text into that language's slot; other languages are ignored.
  virtual void setName(_e_langType lang, const wchar_t* text);

  // The same name as UTF-8 for labels ("" when unset), or nullptr when lang is not a language.
  const char* getNameUtf8(_e_langType lang) const;

  // Credits of a picture drawn elsewhere (its author, copyright and licence lines), "" when none.
  // They ride in the names block after the names, where a reader that does not know them finds
  // only bytes past the last name and skips them. text is valid UTF-8 without NUL bytes.
  const char* getCreditsUtf8() const;
  void setCreditsUtf8(const std::string& text);

 protected:
  // Reads a names block into the three slots.
  bool loadNames(FileData* data);

 private:
  void clearNames();
  // Replaces the three names and the credits with these UTF-8 texts (each valid, without NUL bytes).
  void storeNames(const std::string* texts, const std::string& credits);
  std::string utf8Name(int lang) const;

  // The three names and the credits as UTF-8, each followed by a NUL, in one buffer: one
  // allocation a record at most, since a catalogue at capacity holds tens of thousands of records.
  // Empty: no names and no credits.
  std::string utf8Names_;
  unsigned short nameOffsets_[catalogue::kLanguageCount] = {};
  unsigned short creditsOffset_ = 0;
  // Wide forms are decoded when first asked for; the labels use the UTF-8 form.
  mutable std::wstring wideNames_[catalogue::kLanguageCount];
  mutable unsigned wideDecoded_ = 0;
};
