// HTTP client against a local HTTPS server: replies reach the callback on the main thread at a
// drain, with the request's tag and user data; TLS verification holds; timeouts and the body
// cap end a request with a clear failure.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "framework/net/http_client.h"
#include "framework/runtime/config.h"
#include "support/https_server_test.h"
#include "support/platform_test_support.h"

namespace {

using fw::HttpClient;
using fw::HttpRequest;
using fw::HttpResponse;

struct Reply {
  bool delivered = false;
  bool succeeded = false;
  long status = 0;
  int transportCode = 0;
  bool truncated = false;
  std::string body, error, tag;
  void* userData = nullptr;
  std::thread::id thread;
};

class HttpTest : public fwtest::HttpsServerTest {
 protected:
  // Sends a request and fills reply when its callback runs.
  static void send(HttpRequest* request, Reply& reply) {
    request->setCallback([&reply](HttpClient*, HttpResponse* r) {
      reply.delivered = true;
      reply.succeeded = r->isSucceeded();
      reply.status = r->getStatusCode();
      reply.transportCode = r->getTransportCode();
      reply.truncated = r->isTruncated();
      reply.body = r->getBody();
      reply.error = r->getErrorText();
      reply.tag = r->getRequest()->getTag();
      reply.userData = r->getRequest()->getUserData();
      reply.thread = std::this_thread::get_id();
    });
    HttpClient::getInstance()->send(request);
  }

  static Reply fetch(const std::string& url, double connectTimeout = 5, double totalTimeout = 20) {
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setConnectTimeout(connectTimeout);
    request->setTotalTimeout(totalTimeout);
    Reply reply;
    send(request, reply);
    request->release();
    EXPECT_TRUE(fwtest::pumpUntil([&] { return reply.delivered; }, 30)) << url;
    return reply;
  }

  static double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

TEST_F(HttpTest, GetDeliversBodyTagAndUserDataOnMainThreadOnlyAtDrain) {
  server_->putFile("hello.txt", "hello, quilt");
  int marker = 0;
  auto* request = new HttpRequest();
  request->setUrl(server_->url("/files/hello.txt"));
  request->setTag("greeting");
  request->setUserData(&marker);
  Reply reply;
  send(request, reply);
  request->release();  // the client keeps its own reference until delivery

  // The reply waits in the main-thread queue; nothing runs before a drain.
  HttpClient::getInstance()->waitUntilIdle();
  EXPECT_EQ(fw::MainThreadQueue::getInstance()->pending(), 1u);
  EXPECT_FALSE(reply.delivered);
  fw::MainThreadQueue::getInstance()->drain();

  ASSERT_TRUE(reply.delivered);
  EXPECT_TRUE(reply.succeeded);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "hello, quilt");
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.tag, "greeting");
  EXPECT_EQ(reply.userData, &marker);
  EXPECT_EQ(reply.thread, std::this_thread::get_id());
  EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0);
}

TEST_F(HttpTest, PostSendsBodyAndHeaders) {
  auto* request = new HttpRequest();
  request->setUrl(server_->url("/echo"));
  request->setMethod(HttpRequest::Method::Post);
  request->setBody("game=quiltopia&count=3&note=a%20b");
  request->addHeader("Content-Type: application/x-www-form-urlencoded");
  Reply reply;
  send(request, reply);
  request->release();
  ASSERT_TRUE(fwtest::pumpUntil([&] { return reply.delivered; }));
  EXPECT_TRUE(reply.succeeded) << reply.error;
  EXPECT_EQ(reply.body, "POST|application/x-www-form-urlencoded|game=quiltopia&count=3&note=a%20b");
}

TEST_F(HttpTest, ErrorStatusFailsWithStatusAndBody) {
  for (int code : {404, 500, 503}) {
    Reply reply = fetch(server_->url("/status/" + std::to_string(code)));
    EXPECT_FALSE(reply.succeeded) << code;
    EXPECT_EQ(reply.status, code);
    EXPECT_EQ(reply.transportCode, 0);
    EXPECT_EQ(reply.body, "status " + std::to_string(code));
    EXPECT_NE(reply.error.find(std::to_string(code)), std::string::npos) << reply.error;
  }
}

