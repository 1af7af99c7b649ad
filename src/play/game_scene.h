// GameScene: the play screen. One puzzle as a square grid with the clue numbers of every row and
// column, a miniature of the filled cells, the marks of the play, the 30-minute clock and the end
// of the play (clear or time-out) with its result popup.
//
// The class is split over several files by concern:
//   game_scene.cpp            construction, init, enter/exit, the scene factory
//   game_scene_board.cpp      board picture, grid lines, clue labels, marks, restore
//   game_scene_marking.cpp    mode buttons, touches, stroke feedback, processCellMark
//   game_scene_clock.cpp      GO, clock, penalties shown, clue greying, end of the play, the
//                             result popup and its hand-over
//   game_scene_menu.cpp       quit question, settings popup, leaving the screen
//   game_scene_pad.cpp        game pad mode (updateUI and the pad touches), carried out by the
//                             GamePadController child (game_pad_*.cpp), which also takes the
//                             desktop's keys, controllers and right-button strokes
//   game_scene_history.cpp    undo and redo of strokes
//   game_scene_counter.cpp    the stroke's length while it is drawn
//   game_scene_reveal.cpp     the picture shown alone after a clear
//   game_scene_items.cpp      item slots
//   game_scene_hint.cpp       the hint item's line and its marks
//   game_scene_color.cpp      colour painting after a clear
//   game_scene_tutorial.cpp   the guided tutorial play and the mascot
// The play's state and what the player holds live in plain types (play::PlayState and
// play::PlayInput, play/logic/play_state.h); the screen keeps the nodes and turns changes of that
// state into drawing. The pad controller sees the screen only through PadHost (play/pad_host.h).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/quilt_stage.h"
#include "framework/core/color.h"
#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/core/scene.h"
#include "framework/input/event.h"
#include "framework/input/event_listener.h"
#include "framework/input/touch.h"
#include "framework/render/draw_node.h"
#include "framework/render/label.h"
#include "framework/render/label_atlas.h"
#include "framework/render/sprite.h"
#include "play/color_draw_box.h"
#include "play/item_paint/paint_strokes.h"
#include "play/item_paint/random_fill.h"
#include "play/logic/board_geometry.h"
#include "play/logic/clue_layout.h"
#include "play/logic/hint.h"
#include "play/logic/play_history.h"
#include "play/logic/play_state.h"
#include "play/logic/tutorial_steps.h"
#include "play/pad_host.h"
#include "records/game_links.h"
#include "records/records_types.h"
#include "screens/common_ui_scene.h"
#include "ui/qz_menu_item_layer_zoom.h"
#include "ui/qz_menu_item_sprite_zoom.h"

class GamePadController;

class GameScene : public CommonUIScene, public PlayScreenLink, public PadHost {
 public:
  // Node tags and z-orders of the play screen.
  static constexpr int kMarkTagBase = 200;  // a mark on cell i carries 200 + i
  static constexpr int kQuitQuestionTag = 8999;
  static constexpr int kTutorialCoverTag = 9999;
  static constexpr int kResultCoverTag = 10;
  static constexpr int kRevealCoverTag = 11;
  static constexpr int kItemMenuTag = 1001;
  static constexpr int kItemIconTag = 100;
  static constexpr int kItemSlotTagBase = 20;
  static constexpr int kGridZOrder = 10;
  static constexpr int kHighlightZOrder = 1200;
  static constexpr int kTimeEffectZOrder = 20000;
  static constexpr int kItemSlotCount = 4;
  static constexpr int kClueSlots = play::kClueSlotCount;
  static constexpr float kTitleClockGap = 14;
  // Names of the mark nodes by kind.
  static constexpr const char* kFillName = "fill";
  static constexpr const char* kCrossName = "cross";
  static constexpr const char* kWrongName = "wrong";

  // Where the play stands (play_state.h).
  using Phase = play::Phase;

  // A new scene holding a new play screen for the selected stage.
  static fw::Scene* scene();
  static GameScene* create();

  GameScene();
  ~GameScene() override;

  // ---- Construction and board (game_scene.cpp, game_scene_board.cpp)
  bool init() override;
  void makeGameBase();
  fw::LabelAtlas* makeNumberInfo(_e_cellType size, bool satisfied, const char* text, int* itemWidth,
                                 int* itemHeight);
  void setNumberInfo(fw::LabelAtlas* label, bool satisfied);
  void addMark(int index, _e_cellStatus status, int tag, bool save);
  bool getTutorial() const { return _tutorial; }

