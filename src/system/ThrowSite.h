#pragma once

// The return address inside the function that threw the last C++ exception on this thread, as
// seen by the program's stand-in for the run time's throw; null when none was seen since the
// last call. Taking it clears it.
[[nodiscard]] void *takeLastThrowAddress();
