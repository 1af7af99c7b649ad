// CToolManager::loadData(): the one place the catalogue touches the framework, reading the file
// along the search paths. Kept in its own file so programs that load bytes themselves (tests,
// quiltc, the fuzzer) do not pull in the platform layer.
#include <string>

#include "catalogue/tool_manager.h"
#include "framework/runtime/file_utils.h"

namespace {

const char kCatalogueFile[] = "quilt2.grd";

bool loadBytes(CToolManager* manager, const std::string& bytes) {
  return manager->loadData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace

bool CToolManager::loadData() {
  fw::FileUtils* files = fw::FileUtils::getInstance();
  if (loadBytes(this, files->getDataFromFile(kCatalogueFile))) return true;
  // The first file found may be a damaged download in the update folder; the packaged catalogue
  // is then still better than none.
  const std::string packaged = files->getAssetRoot() + kCatalogueFile;
  if (files->fullPathForFilename(kCatalogueFile) == packaged) return false;
  return loadBytes(this, files->getDataFromFile(packaged));
}
