// The JSON writer: escaping, number spelling, insertion order of keys.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/json.h"

namespace fw {
namespace {

TEST(Json, EscapesQuotesBackslashesAndControlCharactersAndKeepsUtf8) {
  EXPECT_EQ(jsonQuote("a\"b\\c\n\t\x01"), "\"a\\\"b\\\\c\\n\\t\\u0001\"");
  EXPECT_EQ(jsonQuote("확인 はい"), "\"확인 はい\"");
}

TEST(Json, NumbersAreIntegersWhenWholeAndNeverNanOrInfinity) {
  EXPECT_EQ(jsonNumber(360), "360");
  EXPECT_EQ(jsonNumber(-0.0), "0");
  EXPECT_EQ(jsonNumber(0.5), "0.5");
  EXPECT_EQ(jsonNumber(1.2f), "1.2");
  EXPECT_EQ(jsonNumber(-421.25), "-421.25");
  EXPECT_EQ(jsonNumber(-0.00001), "0");
  EXPECT_EQ(jsonNumber(NAN), "null");
  EXPECT_EQ(jsonNumber(INFINITY), "null");
}

TEST(Json, ObjectsKeepInsertionOrderAndReplaceRepeatedKeys) {
  JsonValue v = JsonValue::object();
  v.set("type", "Node").set("tag", -1).set("pos", JsonValue::array().push(1).push(2.5));
  v.set("tag", 7);
  v.set("children", JsonValue::array());
  EXPECT_EQ(v.dump(), R"({"type":"Node","tag":7,"pos":[1,2.5],"children":[]})");
  EXPECT_EQ(v.dump(2),
            "{\n  \"type\": \"Node\",\n  \"tag\": 7,\n  \"pos\": [\n    1,\n    2.5\n  ],\n"
            "  \"children\": []\n}");
  ASSERT_NE(v.find("pos"), nullptr);
  EXPECT_EQ(v.find("missing"), nullptr);
}

}  // namespace
}  // namespace fw
