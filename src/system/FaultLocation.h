#pragma once

#include "system/ErrorReport.h"

// Fills module, procedure, source file and line of location.address from the program's own
// debug information (the sections the build leaves in its binaries); what cannot be found stays
// "Not found" and line 0. Nothing is fetched from anywhere.
void describeFaultLocation(RFaultLocation &location);

// Where the exception being handled was thrown from, as far as it was seen being thrown: the
// address in the throwing function. Unknown when it was not seen.
[[nodiscard]] RFaultLocation lastThrowLocation();
