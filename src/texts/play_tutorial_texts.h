// The guided play's messages, one per step, and its OK button, in English, Korean and Japanese.
#pragma once

#include "texts/local_text.h"

namespace play {

inline constexpr texts::LocalText kTutorialMessages[] = {
    {"You are doing great! You can also manipulate the game pad.",
     "잘하고 있어요! 게임 패드로도 조작할 수 있어요.", "その調子です！ゲームパッドでも操作できます。"},
    {"Please click the Options button in the upper right corner.", "오른쪽 위의 옵션 버튼을 눌러 주세요.",
     "右上のオプションボタンを押してください。"},
    {"Please turn to ON by pressing a button on the game pad line.",
     "게임 패드 줄의 버튼을 눌러서 ON으로 바꿔 주세요.",
     "ゲームパッドの行のボタンを押して、ONにしてください。"},
    {"You can now operate with a gamepad. You ready?", "이제 게임 패드로 조작할 수 있어요. 준비됐나요?",
     "これでゲームパッドで操作できます。準備はいいですか？"},
    {"Good job! Using a game pad, it may be more convenient to capture the puzzle of a large size.",
     "잘했어요! 큰 퍼즐은 게임 패드를 쓰면 더 편하게 풀 수 있어요.",
     "よくできました！大きなパズルは、ゲームパッドを使うと解きやすいかもしれません。"},
    {"Now let's turn back to the touch mode?\nPlease click on the Options button again.",
     "이제 터치 모드로 돌아가 볼까요?\n옵션 버튼을 다시 눌러 주세요.",
     "では、タッチモードに戻しましょうか？\nもう一度オプションボタンを押してください。"},
    {"Please turn to OFF by pressing a button on the game pad line.",
     "게임 패드 줄의 버튼을 눌러서 OFF로 바꿔 주세요.",
     "ゲームパッドの行のボタンを押して、OFFにしてください。"},
    {"Now, back to the touch mode changed. So let's finish the rest of the puzzle!",
     "터치 모드로 돌아왔어요. 이제 남은 퍼즐을 완성해 봐요!",
     "タッチモードに戻りました。\n残りのパズルを仕上げましょう！"},
    {"There 's a single item in the lower right corner!", "오른쪽 아래에 아이템이 하나 있어요!",
     "右下にアイテムが1つあります！"},
    {"Let's click on the hourglass-shaped items to increase a little time?",
     "모래시계 모양의 아이템을 눌러서 시간을 조금 늘려 볼까요?",
     "砂時計の形のアイテムを押して、時間を少し増やしてみましょう。"},
    {"Great! To purchase an item, press the Look 'SHOP' button at the bottom of the stage selection screen.",
     "좋아요! 아이템을 사려면 스테이지 선택 화면 아래의 'SHOP' 버튼을 누르세요.",
     "いいですね！アイテムを買うには、ステージ選択画面の下にある「SHOP」ボタンを押してください。"},
    {"You can purchase a variety of items to collect gold(G) through completing the puzzles in the Shop.",
     "퍼즐을 완성해서 모은 골드(G)로 상점에서 여러 가지 아이템을 살 수 있어요.",
     "パズルを完成させて集めたゴールド(G)で、ショップのいろいろなアイテムを買えます。"},
    {"So now you ready to complete the rest of the puzzle?", "이제 남은 퍼즐을 완성할 준비가 됐나요?",
     "では、残りのパズルを完成させる準備はいいですか？"},
    {"Congratulations! Now select a stage in the World and try to complete the puzzle.",
     "축하해요! 이제 월드에서 스테이지를 골라 퍼즐을 완성해 보세요.",
     "おめでとうございます！\nワールドでステージを選んで、\nパズルを完成させてみましょう。"},
};

inline constexpr texts::LocalText kTutorialOkText{"OK", "확인", "OK"};

}  // namespace play
