// The achievements' names, in the order of their numbers, in English, Korean and Japanese.
#pragma once

#include "texts/local_text.h"

namespace ui {

inline constexpr texts::LocalText kAchievementNames[] = {
    {"First Stitch", "첫 바느질", "はじめの一針"},
    {"World 1 Quilter", "월드 1 퀼터", "ワールド1のキルター"},
    {"World 2 Quilter", "월드 2 퀼터", "ワールド2のキルター"},
    {"World 3 Quilter", "월드 3 퀼터", "ワールド3のキルター"},
    {"World 4 Quilter", "월드 4 퀼터", "ワールド4のキルター"},
    {"World 5 Quilter", "월드 5 퀼터", "ワールド5のキルター"},
    {"World 6 Quilter", "월드 6 퀼터", "ワールド6のキルター"},
    {"Score 3000", "3000점 달성", "スコア3000"},
    {"Score 4000", "4000점 달성", "スコア4000"},
    {"Score 4500", "4500점 달성", "スコア4500"},
    {"Score 5000", "5000점 달성", "スコア5000"},
    {"The Big Picture", "큰 그림 완성", "大きな絵の完成"},
    {"First Purchase", "첫 구매", "はじめての買い物"},
    {"Secret Pattern", "비밀 무늬", "ひみつの模様"},
    {"Hidden Thread", "숨은 실", "かくれた糸"},
    {"Score 5500", "5500점 달성", "スコア5500"},
    {"Score 6000", "6000점 달성", "スコア6000"},
    {"Score 7000", "7000점 달성", "スコア7000"},
    {"Score 8000", "8000점 달성", "スコア8000"},
    {"Score 10000", "10000점 달성", "スコア10000"},
    {"World 7 Quilter", "월드 7 퀼터", "ワールド7のキルター"},
    {"World 8 Quilter", "월드 8 퀼터", "ワールド8のキルター"},
    {"World 9 Quilter", "월드 9 퀼터", "ワールド9のキルター"},
    {"World 10 Quilter", "월드 10 퀼터", "ワールド10のキルター"},
    {"World 11 Quilter", "월드 11 퀼터", "ワールド11のキルター"},
    {"World 12 Quilter", "월드 12 퀼터", "ワールド12のキルター"},
};
// What a number outside the table is called.
inline constexpr texts::LocalText kNoAchievementName{"", "", ""};

}  // namespace ui
