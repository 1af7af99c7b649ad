// HTTP request construction.
#include "framework/platform/http_request.h"

namespace fw {

HttpRequest* HttpRequest::create() {
  auto* request = new HttpRequest();
  request->autorelease();
  return request;
}

}  // namespace fw
