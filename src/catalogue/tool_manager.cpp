// CToolManager: the singleton and the load over bytes.
#include "catalogue/tool_manager.h"

#include "catalogue/grd_file.h"

CToolManager* CToolManager::getInstance() {
  // Never destroyed: screens may still read the catalogue while the process shuts down.
  static CToolManager* instance = new CToolManager();
  return instance;
}

bool CToolManager::loadData(const unsigned char* bytes, size_t size) {
  return grd::loadCatalogue(&data_, bytes, size);
}
