// A test suite sharing one local HTTPS server (fixtures/https_server.py): the server starts once
// for the suite, and every test begins with a fresh configuration that trusts the server's CA.
#pragma once

#include <gtest/gtest.h>

#include "framework/runtime/config.h"
#include "support/platform_test_support.h"
#include "support/suite_server.h"

namespace fwtest {

class HttpsServerTest : public SuiteServer<HttpsTestServer> {
 protected:
  // A subclass that adds to this checks HasFatalFailure() before going on.
  void SetUp() override {
    ASSERT_TRUE(server_->ok()) << server_->error();
    fw::Config::getInstance()->reset();
    fw::Config::getInstance()->set("http.ca_file", server_->caFile());
  }
};

}  // namespace fwtest