TEST_F(HttpTest, ManyConcurrentRequestsEachDeliveredOnceWithTheirTags) {
  constexpr int kCount = 24;
  std::map<std::string, int> deliveries;
  std::map<std::string, std::string> bodies;
  for (int i = 0; i < kCount; ++i) {
    std::string name = "file" + std::to_string(i) + ".txt";
    server_->putFile(name, "body " + std::to_string(i));
    auto* request = HttpRequest::create();  // autoreleased; the client retains it
    request->setUrl(server_->url(i % 3 == 0 ? "/slow?delay=0.1" : "/files/" + name));
    request->setTag(name);
    request->setCallback([&](HttpClient*, HttpResponse* r) {
      ++deliveries[r->getRequest()->getTag()];
      bodies[r->getRequest()->getTag()] = r->getBody();
    });
    HttpClient::getInstance()->send(request);
  }
  ASSERT_TRUE(fwtest::pumpUntil([&] { return HttpClient::getInstance()->pendingCount() == 0; }));
  // With the worker idle, anything it still posted (a second delivery) is in the queue.
  HttpClient::getInstance()->waitUntilIdle();
  fw::MainThreadQueue::getInstance()->drain();
  ASSERT_EQ(deliveries.size(), static_cast<size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    std::string name = "file" + std::to_string(i) + ".txt";
    EXPECT_EQ(deliveries[name], 1) << name;
    EXPECT_EQ(bodies[name], i % 3 == 0 ? "slow" : "body " + std::to_string(i)) << name;
  }
}

TEST_F(HttpTest, CertificateFromAnotherCaFails) {
  fw::Config::getInstance()->set("http.ca_file", server_->otherCaFile());
  Reply reply = fetch(server_->url("/files/good.zip"));
  EXPECT_FALSE(reply.succeeded);
  EXPECT_EQ(reply.transportCode, 60) << reply.error;
  EXPECT_TRUE(reply.body.empty());
}

TEST_F(HttpTest, SystemCaBundleDoesNotTrustTheTestServer) {
  fw::Config::getInstance()->set("http.ca_file", "");
  Reply reply = fetch(server_->url("/files/good.zip"));
  EXPECT_FALSE(reply.succeeded);
  EXPECT_EQ(reply.transportCode, 60) << reply.error;
}

TEST_F(HttpTest, HostNameNotInCertificateFails) {
  // The certificate names 127.0.0.1 only.
  Reply reply = fetch("https://localhost:" + std::to_string(server_->port()) + "/files/good.zip");
  EXPECT_FALSE(reply.succeeded);
  EXPECT_NE(reply.transportCode, 0) << reply.error;
  EXPECT_TRUE(reply.body.empty());
}

TEST_F(HttpTest, ClosedPortFailsWithinTheConnectTimeout) {
  auto start = std::chrono::steady_clock::now();
  Reply reply = fetch("https://127.0.0.1:" + std::to_string(fwtest::closedPort()) + "/", 2.0);
  EXPECT_LT(secondsSince(start), 2.0 + 3.0);
  EXPECT_FALSE(reply.succeeded);
  EXPECT_EQ(reply.status, 0);
  EXPECT_EQ(reply.transportCode, 7) << reply.error;
  EXPECT_FALSE(reply.error.empty());
}

TEST_F(HttpTest, SilentServerHitsTheConnectTimeout) {
  fwtest::SilentListener silent;
  auto start = std::chrono::steady_clock::now();
  Reply reply = fetch("https://127.0.0.1:" + std::to_string(silent.port()) + "/", 1.0, 30);
  double elapsed = secondsSince(start);
  EXPECT_GE(elapsed, 0.9);
  EXPECT_LT(elapsed, 1.0 + 3.0);
  EXPECT_EQ(reply.transportCode, 28) << reply.error;
}

TEST_F(HttpTest, SlowReplyHitsTheTotalTimeout) {
  auto start = std::chrono::steady_clock::now();
  Reply reply = fetch(server_->url("/slow?delay=8"), 5, 1.0);
  EXPECT_LT(secondsSince(start), 1.0 + 3.0);
  EXPECT_FALSE(reply.succeeded);
  EXPECT_EQ(reply.transportCode, 28) << reply.error;
}

TEST_F(HttpTest, OversizedReplyIsCutAtTheCap) {
  struct Case {
    const char* path;
    size_t cap;
  } cases[] = {
      {"/big?bytes=300000&chunked=1", 10000},  // no length announced: only the write side can stop it
      {"/big?bytes=300000", 10000},
      {"/big?bytes=10001", 10000},
  };
  for (const auto& c : cases) {
    auto* request = new HttpRequest();
    request->setUrl(server_->url(c.path));
    request->setMaxBodyBytes(c.cap);
    Reply reply;
    send(request, reply);
    request->release();
    ASSERT_TRUE(fwtest::pumpUntil([&] { return reply.delivered; })) << c.path;
    EXPECT_FALSE(reply.succeeded) << c.path;
    EXPECT_TRUE(reply.truncated) << c.path;
    EXPECT_EQ(reply.body.size(), c.cap) << c.path;
    EXPECT_EQ(reply.transportCode, 23) << c.path;
    EXPECT_NE(reply.error.find(std::to_string(c.cap)), std::string::npos) << reply.error;
  }
}

