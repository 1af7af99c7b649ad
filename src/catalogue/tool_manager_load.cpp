// CToolManager::loadData(): the one place the catalogue touches the framework, reading the file
// along the search paths. Kept in its own file so programs that load bytes themselves (tests,
// quiltc, the fuzzer) do not pull in the platform layer.
#include "catalogue/tool_manager.h"

#include <string>

#include "framework/platform/file_utils.h"

bool CToolManager::loadData() {
  const std::string bytes = fw::FileUtils::getInstance()->getDataFromFile("quilt2.grd");
  return loadData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
