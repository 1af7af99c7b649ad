// The time item's rule for the play clock.
#pragma once

namespace play {

// Seconds left after a time item of `minutes`: never above the 30 minutes of a play. A negative
// item value adds nothing.
int remainingAfterTimeItem(int remainingSeconds, int minutes);

}  // namespace play
