// Cross-promotion requests over the HTTP client.
#include "services/swapline_http_transport.h"

#include <charconv>
#include <cmath>

#include "framework/runtime/config.h"
#include "framework/net/http_client.h"
#include "framework/net/http_request.h"
#include "framework/net/http_response.h"

// Turns each call into one form POST on the shared HTTP client and converts the response into a
// reply for the handler. The body is copied only on success, so a failed reply carries an empty
// one. Timeouts are read from the configuration on every call, so a changed setting applies from
// the next request.
void SwaplineHttpTransport::post(const std::string& url, const std::string& body, std::size_t replyLimit,
                                 ReplyHandler handler) {
  fw::HttpRequest* request = fw::HttpRequest::create();
  request->setUrl(url);
  request->setMethod(fw::HttpRequest::Method::Post);
  request->setBody(body);
  request->addHeader("Content-Type: application/x-www-form-urlencoded");
  request->setMaxBodyBytes(replyLimit);
  request->setConnectTimeout(configuredSeconds("swapline.connect_timeout", kDefaultConnectTimeout));
  request->setTotalTimeout(configuredSeconds("swapline.timeout", kDefaultTotalTimeout));
  request->setCallback([handler = std::move(handler)](fw::HttpClient*, fw::HttpResponse* response) {
    SwaplineReply reply;
    reply.succeeded = response->isSucceeded();
    if (reply.succeeded) reply.body = response->getBody();
    handler(reply);
  });
  fw::HttpClient::getInstance()->send(request);
}

double SwaplineHttpTransport::configuredSeconds(const char* key, double fallback) {
  const std::string text = fw::Config::getInstance()->get(key);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "5s" falls back, as do "0" and "-3". from_chars also accepts
  // "inf" and "nan", hence the isfinite test.
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0) return fallback;
  return value;
}
