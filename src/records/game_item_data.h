// The fixed item catalogue of the shop: time items, random items and colour sets, with their
// icons, prices and descriptions in the game language.
#pragma once

#include <string>
#include <vector>

#include "records/records_types.h"

struct _s_gameItemData {
  int id;  // the value kept in item slots
  _e_gameItemType type;
  std::string image;  // icon file name
  std::string description;
  int amount;  // minutes, squares, or colour set (0 = all twelve, 1 to 4 = one set)
  int price;   // gold
};

class GameItemData {
 public:
  // The process-wide catalogue; its descriptions are in the language it was last handed (the
  // settings hand it the game language), English until then.
  static GameItemData* getInstance();
  explicit GameItemData(_e_gameLanguageType language);
  // Rewrites every description in that language; a value outside 0 to 2 means English.
  void setLanguage(_e_gameLanguageType language);

  // The entry at a position (0 first), or none.
  const _s_gameItemData* getGameItem(int position) const;
  // The first entry with that id, or none.
  const _s_gameItemData* getGameItemForId(int id) const;
  int getGameItemCount() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<_s_gameItemData> items_;
};
