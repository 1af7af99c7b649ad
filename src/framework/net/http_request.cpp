// HTTP request construction.
#include "framework/net/http_request.h"

namespace fw {

HttpRequest* HttpRequest::create() {
  return createAutoreleased<HttpRequest>();
}

}  // namespace fw