  // ---- Marking by touch (game_scene_marking.cpp)
  bool initUI(fw::Ref* target) override;
  void menuCallbackDrawMode(fw::Ref* sender);
  void menuCallbackEraseMode(fw::Ref* sender);
  void onTouchesBegan(const std::vector<fw::Touch*>& touches, fw::Event* event);
  void onTouchesMoved(const std::vector<fw::Touch*>& touches, fw::Event* event);
  void onTouchesEnded(const std::vector<fw::Touch*>& touches, fw::Event* event);
  void onTouchesCancelled(const std::vector<fw::Touch*>& touches, fw::Event* event);
  // The trailing parameters are not used.
  void showTouchMark(int index, int status = 0, int unused = 0, bool unusedFlag = false);
  // Applies the draw mode to every cell of the stroke in order; the caller empties the path.
  void processCellMark();

  // ---- The picture alone after a clear (game_scene_reveal.cpp)
  bool isRevealing() const { return _revealing; }
  fw::DrawNode* getGridLines() const { return _gridLines.get(); }
  // Ends the reveal now (a tap, the back key, its time up) and goes on to what follows a clear.
  void finishClearReveal();

  // ---- The stroke's length (game_scene_counter.cpp): the counter's label while it shows, else
  // none.
  fw::Label* getStrokeCounter() const;

  // ---- Undo and redo (game_scene_history.cpp)
  void menuCallbackUndo(fw::Ref* sender);
  void menuCallbackRedo(fw::Ref* sender);
  // One step back (or forward) through the play's strokes; false when there is none to take now.
  bool stepHistory(bool redo);
  const play::PlayHistory& getHistory() const { return _history; }
  QzMenuItemSpriteZoom* getUndoItem() const { return _historyUndoItem.get(); }
  QzMenuItemSpriteZoom* getRedoItem() const { return _historyRedoItem.get(); }

  // ---- Clock and completion (game_scene_clock.cpp)
  void gameStart();
  static void playGoEffect();
  void gameTimer(float dt) override;
  void checkComplete(int index);
  void addTimeEffect(const char* image, bool penalty);
  void calcGameResult(bool cleared);
  void showResult();
  void popupCallbackResult(fw::Ref* sender);
  // What follows a clear once it is recorded (game_scene_color.cpp): the colour question when the
  // player owns a colour set, else the result.
  virtual void onStageCleared();

  // ---- Quit question, settings, enter/exit (game_scene_menu.cpp)
  void menuCallbackGoBack(fw::Ref* sender) override;
  void popupCallbackQuestion(fw::Ref* sender);
  void menuCallbackShowSetting(fw::Ref* sender) override;
  void popupCallbackShowSetting(fw::Ref* sender) override;
  void onKeyReleased(fw::EventKeyboard::KeyCode keyCode, fw::Event* event) override;
  // Back once the play is over: one step on, as the button that goes on would be pressed.
  void endedPlayBackKey();
  void onEnter() override;
  void onExit() override;

  // ---- Game pad (game_scene_pad.cpp)
  void updateUI(bool pad) override;
  int touchedSelectedPadButtonIndex(fw::Touch* touch);
  void menuCallbackPadTop(float dt);
  void menuCallbackPadBottom(float dt);
  void menuCallbackPadLeft(float dt);
  void menuCallbackPadRight(float dt);
  void showTouchMark2(int index);
  // Hooks of the touch callbacks in pad mode.
  void padTouchesBegan(const std::vector<fw::Touch*>& touches);
  void padTouchesEnded(const std::vector<fw::Touch*>& touches);
  // Lets go of every held pad button (end of the play, tutorial messages).
  void resetPadHolds();

  // ---- Items (game_scene_items.cpp)
  void addItemSlot();
  void menuCallbackUseItem(fw::Ref* sender);
  void useRandomItem(float dt);

  // ---- Colour painting (game_scene_color.cpp)
  void popupCallbackQuestionColor(fw::Ref* sender);
  void addColorDrawBox();
  void loadCellColorMark();
  void menuCallbackSelectColor(fw::Ref* sender);
  void processCellColorMark();
  void setColorMark(fw::Node* node, int index, int colorTag);
  void menuCallbackFinishColor(fw::Ref* sender);

