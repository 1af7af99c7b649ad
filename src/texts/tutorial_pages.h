// The pages of the tutorial screen: each page's text in English, Korean and Japanese, the cat's eye
// picture, the clock shown in the bar and the extras of the page; the captions of the third page
// and the screen's other texts.
#pragma once

#include "texts/local_text.h"

namespace screens {

inline constexpr int kTutorialPageCount = 12;
// Picture files repeat after this many pages: the last page shows the first picture again.
inline constexpr int kTutorialPictureCount = 11;
inline constexpr int kTutorialCaptionPage = 2;
inline constexpr int kTutorialCrossPage = 7;
inline constexpr int kTutorialTimePage = 9;
inline constexpr int kTutorialPenaltyPage = 10;
inline constexpr int kTutorialLastPage = kTutorialPageCount - 1;

struct TutorialPage {
  texts::LocalText text;
  int eye;            // the eye picture, 0 = "cat_eye_01.png"
  const char* clock;  // what the bar's clock reads on this page
};

inline constexpr TutorialPage kTutorialPages[kTutorialPageCount] = {
    {{"Welcome to 'Quiltopia'!\nLet’s see how to play the game, shall we?\n<- Please swipe to the left.",
      "'퀼토피아'에 오신 것을 환영해요!\n게임 방법을 함께 알아볼까요?\n<- 왼쪽으로 넘겨 주세요.",
      "「キルトピア」へようこそ！\n遊び方を見てみましょう。\n<- 左へスワイプしてください。"},
     5,
     "30:00"},
    {{"Can you see the numbers lined up horizontal and vertical? Those are the key to clear the puzzle.",
      "가로와 세로로 늘어선 숫자가 보이나요? 이 숫자들이 퍼즐을 푸는 열쇠예요.",
      "縦と横に並んだ数字が見えますか？それがパズルを解くカギです。"},
     0,
     "30:00"},
    {{"Each number shows how many blocks you can color at each line.",
      "숫자는 그 줄에서 칠할 수 있는 칸의 수를 알려 줘요.", "数字は、その列で塗れるマスの数を表しています。"},
     0,
     "30:00"},
    {{"See '5' on the left? It needs five blocks to be colored. Color them vertically.",
      "왼쪽의 '5'가 보이나요? 다섯 칸을 칠해야 해요. 세로로 칠해 보세요.",
      "左の「5」が見えますか？5マス塗る必要があります。縦に塗ってみましょう。"},
     0,
     "30:00"},
    {{"When you finish coloring the blocks, those numbers will turn gray.",
      "칸을 다 칠하면 그 숫자가 회색으로 바뀌어요.", "マスを塗り終えると、その数字は灰色に変わります。"},
     0,
     "30:00"},
    {{"If there are more than one number, don’t forget to color them by two separate drags.",
      "숫자가 두 개 이상이면 나누어서 따로 드래그해 칠하는 것을 잊지 마세요.",
      "数字が2つ以上あるときは、分けてドラッグして塗るのを忘れずに。"},
     0,
     "30:00"},
    {{"For example, in here, drag two blocks, leave the next block blank, and drag two remaining blocks.",
      "예를 들어 여기서는 두 칸을 드래그하고, 다음 칸은 비워 두고, 남은 두 칸을 드래그해요.",
      "たとえばここでは、2マスをドラッグして次の1マスを空け、残りの2マスをドラッグします。"},
     0,
     "30:00"},
    {{"You can X mark the block you don’t need to color.", "칠하지 않아도 되는 칸에는 X 표시를 할 수 있어요.",
      "塗らなくてよいマスには、×印を付けられます。"},
     2,
     "30:00"},
    {{"That’s it! You just need to tap the right blocks with the given numbers and you'll see what image it "
      "is.",
      "이게 다예요! 숫자에 맞는 칸을 칠하면 어떤 그림인지 알 수 있어요.",
      "これで全部です！数字に合うマスを塗れば、どんな絵かがわかります。"},
     5,
     "30:00"},
    {{"There’s 30 minutes time limit. Clear the stage before the time is up!",
      "제한 시간은 30분이에요. 시간이 다 되기 전에 스테이지를 클리어하세요!",
      "制限時間は30分です。時間切れになる前にステージをクリアしましょう！"},
     0,
     "29:58"},
    {{"If you touch the wrong block, you will see the X mark! This cuts the game time by 1 minute. You'll "
      "get "
      "more time penalty as you keep tappping wrong blocks.",
      "잘못된 칸을 누르면 X 표시가 나타나고 시간이 1분 줄어들어요! 계속 틀리면 줄어드는 시간이 점점 "
      "늘어나요.",
      "間違ったマスを押すと×印が出て、時間が1分減ります！間違えるたびに、減る時間が増えていきます。"},
     3,
     "28:52"},
    {{"So now you ready to play?", "이제 플레이할 준비가 됐나요?", "さあ、プレイする準備はいいですか？"},
     5,
     "30:00"},
};

// The two captions of the third page: the column of three, then the row of five.
inline constexpr texts::LocalText kTutorialCaptions[2] = {
    {"Drag to color three blocks in a row vertically.", "세로로 드래그해서 세 칸을 이어서 칠해요.",
     "縦にドラッグして、3マス続けて塗ります。"},
    {"Drag to color five blocks in a row horizontally.", "가로로 드래그해서 다섯 칸을 이어서 칠해요.",
     "横にドラッグして、5マス続けて塗ります。"},
};

inline constexpr const char* kTutorialTitle = "???";
inline constexpr const char* kTutorialGoText = "GO!";
inline constexpr texts::LocalText kQuitTutorialQuestion{
    "Are you sure you want to quit the tutorial?",
    "정말 튜토리얼을 그만두시겠어요?",
    "チュートリアルを終了してもよろしいですか？",
};

}  // namespace screens
