// The item catalogue.
#include "records/game_item_data.h"

#include <cstdio>

namespace {

// Description texts by language (English, Korean, Japanese).
struct Texts {
  const char* text[3];
};

const Texts kTimeText = {{"Add a time of %d minutes", "시간 %d분 추가", "時間%d分を追加"}};
const Texts kRandomText = {{"Complete %d random squares", "랜덤으로 %d칸 완성", "ランダムに%dブロック完成"}};
const Texts kColorSet2 = {{"3 color bundle (red, orange, yellow)", "색넣기 3색 세트 (빨강, 주황, 노랑)",
                           "色付け3色セット（赤, オレンジ, 黄色）"}};
const Texts kColorSet3 = {{"3 color bundle (light green, green, light blue)",
                           "색넣기 3색 세트 (연두, 초록, 하늘)", "色付け3色セット（黄緑色, 緑色, 水色）"}};
const Texts kColorSet4 = {{"3 color bundle (blue, purple, violet)", "색넣기 3색 세트 (파랑, 보라, 자주)",
                           "色付け3色セット（青, 紫, 赤紫）"}};
const Texts kColorSet1 = {{"3 color bundle (gray, brown, ivory)", "색넣기 3색 세트 (회색, 갈색, 살색)",
                           "色付け3色セット（グレー, ブラウン, 肌色）"}};
const Texts kColorAll = {{"12 color bundle", "색넣기 모든 12색 세트", "色付け全12色セット"}};
const Texts kHintText = {
    {"Hint: one line solved by logic", "힌트: 논리로 한 줄 풀기", "ヒント：ロジックで1列を解く"}};

struct Entry {
  int id;
  _e_gameItemType type;
  const char* image;
  int amount;
  int price;
  const Texts* texts;
};

// In position order.
const Entry kEntries[] = {
    {0, GAME_ITEM_TYPE_TIME, "item_time_01.png", 3, 50, &kTimeText},
    {1, GAME_ITEM_TYPE_TIME, "item_time_02.png", 5, 100, &kTimeText},
    {3, GAME_ITEM_TYPE_RANDOM, "item_random_01.png", 5, 300, &kRandomText},
    {4, GAME_ITEM_TYPE_RANDOM, "item_random_02.png", 10, 700, &kRandomText},
    {8, GAME_ITEM_TYPE_COLOR, "item_3color_02.png", 2, 50, &kColorSet2},
    {9, GAME_ITEM_TYPE_COLOR, "item_3color_03.png", 3, 50, &kColorSet3},
    {10, GAME_ITEM_TYPE_COLOR, "item_3color_04.png", 4, 50, &kColorSet4},
    {2, GAME_ITEM_TYPE_TIME, "item_time_03.png", 10, 250, &kTimeText},
    {5, GAME_ITEM_TYPE_RANDOM, "item_random_03.png", 15, 1200, &kRandomText},
    {7, GAME_ITEM_TYPE_COLOR, "item_3color_01.png", 1, 50, &kColorSet1},
    {6, GAME_ITEM_TYPE_COLOR, "item_12color.png", 0, 250, &kColorAll},
    {11, GAME_ITEM_TYPE_HINT, "item_hint.png", 1, 200, &kHintText},
};

// Time and random items fill their format text with the amount; the others use the text as is.
std::string describe(const Entry& e, _e_gameLanguageType language) {
  const char* text = e.texts->text[language];
  if (e.type != GAME_ITEM_TYPE_TIME && e.type != GAME_ITEM_TYPE_RANDOM) return text;
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, text, e.amount);
  return buffer;
}

}  // namespace

GameItemData* GameItemData::getInstance() {
  static GameItemData* instance = new GameItemData(GAME_LANGUAGE_TYPE_ENGLISH);
  return instance;
}

GameItemData::GameItemData(_e_gameLanguageType language) {
  for (const Entry& e : kEntries) items_.push_back({e.id, e.type, e.image, "", e.amount, e.price});
  setLanguage(language);
}

void GameItemData::setLanguage(_e_gameLanguageType language) {
  if (language < GAME_LANGUAGE_TYPE_ENGLISH || language > GAME_LANGUAGE_TYPE_JAPANESE) {
    language = GAME_LANGUAGE_TYPE_ENGLISH;
  }
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i].description = describe(kEntries[i], language);
}

const _s_gameItemData* GameItemData::getGameItem(int position) const {
  if (position < 0 || position >= getGameItemCount()) return nullptr;
  return &items_[position];
}

const _s_gameItemData* GameItemData::getGameItemForId(int id) const {
  for (const _s_gameItemData& item : items_) {
    if (item.id == id) return &item;
  }
  return nullptr;
}
