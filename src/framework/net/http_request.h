// One HTTP request: URL, method, body, headers, limits, and what the reply is handed to.
// Reference counted; HttpClient::send() retains it until its reply has been delivered.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/ref.h"

namespace fw {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
 public:
  enum class Method { Get, Post };
  // Runs on the main thread, in a frame after the one that sent the request.
  using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

  // An autoreleased request (the pool frees it unless someone retains it; send() does).
  static HttpRequest* create();
  HttpRequest() = default;

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setMethod(Method method) { method_ = method; }
  Method getMethod() const { return method_; }
  // The POST body, sent as it stands (form-encoded text, JSON, ...).
  void setBody(const std::string& body) { body_ = body; }
  const std::string& getBody() const { return body_; }
  // Whole header lines, e.g. "Content-Type: application/x-www-form-urlencoded".
  // A line holding CR, LF or NUL would smuggle further header lines into the request, so it is
  // refused (false) and not sent.
  bool addHeader(const std::string& line) {
    if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return false;
    headers_.push_back(line);
    return true;
  }
  const std::vector<std::string>& getHeaders() const { return headers_; }

  // Carried unchanged to the reply, so one callback can tell requests apart.
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& getCallback() const { return callback_; }

  // Seconds to connect (including the TLS handshake) and for the whole exchange.
  void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
  double getConnectTimeout() const { return connectTimeout_; }
  void setTotalTimeout(double seconds) { totalTimeout_ = seconds; }
  double getTotalTimeout() const { return totalTimeout_; }
  // The most reply-body bytes accepted; a longer reply is cut there and fails.
  void setMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }
  std::size_t getMaxBodyBytes() const { return maxBodyBytes_; }

 private:
  std::string url_;
  Method method_ = Method::Get;
  std::string body_;
  std::vector<std::string> headers_;
  std::string tag_;
  void* userData_ = nullptr;
  Callback callback_;
  double connectTimeout_ = 10.0;
  double totalTimeout_ = 30.0;
  std::size_t maxBodyBytes_ = 8u << 20;
};

}  // namespace fw
