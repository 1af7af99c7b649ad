// Whole-file reads and writes for tests.
#pragma once

#include <string>

namespace fwtest {

// The whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
// Writes content to path, making its folders first. False when the file cannot be written.
bool writeFile(const std::string& path, const std::string& content);

}  // namespace fwtest
