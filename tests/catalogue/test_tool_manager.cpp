// CToolManager: one catalogue for the process, loaded from bytes the same way as from the file.
#include <gtest/gtest.h>

#include "catalogue/manager/tool_manager.h"
#include "sample_files.h"

namespace {

TEST(ToolManager, OneCatalogueThatEachLoadReplaces) {
  CToolManager* manager = CToolManager::getInstance();
  ASSERT_EQ(manager, CToolManager::getInstance());
  QuiltData* data = manager->getQuiltData();

  const std::vector<uint8_t> good = samples::encode(samples::smallCatalogue());
  ASSERT_TRUE(manager->loadData(good.data(), good.size()));
  EXPECT_EQ(data->getWorldCount(), 2u);
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_WORLD);
  EXPECT_EQ(data->getSelectedWorld(), data->getWorld(0));

  EXPECT_FALSE(manager->loadData(nullptr, 0)) << "a missing file reads as zero bytes";
  EXPECT_EQ(data->getWorldCount(), 0u);
  EXPECT_EQ(manager->getQuiltData(), data);
}

}  // namespace