  // ---- Tutorial play and mascot (game_scene_tutorial.cpp)
  void setTutorial(bool tutorial);
  void showTutorialInfo();
  void processTutorial();
  void addTutorialItem();
  void menuCallbackOk(fw::Ref* sender);
  void addCatAnimation();
  void callbackChangeCatEye(fw::Node* eye, void* frame);
  // Hooks: a checkpoint after a correct fill (true stops the stroke); the step after the result
  // of a tutorial clear; the tutorial's own settings button and settings answer.
  bool checkTutorialCheckpoint(int filledBefore);
  void tutorialAfterResult();
  void tutorialShowSetting();
  void tutorialSettingAnswered(int tag);
  // Back while a tutorial message is up asks whether to quit the tutorial; true when handled.
  bool tutorialBackKey();
  void popupCallbackTutorialQuit(fw::Ref* sender);
  // Leaving the tutorial play: the stored current play becomes the current play again.
  void tutorialLeaving();
  int getTutorialStep() const { return _tutorialStep; }
  bool isTutorialInfoShowing() const { return _tutorialInfoShowing; }
  const play::TutorialSteps& getTutorialSteps() const { return _tutorialSteps; }
  fw::Node* getTutorialPanel() const { return _tutorialPanel.get(); }
  fw::Label* getTutorialLabel() const { return _tutorialLabel.get(); }
  QzMenuItemSpriteZoom* getTutorialOptionItem() const { return _tutorialOptionItem.get(); }
  QzMenuItemSpriteZoom* getTutorialItemSlot() const { return _tutorialItemSlot.get(); }
  QzMenuItemSpriteZoom* getTutorialOkItem() const { return _tutorialOkItem.get(); }
  fw::Sprite* getCatEye() const { return _catEye.get(); }

  // ---- State queries (tests, the result popup, the other concerns)
  Phase getPhase() const { return _state.phase; }
  int getRemainingSeconds() const { return _state.remainingSeconds; }
  int getFilledCount() const { return _state.filledCount; }
  bool isCleared() const { return _state.cleared; }
  bool isNewBest() const { return _state.newBest; }
  bool getDrawMode() const { return _state.drawMode; }
  QuiltStage* getStage() const { return _stage; }
  fw::Sprite* getBoard() const { return _board.get(); }
  fw::DrawNode* getThumbnail() const { return _thumbnail.get(); }
  fw::LabelAtlas* getClueLabel(int slot) const;
  const std::vector<int>& getTouchPath() const { return _input.touchPath; }
  int getDragAxis() const { return _input.dragAxis; }
  int getSelectedCellIndex() const { return _input.selectedCellIndex; }
  const _s_quiltPlayDataUser& getResultPlayData() const { return _resultPlayData; }
  QzMenuItemSpriteZoom* getDrawModeItem() const { return _drawModeItem.get(); }
  QzMenuItemSpriteZoom* getEraseModeItem() const { return _eraseModeItem.get(); }
  QzMenuItemSpriteZoom* getItemSlot(int slot) const;
  bool isRandomItemRunning() const { return _randomRun.isRunning(); }
  // A hint is shown and its marks wait (game_scene_hint.cpp).
  bool isHintRunning() const { return _hintRunning; }
  const play::Hint& getHint() const { return _hint; }
  bool isColorMode() const { return _state.colorMode; }
  ColorDrawBox* getColorDrawBox() const { return _colorDrawBox.get(); }

  const char* typeName() const override { return "GameScene"; }

 protected:
  void popupClosedByBackKey(PopupBox* popup) override;

 private:
  // ---- What the game pad controller sees (PadHost, game_scene_pad.cpp)
  fw::Node* padScreen() override { return this; }
  fw::Node* padBoard() override { return _board.get(); }
  fw::Vec2 padScreenCenter() const override { return getCenterPosition(); }
  play::PlayState& padState() override { return _state; }
  play::PlayInput& padInput() override { return _input; }
  const play::BoardGeometry& padGeometry() const override { return _geometry; }
  PadNodes& padNodes() override { return _padNodes; }
  bool padBoardListening() const override;
  bool padIsTutorial() const override { return _tutorial; }
  void padApplyPath() override;
  void padCancelFingerStroke() override;
  void padModeChanged() override { setModeButtonImages(); }
  void padPlaceLayout(bool pad) override;
  void padShowCellLines(int index) override;
  void padHideCellLines() override;
  void padFeedTouch(TouchPhase phase, fw::Touch* touch) override;
  void padToggleSettings() override;
  void padStepHistory(bool redo) override;
  void padShowStrokeLength(int cells) override;
  // The screen's controller, made and added on first use.
  GamePadController* padController();

