// Form and address encoding for the cross-promotion requests: every value that goes into a form
// body or an address comes from outside (the device identifier, a partner's app key, an icon name
// from the service's list), so it is percent-encoded and can never add a field or a path part.
// Plain C++: no framework, testable alone.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace swapline {

// application/x-www-form-urlencoded: letters, digits and - . _ ~ as they are, a space as '+',
// every other byte as %XX (upper-case hex).
std::string formEncode(std::string_view value);

// "name=value&name=value" with every value form-encoded (the names are the game's own).
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);

// One path segment of an address: letters, digits and - . _ ~ as they are, every other byte
// (a slash, a space, '?', '#', '%') as %XX.
std::string pathSegmentEncode(std::string_view segment);

}  // namespace swapline
