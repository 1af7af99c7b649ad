// Appending to the in-memory logs that record calls for tests and diagnostics (audio, game
// services, opened URLs) without letting a long session grow them without bound: once a log holds
// twice its limit, the older half is dropped, so appends stay cheap and the newest entries remain.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace fw {

inline constexpr std::size_t kRecentLogLimit = 1000;

template <class T>
void appendRecent(std::vector<T>& log, std::type_identity_t<T> entry, std::size_t limit = kRecentLogLimit) {
  if (log.size() >= 2 * limit) log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(limit));
  log.push_back(std::move(entry));
}

}  // namespace fw
