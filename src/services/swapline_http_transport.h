// The cross-promotion transport over the framework's HTTP client: TLS with the server's
// certificate verified (the CA file of the configuration), a form content type, the reply capped
// at the request's limit, and timeouts from the configuration ("swapline.connect_timeout",
// "swapline.timeout", in seconds), so a slow or silent service ends in a failed reply.
#pragma once

#include "services/swapline_transport.h"

class SwaplineHttpTransport : public SwaplineTransport {
 public:
  static constexpr double kDefaultConnectTimeout = 5.0;
  static constexpr double kDefaultTotalTimeout = 15.0;

  void post(const std::string& url, const std::string& body, std::size_t replyLimit,
            ReplyHandler handler) override;

  // A timeout of the configuration: a positive number of seconds, else `fallback`.
  static double configuredSeconds(const char* key, double fallback);
};
