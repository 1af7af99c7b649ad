// CToolManager: the singleton, the load over bytes and the load of the catalogue file along the
// framework's search paths.
#include "catalogue/manager/tool_manager.h"

#include <string>

#include "catalogue/grd_file.h"
#include "framework/runtime/file_utils.h"

namespace {

const char kCatalogueFile[] = "quilt2.grd";

bool loadBytes(CToolManager* manager, const std::string& bytes) {
  return manager->loadData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace

CToolManager* CToolManager::getInstance() {
  // Never destroyed: screens may still read the catalogue while the process shuts down.
  static CToolManager* instance = new CToolManager();
  return instance;
}

bool CToolManager::loadData(const unsigned char* bytes, size_t size) {
  return grd::loadCatalogue(&data_, bytes, size);
}

bool CToolManager::loadData() {
  fw::FileUtils* files = fw::FileUtils::getInstance();
  if (loadBytes(this, files->getDataFromFile(kCatalogueFile))) return true;
  // The first file found may be a damaged download in the update folder; the packaged catalogue
  // is then still better than none.
  const std::string packaged = files->getAssetRoot() + kCatalogueFile;
  if (files->fullPathForFilename(kCatalogueFile) == packaged) return false;
  return loadBytes(this, files->getDataFromFile(packaged));
}
