// The application's host shell as the native part sees it: static methods looked up by name and
// type descriptor, taking and returning strings.
#pragma once

#include <optional>
#include <string>
#include <vector>

class HostShell {
 public:
  virtual ~HostShell() = default;

  // Calls the static method `name` whose type descriptor is `signature` with string arguments.
  // Returns false when the host has no such method (then nothing happened); a method returning a
  // string puts it into *result when result is given.
  virtual bool callStatic(const std::string& name, const std::string& signature,
                          const std::vector<std::string>& args, std::optional<std::string>* result) = 0;
};
