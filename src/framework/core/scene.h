// Scene: the root of a tree the director runs. It covers the design area and ignores its anchor
// point for positioning.
#pragma once

#include "framework/core/node.h"

namespace fw {

class Scene : public Node {
 public:
  static Scene* create() { return createAutoreleased<Scene>(); }
  bool init() override;
  const char* typeName() const override { return "Scene"; }
};

}  // namespace fw
