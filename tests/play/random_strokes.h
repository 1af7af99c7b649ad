// A player of random strokes on the running play screen, for the kill tests: mostly sensible
// fills and crosses, sometimes a wrong fill, crosses removed by fills, pauses that let the clock
// tick. Prints "playing" once the play runs, and after every frame whose saved play differs
// from the one before "saved STATE" (the play record as the store now holds it), so a parent
// that kills the process knows what had been saved.
#pragma once

#include <ostream>
#include <string>

namespace fw {
class HeadlessDriver;
}

namespace playtest {

// Cell statuses of the first `cells` cells as digits, a space, the elapsed seconds.
std::string stateText(const int* statuses, int cells, int elapsed);

void playRandomStrokes(fw::HeadlessDriver& driver, int strokes, unsigned seed, bool paced, std::ostream& out);

}  // namespace playtest
