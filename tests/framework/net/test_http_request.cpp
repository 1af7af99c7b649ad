// Building a request: header lines that would smuggle further lines into it are refused.
#include <gtest/gtest.h>

#include <string>

#include "framework/net/http_request.h"

namespace fw {
namespace {

TEST(HttpRequestHeaders, LinesWithLineBreaksOrNulAreRefused) {
  RefPtr<HttpRequest> request(HttpRequest::create());
  EXPECT_TRUE(request->addHeader("Content-Type: application/x-www-form-urlencoded"));
  for (const std::string& bad : {std::string("X-A: 1\r\nX-Injected: 2"), std::string("X-A: 1\nX-B: 2"),
                                 std::string("X-A: 1\r"), std::string("X-A: \0x", 7)})
    EXPECT_FALSE(request->addHeader(bad)) << bad;
  ASSERT_EQ(request->getHeaders().size(), 1u);
  EXPECT_EQ(request->getHeaders()[0], "Content-Type: application/x-www-form-urlencoded");
}

}  // namespace
}  // namespace fw
