// The HTTP client's shutdown on the way out: requests still waiting or in flight are released
// with whatever their callbacks hold, their callbacks never run, and later sends are not taken.
// A program of its own, since the client cannot be started again once shut down.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/net/http_client.h"
#include "framework/net/net_runtime.h"
#include "support/platform_test_support.h"

namespace {

using fw::HttpClient;
using fw::HttpRequest;
using fw::HttpResponse;

// Says when it is destroyed.
class WatchedRequest : public HttpRequest {
 public:
  explicit WatchedRequest(bool* destroyed) : destroyed_(destroyed) {}
  ~WatchedRequest() override { *destroyed_ = true; }

 private:
  bool* destroyed_;
};

TEST(HttpShutdown, RequestsNotAnsweredAreReleasedWithoutTheirCallbacks) {
  fwtest::SilentListener silent;  // accepts the connection, never answers
  const std::string url = "https://127.0.0.1:" + std::to_string(silent.port()) + "/never";
  HttpClient* client = HttpClient::getInstance();
  auto held = std::make_shared<int>(0);  // what the callbacks hold
  bool called = false;
  bool destroyed[3] = {false, false, false};
  for (bool& gone : destroyed) {
    auto* request = new WatchedRequest(&gone);
    request->setUrl(url);
    request->setConnectTimeout(60);
    request->setCallback([held, &called](HttpClient*, HttpResponse*) { called = true; });
    client->send(request);
    request->release();  // the client's reference is the only one left
  }
  ASSERT_EQ(client->pendingCount(), 3);
  EXPECT_FALSE(destroyed[0]);

  client->shutdown();
  for (bool gone : destroyed) EXPECT_TRUE(gone);
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(client->pendingCount(), 0);
  EXPECT_EQ(fw::networkWorkInFlight(), 0);
  fw::MainThreadQueue::getInstance()->drain();
  EXPECT_FALSE(called);

  bool late = false;
  auto* request = new WatchedRequest(&late);
  request->setUrl(url);
  client->send(request);
  request->release();
  EXPECT_TRUE(late);
  EXPECT_EQ(client->pendingCount(), 0);
}

}  // namespace
