// The item catalogue.
#include "records/game_item_data.h"

#include <cstdio>

#include "texts/item_texts.h"

namespace {

struct Entry {
  int id;
  _e_gameItemType type;
  const char* image;
  int amount;
  int price;
  const texts::LocalText* text;
};

// In position order.
const Entry kEntries[] = {
    {0, GAME_ITEM_TYPE_TIME, "item_time_01.png", 3, 50, &records::kTimeItemText},
    {1, GAME_ITEM_TYPE_TIME, "item_time_02.png", 5, 100, &records::kTimeItemText},
    {3, GAME_ITEM_TYPE_RANDOM, "item_random_01.png", 5, 300, &records::kRandomItemText},
    {4, GAME_ITEM_TYPE_RANDOM, "item_random_02.png", 10, 700, &records::kRandomItemText},
    {8, GAME_ITEM_TYPE_COLOR, "item_3color_02.png", 2, 50, &records::kColorSet2Text},
    {9, GAME_ITEM_TYPE_COLOR, "item_3color_03.png", 3, 50, &records::kColorSet3Text},
    {10, GAME_ITEM_TYPE_COLOR, "item_3color_04.png", 4, 50, &records::kColorSet4Text},
    {2, GAME_ITEM_TYPE_TIME, "item_time_03.png", 10, 250, &records::kTimeItemText},
    {5, GAME_ITEM_TYPE_RANDOM, "item_random_03.png", 15, 1200, &records::kRandomItemText},
    {7, GAME_ITEM_TYPE_COLOR, "item_3color_01.png", 1, 50, &records::kColorSet1Text},
    {6, GAME_ITEM_TYPE_COLOR, "item_12color.png", 0, 250, &records::kColorAllText},
    {11, GAME_ITEM_TYPE_HINT, "item_hint.png", 1, 200, &records::kHintItemText},
};

// Time and random items fill their format text with the amount; the others use the text as is.
std::string describe(const Entry& e, _e_gameLanguageType language) {
  const char* text = texts::entryFor(*e.text, language);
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