  // game_scene.cpp
  void registerTouchListener();
  // Long stage names are narrowed so they end before the clock.
  void fitTitleBesideClock();
  void setListenersEnabled(bool enabled);
  bool readSelectedStage();
  void showMissingStage();
  void popupCallbackMissingStage(fw::Ref* sender);
  void goBackToSelection(bool tutorialHome);
  // game_scene_board.cpp
  void addGridLines();
  void addRowClues();
  void addColumnClues();
  void restorePlay();
  fw::Node* makeMarkNode(_e_cellStatus status);
  void drawThumbnailCell(int index);
  void recordMark(int index, _e_cellStatus status);
  // Saves the play record (never in the tutorial). While a stroke is applied the save waits for
  // its end, so the store holds whole strokes only.
  void savePlayRecord();
  void flushStrokeSave();
  // An image through the texture cache, looked up once per screen.
  fw::Texture* textureFor(const std::string& file);
  void refreshAllClues();
  // game_scene_marking.cpp
  void applyStrokeCells();
  void beginStroke(const fw::Vec2& boardPoint);
  void moveStroke(const fw::Vec2& boardPoint);
  void endStroke(bool apply);
  // The stroke's path applied as marks, or as colours while painting.
  void applyStrokePath();
  void hideStrokeFeedback();
  void removeCross(int index);
  void setModeButtonImages();
  void drawThumbnailFrame();
  // game_scene_hint.cpp
  play::Hint findPlayHint() const;
  void startHint(const play::Hint& hint);
  void showHintMarks();
  void clearHintMarks();
  void applyHint();
  // game_scene_reveal.cpp
  void startClearReveal();
  void forEachRevealFading(void (*action)(fw::Node*));
  // game_scene_counter.cpp
  void ensureStrokeCounter();
  // The badge centred at `at` (screen points) reading `cells`; hidden for none.
  void showStrokeCounter(int cells, const fw::Vec2& at);
  void showFingerStrokeCounter(const fw::Vec2& finger);
  void hideStrokeCounter();
  // game_scene_history.cpp
  void addHistoryButtons();
  void placeHistoryButtons(bool pad);
  void refreshHistoryButtons();
  bool historyStepAllowed() const;
  // A cell set to a status as undo and redo do: the record and the mark, nothing saved.
  void showCellStatus(int cell, int status);
  void redrawThumbnail();
  // The stroke just applied becomes one step of the history.
  void recordStrokeStep();
  void loadHistory();
  void saveHistory();
  // game_scene_clock.cpp
  void startGoEffect();
  void showRemainingTime();
  void saveElapsedTime();
  void applyPenalty(int minutes);
  void applyClueStates(const play::LineClues& clues, bool row, int line);
  void checkAlreadySolved();
  // game_scene_menu.cpp
  void resumeAfterPause();
  // game_scene_tutorial.cpp
  void buildTutorialNodes();
  void placeTutorialItemSlot();
  void syncTutorialFields();
  void beginTutorialMessage();
  void applyTutorialAction(play::TutorialAction action);
  void openTutorialSettings();
  void closeTutorialMessage();
  void resumeTutorialMessage();
  void setTutorialInputsEnabled(bool enabled);
  // game_scene_items.cpp
  void showItemIcon(int slot);
  void setItemMenuEnabled(bool enabled);
  void useTimeItem(int minutes);
  void addItemMinutes(int minutes);
  void useTutorialItem(fw::Node* button);
  // Stops input, the frame's buttons, the clock and the item slots while an item works the board.
  void holdPlayForItem();
  void startRandomItem(int cells);
  void endRandomItem(bool resumePlay);
  // game_scene_color.cpp
  void startPainting();
  void undoPaintStroke();
  void showCellColor(int cell, const fw::Color3B& color);

  // ---- The play's state and what the player holds (play_state.h)
  play::PlayState _state;
  play::PlayInput _input;