TEST_F(HttpTest, ReplyExactlyAtTheCapSucceeds) {
  auto* request = new HttpRequest();
  request->setUrl(server_->url("/big?bytes=10000&chunked=1"));
  request->setMaxBodyBytes(10000);
  Reply reply;
  send(request, reply);
  request->release();
  ASSERT_TRUE(fwtest::pumpUntil([&] { return reply.delivered; }));
  EXPECT_TRUE(reply.succeeded) << reply.error;
  EXPECT_FALSE(reply.truncated);
  EXPECT_EQ(reply.body, std::string(10000, 'x'));
}

TEST_F(HttpTest, NonWebSchemesAreRefused) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    Reply reply = fetch(url);
    EXPECT_FALSE(reply.succeeded) << url;
    EXPECT_NE(reply.transportCode, 0) << url;
    EXPECT_TRUE(reply.body.empty()) << url;
  }
}

TEST_F(HttpTest, RedirectsStayOnHttpsAndEndAfterAFew) {
  server_->putFile("redirect-target.txt", "arrived");
  const std::string target = "/files/redirect-target.txt";
  const std::string plain = "http://127.0.0.1:" + std::to_string(server_->port()) + target;
  // The same server under another host name, which its certificate does not name.
  const std::string otherHost = "https://localhost:" + std::to_string(server_->port()) + target;
  // libcurl's codes: 1 a scheme refused, 47 too many redirects, 60 a certificate not for the host.
  struct Case {
    std::string path;
    int transportCode;
  } cases[] = {
      {"/redirect?to=" + server_->url(target), 0},
      {"/redirect?to=/redirect?to=/redirect?to=" + target, 0},  // three hops are allowed
      {"/redirect?to=" + plain, 1},                             // down to plain http
      {"/redirect?to=file:///etc/passwd", 1},
      {"/redirect?to=" + otherHost, 60},  // another host is verified as that host
      {"/redirect?to=/redirect?to=/redirect?to=/redirect?to=" + target, 47},
  };
  for (const auto& c : cases) {
    Reply reply = fetch(server_->url(c.path));
    EXPECT_EQ(reply.transportCode, c.transportCode) << c.path << " " << reply.error;
    EXPECT_EQ(reply.succeeded, c.transportCode == 0) << c.path;
    EXPECT_EQ(reply.body == "arrived", c.transportCode == 0) << c.path;
  }
}

TEST_F(HttpTest, CompressedReplyIsCappedAfterDecoding) {
  auto* request = new HttpRequest();
  request->setUrl(server_->url("/gzip?bytes=50000000"));  // 50 MB of zeros in about 50 KB
  request->setMaxBodyBytes(10000);
  Reply reply;
  send(request, reply);
  request->release();
  ASSERT_TRUE(fwtest::pumpUntil([&] { return reply.delivered; }));
  EXPECT_FALSE(reply.succeeded);
  EXPECT_TRUE(reply.truncated);
  EXPECT_EQ(reply.body.size(), 10000u);
}

TEST_F(HttpTest, CallbackClearedBeforeTheReplyIsNeverCalled) {
  // The owner of the callback goes away while its request is in flight.
  auto* request = new HttpRequest();
  request->setUrl(server_->url("/slow?delay=0.3"));
  bool called = false;
  request->setCallback([&called](HttpClient*, HttpResponse*) { called = true; });
  int pendingBefore = HttpClient::getInstance()->pendingCount();
  HttpClient::getInstance()->send(request);
  request->setCallback(nullptr);
  request->release();
  ASSERT_TRUE(fwtest::pumpUntil([&] { return HttpClient::getInstance()->pendingCount() == pendingBefore; }));
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, CallbackMayReplaceItselfWhileRunning) {
  // A retry hands the request a new callback from inside the old one; the old one's captures
  // must stay alive until it returns.
  auto* request = new HttpRequest();
  request->setUrl(server_->url("/status/200"));
  std::string seen;
  auto capture = std::make_shared<std::string>("first callback");
  request->setCallback([capture, &seen](HttpClient*, HttpResponse* response) {
    response->getRequest()->setCallback(nullptr);
    seen = *capture;
  });
  HttpClient::getInstance()->send(request);
  capture.reset();
  request->release();
  ASSERT_TRUE(fwtest::pumpUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, "first callback");
}

}  // namespace
