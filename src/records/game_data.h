// The player's progress: one record per stage of the catalogue and the resumable current play,
// mirrored into the store; scoring, submitting and achievements of a finished play; the clear
// queries of the world and stage screens; and what screens park here (the running play screen,
// the open settings box, the kind of screen last left).
#pragma once

#include "records/game_links.h"
#include "records/records_types.h"
#include "records/stage_records.h"

class QuiltData;
class QuiltStage;

class GameData {
 public:
  // Created on first use over the catalogue of CToolManager, then init.
  static GameData* getInstance();
  // Progress over the given catalogue; a second object stands for a restart.
  explicit GameData(QuiltData* catalogue);

  // loadDataFile, then loadCurrentPlayUserData.
  void init();

  // --- Stored progress
  // Reads every stage record the catalogue has (worlds "wm", big worlds "bm") and sets the total
  // play count and the stage clear count from them (reset first, so a second load does not
  // count the records again).
  void loadDataFile();
  // Read or write one record's twelve fields (prefix "wm", "bm" or "cwm"); saving flushes.
  void loadStage(_s_quiltStageUser* record, const char* prefix, int world, int stage);
  void saveStage(const _s_quiltStageUser* record, const char* prefix, int world, int stage);
  // Saves the selected stage's record; nothing when no stage is selected.
  void saveDataFileForSelectedStage();

  // The selected stage's record and its slots (outputs untouched when none), or none.
  _s_quiltStageUser* getSelectedStageUserData(int* worldIndex = nullptr, int* stageIndex = nullptr);
  // The record of a stage slot of the selected world or big world, or none.
  _s_quiltStageUser* getStageUserData(int stageIndex);
  // Every stage record, addressed by slot.
  StageRecords* getUserData() { return &records_; }
  // The selected stage of the selected big world (select type 2) or world, or none.
  QuiltStage* getSelectedStage();

  // --- The current play
  _s_quiltPlayDataUser* getCurrentPlayUserData() { return &play_; }
  // Writes the play record for the selected stage and flushes; nothing when none is selected.
  void saveCurrentPlayUserData();
  // Zeroes and saves the play record, then counts a play of the selected stage.
  void clearCurrentPlayUserData();
  // Reads the play record back (done once by init).
  void loadCurrentPlayUserData();

  // --- Scoring (a cleared play)
  // Score and rank into the play record; pays the gold unless tutorial. Returns the gold.
  int calcResult(bool tutorial);
  // Cells of the play marked wrong.
  int getWrongCount() const;
  // Folds the play into the selected stage's record, reports, unlocks and closes the play.
  // True when the best score, time or rank improved.
  bool submitCurrentPlayUserData();
  // Adds 10 per table colour in the painted picture to the selected stage's score, saves the
  // record and reports it. True when that made a new best score.
  bool calcColorScore();
  void processAchievements(_s_quiltStageUser* record);
  void unlockScoreAchievements(int score);
  void unlockAchievements(_e_gameCenterAchievementType type);

  // --- Clear queries
  int worldClearCount(int worldSlot);
  int bigClearCount(int bigWorldSlot);
  bool isBigClearForOrder(int order);
  bool isWorldStageClearForOrder(int order);
  bool isBigStageClear(int stageSlot);
  int getStageClearCount() const { return stageClearCount_; }
  int getTotalPlayCount() const { return totalPlayCount_; }
  void addPlayCount();

  // --- Parked by screens; only stored here
  void setGameScene(PlayScreenLink* scene) { gameScene_ = scene; }
  PlayScreenLink* getGameScene() const { return gameScene_; }
  void setPrevSceneType(_e_sceneType type) { prevSceneType_ = type; }
  _e_sceneType getPrevSceneType() const { return prevSceneType_; }
  void setSettingBox(SettingBoxLink* box) { settingBox_ = box; }
  SettingBoxLink* getSettingBox() const { return settingBox_; }

 private:
  int selectedStageSide();
  int clearedStagesOf(int stageCount, _s_quiltStageUser* (StageRecords::*recordOf)(int, int), int slot);

  QuiltData* catalogue_;
  StageRecords records_;
  _s_quiltPlayDataUser play_;
  int totalPlayCount_ = 0;
  int stageClearCount_ = 0;
  PlayScreenLink* gameScene_ = nullptr;
  SettingBoxLink* settingBox_ = nullptr;
  _e_sceneType prevSceneType_ = SCENE_TYPE_NONE;
};
