// The manifest table (see manifest.h). Coordinates in the notes are the game's: points, origin at
// the picture's bottom-left corner unless a note says "from the top".
#include "manifest.h"

#include <algorithm>

namespace assetgen {
namespace {

using K = AssetKind;

const std::vector<AssetEntry> kManifest = {
    // Play screen: the board and its clue digits.
    {"Puzzle/5_size.png", K::Png, 720, 843,
     "board of 5x5: grid x 128..720, y 0..592; row clues left of x 123; column clues from y 597 up; "
     "miniature frame around (14, 594) 112x112; bottom edge at screen y 437"},
    {"Puzzle/10_size.png", K::Png, 720, 843, "board of 10x10, same layout; 5x5 blocks tinted alternately"},
    {"Puzzle/15_size.png", K::Png, 720, 843, "board of 15x15, same layout"},
    {"Puzzle/20_size.png", K::Png, 720, 843, "board of 20x20, same layout"},
    {"number/number_5_size_a.png", K::Png, 260, 34, "digits '0'..'9' in a row, glyph 26x34, one-digit clue"},
    {"number/number_5_size_red.png", K::Png, 260, 34, "glyph 26x34, digits of two-digit clues"},
    {"number/number_5_size_b.png", K::Png, 260, 34, "glyph 26x34, satisfied clue (greyed)"},
    {"number/number_10_size_a.png", K::Png, 200, 26, "glyph 20x26"},
    {"number/number_10_size_red.png", K::Png, 200, 26, "glyph 20x26"},
    {"number/number_10_size_b.png", K::Png, 200, 26, "glyph 20x26"},
    {"number/number_15_size_a.png", K::Png, 150, 18, "glyph 15x18"},
    {"number/number_15_size_red.png", K::Png, 150, 18, "glyph 15x18"},
    {"number/number_15_size_b.png", K::Png, 150, 18, "glyph 15x18"},
    {"number/number_20_size_a.png", K::Png, 130, 16, "glyph 13x16"},
    {"number/number_20_size_red.png", K::Png, 130, 16, "glyph 13x16"},
    {"number/number_20_size_b.png", K::Png, 130, 16, "glyph 13x16"},
    {"ingame_X.png", K::Png, 105, 105, "cross mark for a 105-point cell (scaled by (c+t)/105, anchor (0,1))"},
    {"ingame_red_X.png", K::Png, 105, 105, "wrong-fill mark for a 105-point cell, same placement"},
    // Play screen: mode buttons, pad, cursor, effects.
    {"btn_C_a.png", K::Png, 150, 110, "fill-mode button, not selected"},
    {"btn_C_b.png", K::Png, 150, 110, "fill-mode button, selected / pad fill pressed"},
    {"btn_X_a.png", K::Png, 150, 110, "cross-mode button, not selected"},
    {"btn_X_b.png", K::Png, 150, 110, "cross-mode button, selected (tutorial shows it 110 wide)"},
    {"btn_undo.png", K::Png, 120, 84, "undo button of the play screen"},
    {"btn_redo.png", K::Png, 120, 84, "redo button of the play screen"},
    {"stroke_count.png", K::Png, 84, 56, "badge of the stroke's length, its number drawn centred on it"},
    {"pad_a.png", K::Png, 308, 308, "direction pad; arms 110 wide centred, each arm 120 long from its edge"},
    {"pad_b_01.png", K::Png, 110, 120, "top arm highlight, anchor (0.5,1) at (154,308) of the pad"},
    {"pad_b_02.png", K::Png, 110, 120, "bottom arm highlight, anchor (0.5,0) at (154,0)"},
    {"pad_b_03.png", K::Png, 120, 110, "left arm highlight, anchor (0,0.5) at (0,154)"},
    {"pad_b_04.png", K::Png, 120, 110, "right arm highlight, anchor (1,0.5) at (308,154)"},
    {"pad_select.png", K::Png, 136, 136,
     "pad cursor: frame around a 118x118 hole at (8,8) from the top-left; the scale formula's k = 15..24 "
     "centres the hole on the cell within 1.5 points"},
    {"txt_GO.png", K::Png, 380, 190, "\"GO!\" shown at the screen centre"},
    {"time_-1min.png", K::Png, 150, 56, "penalty badge at (cx+193, 1247)"},
    {"time_-2min.png", K::Png, 150, 56, "penalty badge"},
    {"time_-3min.png", K::Png, 150, 56, "penalty badge"},
    {"time_-4min.png", K::Png, 150, 56, "penalty badge"},
    {"time_-5min.png", K::Png, 150, 56, "penalty badge"},
    {"time_+3min.png", K::Png, 150, 56, "bonus badge at (cx+193, 1172)"},
    {"time_+5min.png", K::Png, 150, 56, "bonus badge"},
    {"time_+10min.png", K::Png, 150, 56, "bonus badge"},
    {"cat_body.png", K::Png, 200, 190, "mascot; its eye area (120x44) is centred on the picture"},
    {"cat_eye_01.png", K::Png, 120, 44, "eyes open, placed at the body's centre"},
    {"cat_eye_02.png", K::Png, 120, 44, "eyes looking left (towards the board)"},
    {"cat_eye_03.png", K::Png, 120, 44, "eyes looking up-left (at the clues)"},
    {"cat_eye_04.png", K::Png, 120, 44, "eyes half closed (blink, frown)"},
    {"cat_eye_05.png", K::Png, 120, 44, "eyes closed (blink)"},
    {"cat_eye_06.png", K::Png, 120, 44, "happy closed eyes"},
    // Item slots and items.
    {"item_bg.png", K::Png, 88, 88, "item slot (98 apart in the item box)"},
    {"item_bg_select.png", K::Png, 100, 100, "frame over a picked slot, centred"},
    {"item_shop_bg.png", K::Png, 86, 86,
     "round plate behind an item icon (shop card (74,77), popup (115.5,199))"},
    {"item_time_01.png", K::Png, 72, 72, "item icon: +3 minutes"},
    {"item_time_02.png", K::Png, 72, 72, "item icon: +5 minutes"},
    {"item_time_03.png", K::Png, 72, 72, "item icon: +10 minutes"},
    {"item_random_01.png", K::Png, 72, 72, "item icon: 5 random cells"},
    {"item_hint.png", K::Png, 72, 72, "item icon: a hint (one line solved by logic)"},
    {"item_random_02.png", K::Png, 72, 72, "item icon: 10 random cells"},
    {"item_random_03.png", K::Png, 72, 72, "item icon: 15 random cells"},
    {"item_3color_01.png", K::Png, 72, 72, "item icon: colours 0-2"},
    {"item_3color_02.png", K::Png, 72, 72, "item icon: colours 3-5"},
    {"item_3color_03.png", K::Png, 72, 72, "item icon: colours 6-8"},
    {"item_3color_04.png", K::Png, 72, 72, "item icon: colours 9-11"},
    {"item_12color.png", K::Png, 72, 72, "item icon: all twelve colours"},
    {"item_add_gold_free.png", K::Png, 72, 72, "free-gold icon"},
    {"icon_eraser.png", K::Png, 60, 56, "eraser icon on a 97x73 white button"},
    {"icon_undo.png", K::Png, 60, 56, "undo icon on a 97x73 white button"},
    {"color_select.png", K::Png, 109, 85, "marker around a 97x73 palette button (6-point border)"},
    // Result popup.
    {"clear_bg.png", K::Png, 540, 690, "nine-slice result box, drawn at its only size 540x690"},
    {"clear_star_a.png", K::Png, 140, 134, "result star, empty"},
    {"clear_star_b.png", K::Png, 140, 134, "result star, earned"},
    {"clear_star_c.png", K::Png, 140, 134, "result star, half (rank 1)"},
    {"effect_a.png", K::Png, 440, 440, "rotating sparkle burst over the picture (scale 1.2)"},
    {"new_score.png", K::Png, 180, 60, "new-best ribbon at (300,215) of the result box"},
    {"btn_re_try.png", K::Png, 120, 120, "round retry button"},
    {"btn_next.png", K::Png, 120, 120, "round next button"},
    {"btn_leader.png", K::Png, 120, 120, "round leaderboard button"},
    {"btn_share_logo.png", K::Png, 48, 48, "share icon of an icon button, centred at (w/2-49, h/2)"},
    // Common frame.
    {"bg_01.jpg", K::Jpeg, 960, 1280, "background: world selection, tutorial (cropped to the window width)"},
    {"bg_02.jpg", K::Jpeg, 960, 1280, "background: stage selection, shop"},
    {"bg_03.jpg", K::Jpeg, 960, 1280, "background: home (darker band low down for the notice label)"},
    {"bg_04.jpg", K::Jpeg, 960, 1280, "background: play screen"},
    {"top_info_bg.png", K::Png, 720, 118, "nine-slice navigation bar, drawn at its only size 720x118"},
    {"top_info.png", K::Png, 400, 96,
     "title plate at the bar centre; room for a title with a second line or a clock 136 either side"},
    {"btn_back.png", K::Png, 92, 92, "back button, 59 from the bar's left end"},
    {"btn_option.png", K::Png, 92, 92, "settings button"},
    {"btn_google.png", K::Png, 92, 92, "game-services button (home)"},
    {"btn_bg.png", K::Png, 200, 84,
     "standard button for a 30-point caption; nine-slice to 300x84 (corners within the outer thirds)",
     Stretch::Horizontal},
    {"btn_shop_logo.png", K::Png, 48, 48, "bag icon of the SHOP/BUY/SELL icon buttons"},
    {"title_k_e.png", K::Png, 660, 420, "title picture, English and Korean (scaled 0.97..1.05)"},
    {"title_j.png", K::Png, 660, 420, "title picture, Japanese"},
    {"brightmoor_logo.jpg", K::Jpeg, 480, 360, "maker's logo on white, shown on a white layer"},
    // World and stage selection.
    {"btn_world_a.png", K::Png, 110, 96, "world-mode tab, active"},
    {"btn_world_b.png", K::Png, 110, 96, "world-mode tab, inactive"},
    {"btn_big_a.png", K::Png, 110, 96, "big-world tab, active"},
    {"btn_big_b.png", K::Png, 110, 96, "big-world tab, inactive"},
    {"theme_bg_a.png", K::Png, 176, 218,
     "world card: white 120x120 picture well at (26, h-24) hanging down; name band at y 55, count at y 26; "
     "4-point shadow right and below"},
    {"theme_bg_b.png", K::Png, 176, 218, "world card, theme 1"},
    {"theme_bg_c.png", K::Png, 176, 218, "world card, theme 2"},
    {"theme_bg_d.png", K::Png, 176, 218, "world card, theme 3"},
    {"theme_bg_e.png", K::Png, 176, 218, "world card, theme 4"},
    {"theme_bg_f.png", K::Png, 176, 218, "world card, theme 5"},
    {"theme_bg_g.png", K::Png, 176, 218, "world card, theme 6"},
    {"theme_bg_j.png", K::Png, 176, 218, "world card, theme 7"},
    {"theme_bg_k.png", K::Png, 176, 218, "world card, theme 8"},
    {"theme_bg_l.png", K::Png, 176, 218, "world card, theme 9"},
    {"theme_q_a.png", K::Png, 120, 120, "big-world placeholder, fills the 120x120 well"},
    {"theme_q_b.png", K::Png, 120, 120, "big-world placeholder, theme 1"},
    {"theme_q_c.png", K::Png, 120, 120, "big-world placeholder, theme 2"},
    {"theme_q_d.png", K::Png, 120, 120, "big-world placeholder, theme 3"},
    {"theme_q_e.png", K::Png, 120, 120, "big-world placeholder, theme 4"},
    {"theme_q_f.png", K::Png, 120, 120, "big-world placeholder, theme 5"},
    {"theme_q_g.png", K::Png, 120, 120, "big-world placeholder, theme 6"},
    {"theme_q_j.png", K::Png, 120, 120, "big-world placeholder, theme 7"},
    {"theme_q_k.png", K::Png, 120, 120, "big-world placeholder, theme 8"},
    {"theme_q_l.png", K::Png, 120, 120, "big-world placeholder, theme 9"},
    {"new_puzzle.png", K::Png, 84, 34, "\"NEW\" tag centred on a card's top edge"},
    {"world_bg.png", K::Png, 140, 202,
     "stage button: white 112x112 picture well at (12, h-25) hanging down; size label at (23,32), stars "
     "at (58|83|108, 32); 4-point shadow right and below"},
    {"world_q.png", K::Png, 100, 100, "question mark of an uncleared stage"},
    {"world_star_a.png", K::Png, 24, 24, "stage star, empty"},
    {"world_star_b.png", K::Png, 24, 24, "stage star, earned"},
    {"world_star_c.png", K::Png, 24, 24, "stage star, half (rank 1)"},
    {"stage_select.png", K::Png, 60, 60,
     "nine-slice frame, stretched to 140x202 (stages) and 328x154 (goods)", Stretch::Both},
    {"big_select.png", K::Png, 60, 60, "nine-slice frame, stretched to 140x140", Stretch::Both},
    {"big_stage_bg.png", K::Png, 640, 640,
     "big-world board: 25 wells of 120x120 at (5+125j, 5+125i) from the top-left; 10-point shadow right and "
     "below (centred at (365,360) of the page, it lines up with the buttons for H = 640)"},
    {"page_a.png", K::Png, 20, 20, "page dot, inactive"},
    {"page_b.png", K::Png, 20, 20, "page dot, current"},
    {"item_info_bg.png", K::Png, 90, 90, "nine-slice card, stretched to 595x136, 328x154 and 306x90",
     Stretch::Both},
    // Shop and item box.
    {"shop_info_bg.png", K::Png, 150, 145, "nine-slice item box, stretched to 688x145", Stretch::Horizontal},
    {"gold_bg.png", K::Png, 60, 34, "nine-slice gold panel, stretched to 228x34 and 156x34",
     Stretch::Horizontal},
    {"gold_icon.png", K::Png, 30, 30, "coin, left in the gold panel"},
    // Popups and settings.
    {"pop-up_bg.png", K::Png, 120, 120,
     "nine-slice dark panel for white text: 686x162 (tutorial), 645x288 (rate)", Stretch::Both},
    {"pop-up_bg_r.png", K::Png, 120, 120,
     "nine-slice popup box: 645x288, 470x729 (settings), 470x338 (services)", Stretch::Both},
    {"opt_btn_a.png", K::Png, 220, 74, "settings button, off / plain"},
    {"opt_btn_b.png", K::Png, 220, 74, "settings toggle, on"},
    {"pad_option.png", K::Png, 72, 72, "game-pad picture of the settings box"},
    {"opt_star.png", K::Png, 80, 80, "rating picture of the settings box"},
    {"opt_face.png", K::Png, 80, 80, "social-page picture of the settings box"},
    {"google_achievement.png", K::Png, 80, 80, "achievements picture of the services box"},
    {"google_leader.png", K::Png, 80, 80, "leaderboards picture of the services box"},
    // Cross-promotion box.
    {"coin_add_bg_00.png", K::Png, 120, 56, "reward badge; coin on the left, the label starts at the centre"},
    {"coin_add_bg_01.png", K::Png, 640, 120,
     "partner row (128 apart), icon at (w/2-258), badge at (w/2+250)"},
    {"coin_add_bg_03.png", K::Png, 660, 110, "dark panel: a note strip as is, and nine-slice to 700x886",
     Stretch::Both},
    // Tutorial pictures.
    {"tutorial/tuto_01.png", K::Png, 640, 620, "welcome / ready: the tutorial board"},
    {"tutorial/tuto_02.png", K::Png, 640, 620, "the clue numbers"},
    {"tutorial/tuto_03.png", K::Png, 640, 620,
     "captions page: text boxes kept clear at (148..628, 115..215) and (118..598, 250..350) from the "
     "top-left"},
    {"tutorial/tuto_04.png", K::Png, 640, 620, "the clue 5 and its five cells"},
    {"tutorial/tuto_05.png", K::Png, 640, 620, "finished clues turn grey"},
    {"tutorial/tuto_06.png", K::Png, 640, 620, "a line of two numbers"},
    {"tutorial/tuto_07.png", K::Png, 640, 620, "two drags with a gap"},
    {"tutorial/tuto_08.png", K::Png, 640, 620, "cross marks"},
    {"tutorial/tuto_09.png", K::Png, 640, 620, "the finished picture"},
    {"tutorial/tuto_10.png", K::Png, 640, 620, "the 30-minute clock"},
    {"tutorial/tuto_11.png", K::Png, 640, 620, "a wrong fill and its penalty"},
    {"tutorial/tuto_01_3.png", K::Png, 360, 120,
     "clock marker centred at (cx, 1193): ring around the bar clock (cx+40..cx+136) with an arrow"},
    // Sounds and font.
    {"sounds/BGM/QuiltWorld_BGM_Main.mp3", K::Mp3, 0, 0, "looping tune, menus"},
    {"sounds/BGM/QuiltWorld_BGM_Ingame.mp3", K::Mp3, 0, 0, "looping tune, play"},
    {"sounds/FX/Button_01.mp3", K::Mp3, 0, 0, "button press"},
    {"sounds/FX/Button_02.mp3", K::Mp3, 0, 0, "settings toggle"},
    {"sounds/FX/Draw_Miss.mp3", K::Mp3, 0, 0, "wrong fill"},
    {"sounds/FX/Draw_Touch_pen.mp3", K::Mp3, 0, 0, "fill"},
    {"sounds/FX/Draw_X.mp3", K::Mp3, 0, 0, "cross set or removed"},
    {"sounds/FX/Item_Random.mp3", K::Mp3, 0, 0, "random item"},
    {"sounds/FX/Item_Time_up.mp3", K::Mp3, 0, 0, "time item"},
    {"sounds/FX/Logic_Clear.mp3", K::Mp3, 0, 0, "stage cleared"},
    {"sounds/FX/Pad_01.mp3", K::Mp3, 0, 0, "pad step"},
    {"sounds/FX/Reveal.mp3", K::Mp3, 0, 0, "the picture shown alone after a clear"},
    {"sounds/FX/Time_Out.mp3", K::Mp3, 0, 0, "time out"},
    {"sounds/FX/bag_in.mp3", K::Mp3, 0, 0, "item bought"},
    {"sounds/FX/bag_out.mp3", K::Mp3, 0, 0, "item sold"},
    {"sounds/FX/go_02.mp3", K::Mp3, 0, 0, "\"GO\""},
    {"fonts/GodoB.ttf", K::Font, 0, 0, "Noto Sans CJK JP Bold, subset by the build"},
    {"quilt2.grd", K::Catalogue, 0, 0, "compiled from content/puzzles by quiltc"},
};

}  // namespace

const std::vector<AssetEntry>& manifest() {
  return kManifest;
}

const AssetEntry* findAsset(std::string_view name) {
  auto it =
      std::find_if(kManifest.begin(), kManifest.end(), [&](const AssetEntry& s) { return s.name == name; });
  return it == kManifest.end() ? nullptr : &*it;
}

bool isImage(const AssetEntry& entry) {
  return entry.kind == AssetKind::Png || entry.kind == AssetKind::Jpeg;
}

std::string outputPath(const AssetEntry& entry) {
  std::string name(entry.name);
  bool underImages = isImage(entry) && name.rfind("tutorial/", 0) != 0;
  return underImages ? "images/" + name : name;
}

}  // namespace assetgen
