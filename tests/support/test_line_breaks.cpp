// Shown texts compared with the texts as written, their put-in line breaks aside.
#include <gtest/gtest.h>

#include "support/line_breaks.h"

namespace {

TEST(AsWritten, TakesOutOnlyTheBreaksPutIn) {
  struct Case {
    const char* shown;
    const char* written;
    const char* expected;
  };
  const Case cases[] = {
      {"Add a time\nof 3 minutes", "Add a time of 3 minutes", "Add a time of 3 minutes"},
      {"ステージを終了\nしますか？", "ステージを終了しますか？", "ステージを終了しますか？"},
      {"Welcome!\nShall we\nplay?", "Welcome!\nShall we play?",
       "Welcome!\nShall we play?"},              // its own break kept
      {"Add a\ntime", "Add time", "Add atime"},  // a word that was never written shows
      {"Add time", "Add a time", "Add time"},    // a lost word shows
  };
  for (const Case& c : cases) EXPECT_EQ(fwtest::asWritten(c.shown, c.written), c.expected) << c.shown;
}

}  // namespace
