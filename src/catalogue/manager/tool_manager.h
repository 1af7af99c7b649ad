// CToolManager: the singleton that owns the one catalogue of the process and loads it.
#pragma once

#include <cstddef>

#include "catalogue/quilt_data.h"

class CToolManager {
 public:
  // Created (with an empty catalogue) on first use and never destroyed.
  static CToolManager* getInstance();

  QuiltData* getQuiltData() { return &data_; }

  // Re-initialises the catalogue and fills it from "quilt2.grd" along the file search paths.
  // True when the whole file was read.
  bool loadData();
  // The same load over bytes the caller already holds (tests, tools).
  bool loadData(const unsigned char* bytes, size_t size);

  CToolManager(const CToolManager&) = delete;
  CToolManager& operator=(const CToolManager&) = delete;

 private:
  CToolManager() = default;

  QuiltData data_;
};
