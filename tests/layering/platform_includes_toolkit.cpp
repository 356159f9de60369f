// platform_includes_toolkit.cpp - a platform-level file that includes a
// toolkit header. It must not build: see tests/layering/CMakeLists.txt.
#include "ui/toolkit/screen_object.h"
