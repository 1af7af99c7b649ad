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

 protected:
  // Reads a names block into the three slots.
  bool loadNames(FileData* data);

 private:
  void clearNames();

  std::wstring names_[catalogue::kLanguageCount];
  std::string utf8Names_[catalogue::kLanguageCount];
};
