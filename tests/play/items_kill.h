// The kill test of items and painting: the game is killed with SIGKILL at its store writes during a play
// that uses a time item, fills two rows, runs a random item to the clear and paints the picture
// with undo and the eraser. After every kill the store must show no gold lost, no used item back
// in its slot, a whole stage record, and a painted picture that is some whole number of strokes.
#pragma once

namespace playtest {

// Kills runs just before store writes of the play: `rounds` writes spread over the play, or every
// one of them when rounds is 0. Reports through gtest.
void runItemsKillRounds(int rounds);

}  // namespace playtest
