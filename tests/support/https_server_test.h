// A test suite sharing one local HTTPS server (fixtures/https_server.py): the server starts once
// for the suite, and every test begins with a fresh configuration that trusts the server's CA.
#pragma once

#include <gtest/gtest.h>

#include "framework/runtime/config.h"
#include "support/platform_test_support.h"

namespace fwtest {

class HttpsServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new HttpsTestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // A subclass that adds to this checks HasFatalFailure() before going on.
  void SetUp() override {
    ASSERT_TRUE(server_->ok()) << server_->error();
    fw::Config::getInstance()->reset();
    fw::Config::getInstance()->set("http.ca_file", server_->caFile());
  }

  static inline HttpsTestServer* server_ = nullptr;
};

}  // namespace fwtest