  // ---- The hint being shown, and its nodes on the board
  play::Hint _hint;
  bool _hintRunning = false;
  std::vector<fw::RefPtr<fw::Node>> _hintNodes;

  // ---- The reveal after a clear and the grid lines it fades
  bool _revealing = false;
  fw::RefPtr<fw::DrawNode> _gridLines;

  // ---- The stroke's length badge and its number
  fw::RefPtr<fw::Sprite> _strokeCounter;
  fw::RefPtr<fw::Label> _strokeCounterLabel;

  // ---- Undo and redo: the steps, the changes of the stroke being applied, the buttons
  play::PlayHistory _history;
  play::HistoryStep _strokeStep;
  fw::RefPtr<QzMenuItemSpriteZoom> _historyUndoItem;
  fw::RefPtr<QzMenuItemSpriteZoom> _historyRedoItem;

  // ---- Construction, board and marks
  fw::RefPtr<fw::EventListenerTouchAllAtOnce> _touchListener;
  bool _tutorial = false;
  QuiltStage* _stage = nullptr;
  fw::RefPtr<fw::Sprite> _board;
  fw::RefPtr<fw::DrawNode> _thumbnail;
  std::array<fw::RefPtr<fw::LabelAtlas>, kClueSlots> _clueLabels;
  fw::RefPtr<fw::LayerColor> _rowHighlight;
  fw::RefPtr<fw::LayerColor> _columnHighlight;
  fw::RefPtr<fw::LayerColor> _selectionBox;

  // ---- End of the play
  _s_quiltPlayDataUser _resultPlayData;

  // ---- Colour painting
  int _selectedColor = -1;
  // The painted cells with the colours they had and the size of each stroke, for undo.
  std::unique_ptr<play::PaintStrokes> _paintStrokes;
  fw::RefPtr<QzMenuItemLayerZoom> _undoItem;
  fw::RefPtr<fw::Sprite> _colorSelectMarker;
  fw::RefPtr<ColorDrawBox> _colorDrawBox;
  int _paintColorSet = -1;
  bool _paintFinished = false;  // "Finish!" was pressed: the bonus is in, the box is off

  // ---- Items
  std::array<fw::RefPtr<QzMenuItemSpriteZoom>, kItemSlotCount> _itemSlots;
  int _randomItemRemaining = 0;
  play::RandomItemRun _randomRun;

  // ---- Game pad
  PadNodes _padNodes;
  fw::RefPtr<QzMenuItemSpriteZoom> _drawModeItem;
  fw::RefPtr<QzMenuItemSpriteZoom> _eraseModeItem;
  // The GamePadController child that runs the pad and the desktop controls.
  fw::RefPtr<fw::Node> _padController;

  // ---- Mascot and tutorial
  fw::RefPtr<fw::Sprite> _catBody;
  fw::RefPtr<fw::Sprite> _catEye;
  bool _tutorialInfoShowing = false;
  int _tutorialPhase = 0;
  int _tutorialStep = 0;
  fw::RefPtr<fw::Node> _tutorialPanel;
  fw::RefPtr<fw::Label> _tutorialLabel;
  fw::RefPtr<QzMenuItemSpriteZoom> _tutorialOptionItem;
  fw::RefPtr<QzMenuItemSpriteZoom> _tutorialItemSlot;
  fw::RefPtr<QzMenuItemSpriteZoom> _tutorialOkItem;
  // Beyond the table: the menu of the three tutorial buttons and the order of the messages.
  fw::RefPtr<fw::Menu> _tutorialMenu;
  play::TutorialSteps _tutorialSteps;

  // ---- Beyond the table: the play's phase and the back key (the frame's key listener is its
  // own; the play screen gates the key here).
  bool _backKeyEnabled = false;
  bool _applyingStroke = false;
  bool _strokeSavePending = false;
  // The restore puts every mark back first and greys the clues once afterwards.
  bool _restoring = false;
  // What each clue label shows (0 normal, as built; 1 satisfied), so unchanged clues keep their
  // texture.
  std::array<signed char, kClueSlots> _clueShown{};
  // The mark node of each cell as this screen placed it (the board owns them; a node someone
  // else removed has no parent any more).
  std::array<fw::RefPtr<fw::Node>, records::kPlayCells> _markNodes;
  std::map<std::string, fw::RefPtr<fw::Texture>> _textures;
  play::BoardGeometry _geometry;
};
