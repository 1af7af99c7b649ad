// HTTP request construction.
#include "framework/net/http_request.h"

namespace fw {

HttpRequest* HttpRequest::create() {
  auto* request = new HttpRequest();
  request->autorelease();
  return request;
}

}  // namespace fw
