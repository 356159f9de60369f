// face_test.h - the face test modes of the command line ("facetest=1".."3"):
// a throw-away player's face rendered over and over, each picture a PNG in
// "$MYCUSTDATA/temp", the average time a face written to the log.
#pragma once

#include <cstdint>

constexpr const char *FACE_TEST_LOG_TAG = "Facegen Test";

// Mode 1: facial types 1 to 5, each in three colour modes with and without
// a background (30 pictures); 2: facial type 4 over heights 160 to 210 cm
// and weights 60 to 130 kg in steps of 10, three pictures each; 3: one
// player 100 times. Without the face system nothing is written and "no
// face system" is logged. The number of pictures made.
int32_t run_face_test(int32_t mode);
