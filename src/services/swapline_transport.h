// How the cross-promotion client reaches its service: one form-encoded POST per request, the
// reply handed back once, later, on the main thread. The game uses the HTTP client; tests can put
// a scripted transport in its place.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct SwaplineReply {
  // The exchange completed with a 2xx status and a body within the limit.
  bool succeeded = false;
  std::string body;
};

class SwaplineTransport {
 public:
  using ReplyHandler = std::function<void(const SwaplineReply&)>;
  virtual ~SwaplineTransport() = default;

  // Posts `body` to `url`; a reply body longer than `replyLimit` bytes counts as failed.
  virtual void post(const std::string& url, const std::string& body, std::size_t replyLimit,
                    ReplyHandler handler) = 0;
};
