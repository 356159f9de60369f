// install_commentary.h - puts the commentary's routines into the engine's
// commentary link; the program calls it at start-up with the engine's own.
#pragma once

void install_commentary();
