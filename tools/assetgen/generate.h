// Generation: draws every image and synthesizes every sound of the manifest into the asset folder.
#pragma once

#include <cairo.h>

#include <ostream>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

struct GenerateOptions {
  std::string outDir;             // the asset folder
  std::string workDir;            // scratch folder for WAV files
  std::string lame;               // path of the lame encoder
  int jobs = 2;                   // encoders run at once
  std::vector<std::string> only;  // names to make; empty = all
};

// Draws one image of the manifest; nullptr (with a reason) when it has no painter.
cairo_surface_t* renderImage(const AssetEntry& entry, std::string* error);

// Writes every image and sound; returns false when anything failed (reasons go to log).
bool generateAssets(const GenerateOptions& options, std::ostream& log);

}  // namespace assetgen
