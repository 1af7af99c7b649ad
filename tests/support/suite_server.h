// One test server for a whole test suite: started before the suite's first test and stopped
// after its last, so the tests pay for its start once. A fixture derives from
// SuiteServer<Server, ItsBase> and reaches the server through `server_`.
#pragma once

#include <gtest/gtest.h>

namespace fwtest {

template <class Server, class Base = ::testing::Test>
class SuiteServer : public Base {
 protected:
  static void SetUpTestSuite() { server_ = new Server(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  static inline Server* server_ = nullptr;
};

}  // namespace fwtest
