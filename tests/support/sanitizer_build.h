// Whether this test program was built with AddressSanitizer or ThreadSanitizer: such builds run
// slower and cannot run under strace's fault injection.
#pragma once

namespace fwtest {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif

}  // namespace fwtest
