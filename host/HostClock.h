#pragma once

// Real time since the host process started (its static initialisation), for
// the start-up figure; independent of the game's clocks.
namespace host_clock {

double msSinceStart();

} // namespace host_clock
