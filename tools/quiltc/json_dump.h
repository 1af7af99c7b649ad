// The catalogue as JSON: worlds and big worlds in slot order, with names, orders, new flags and
// the cells of every stage as rows of '#' and '.'.
#pragma once

#include <string>

class QuiltData;

namespace quiltc {

std::string catalogueJson(const QuiltData& data);

}  // namespace quiltc
