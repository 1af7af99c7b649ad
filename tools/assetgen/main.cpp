// assetgen: draws every image and synthesizes every sound the game loads.
//   assetgen --font FILE --face N --out DIR --work DIR --lame PATH [--jobs N] [--only NAME]...
//   assetgen --font FILE --face N --sheet FILE.png [--cell PIXELS] [--only NAME]...
//   assetgen --scan-text OUT ROOT...     characters beyond ASCII in the game's texts, for the font subset
//   assetgen --list                      every name of the manifest with its size
//   assetgen --icons DIR --icon-name NAME the application icon, DIR/hicolor/<N>x<N>/apps/NAME.png and .svg
#include <iostream>
#include <string>
#include <vector>

#include "app_icon.h"
#include "generate.h"
#include "manifest.h"
#include "scan_text.h"
#include "sheet.h"
#include "text.h"

namespace {

struct Args {
  std::string font, out, work, lame, sheet, scanOut, icons, iconName;
  int face = 0, jobs = 2, cell = 200;
  bool list = false;
  std::vector<std::string> only, roots;
};

int usage(const std::string& why) {
  std::cerr << "assetgen: " << why << "\n"
            << "usage: assetgen --font FILE --face N (--out DIR --work DIR --lame PATH | --sheet FILE.png)\n"
            << "                [--jobs N] [--cell PIXELS] [--only NAME]...\n"
            << "       assetgen --scan-text OUT ROOT...\n"
            << "       assetgen --list\n"
            << "       assetgen --icons DIR --icon-name NAME\n";
  return 2;
}

bool parse(int argc, char** argv, Args* a, std::string* why) {
  for (int i = 1; i < argc; ++i) {
    std::string k = argv[i];
    auto value = [&](std::string* dst) {
      if (i + 1 >= argc) return false;
      *dst = argv[++i];
      return true;
    };
    std::string v;
    bool ok = true;
    if (k == "--font")
      ok = value(&a->font);
    else if (k == "--out")
      ok = value(&a->out);
    else if (k == "--work")
      ok = value(&a->work);
    else if (k == "--lame")
      ok = value(&a->lame);
    else if (k == "--sheet")
      ok = value(&a->sheet);
    else if (k == "--only")
      ok = value(&v) && (a->only.push_back(v), true);
    else if (k == "--face")
      ok = value(&v) && (a->face = std::stoi(v), true);
    else if (k == "--jobs")
      ok = value(&v) && (a->jobs = std::stoi(v), true);
    else if (k == "--cell")
      ok = value(&v) && (a->cell = std::stoi(v), true);
    else if (k == "--icons")
      ok = value(&a->icons);
    else if (k == "--icon-name")
      ok = value(&a->iconName);
    else if (k == "--list")
      a->list = true;
    else if (k == "--scan-text") {
      ok = value(&a->scanOut);
      while (ok && i + 1 < argc) a->roots.push_back(argv[++i]);
    } else {
      *why = "unknown argument " + k;
      return false;
    }
    if (!ok) {
      *why = "missing value after " + k;
      return false;
    }
  }
  return true;
}

int scanText(const Args& a) {
  std::string text = assetgen::toUtf8(assetgen::scanTextSources(a.roots));
  if (!assetgen::writeIfChanged(a.scanOut, text)) {
    std::cerr << "assetgen: cannot write " << a.scanOut << "\n";
    return 1;
  }
  return 0;
}

int writeIcons(const Args& a) {
  if (a.iconName.empty()) return usage("--icons needs --icon-name");
  std::string error;
  if (assetgen::writeAppIcons(a.icons, a.iconName, &error)) return 0;
  std::cerr << "assetgen: " << error << "\n";
  return 1;
}

int listManifest() {
  for (const assetgen::AssetEntry& s : assetgen::manifest())
    std::cout << s.name << "\t" << s.width << "x" << s.height << "\t" << s.geometry << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  std::string why;
  try {
    if (!parse(argc, argv, &a, &why)) return usage(why);
  } catch (const std::exception&) {
    return usage("a number was expected");
  }
  if (a.list) return listManifest();
  if (!a.scanOut.empty()) return scanText(a);
  if (!a.icons.empty()) return writeIcons(a);
  if (a.font.empty()) return usage("--font is required");
  if (a.sheet.empty() && (a.out.empty() || a.work.empty() || a.lame.empty()))
    return usage("--out, --work and --lame are required");
  std::string log;
  bool textOk = assetgen::initText(a.font, a.face, &log);
  std::cout << "assetgen: " << log << "\n";
  if (!textOk) return 1;
  if (!a.sheet.empty()) {
    if (!assetgen::writeContactSheet(a.sheet, a.only, a.cell, &why)) {
      std::cerr << "assetgen: " << why << "\n";
      return 1;
    }
    return 0;
  }
  assetgen::GenerateOptions o{a.out, a.work, a.lame, a.jobs, a.only};
  return assetgen::generateAssets(o, std::cerr) ? 0 : 1;
}
