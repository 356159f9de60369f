// headless_platform.h - a fresh headless back end with the input state, the
// platform state and the entry's hooks at their values at load.
#pragma once

#include "platform/headless/headless_backend.h"

// Installs a new headless back end and returns it; it stays active (and
// owned by the platform) until the next call.
HEADLESS_BACKEND *install_headless_platform();
