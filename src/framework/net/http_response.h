// The reply to one HTTP request, handed to the request's callback on the main thread.
#pragma once

#include <string>

#include "framework/core/ref.h"
#include "framework/net/http_request.h"

namespace fw {

class HttpResponse : public Ref {
 public:
  // What the transfer produced; filled by the client before delivery.
  struct Result {
    int transportCode = 0;  // 0 when the exchange completed; else libcurl's code
    long statusCode = 0;    // the HTTP status, 0 when none arrived
    std::string body;
    std::string errorText;
    bool truncated = false;  // the body passed the request's cap and was cut there
  };

  HttpResponse(HttpRequest* request, Result result);
  ~HttpResponse() override;

  HttpRequest* getRequest() const { return request_; }
  // The exchange completed with a 2xx status and a body within the cap.
  bool isSucceeded() const;
  long getStatusCode() const { return result_.statusCode; }
  const std::string& getBody() const { return result_.body; }
  // Why it failed ("" on success): a transport error (refused, timeout, certificate), the cap,
  // or the HTTP status.
  const std::string& getErrorText() const { return result_.errorText; }
  // libcurl's code for a transport failure (7 refused, 28 timed out, 60 certificate), else 0;
  // 23 when the body passed the cap.
  int getTransportCode() const { return result_.transportCode; }
  bool isTruncated() const { return result_.truncated; }

 private:
  HttpRequest* request_;
  Result result_;
};

}  // namespace fw
