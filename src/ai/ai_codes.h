// ai_codes.h - the codes and grades the front office's decisions share.
#pragma once

#include <cstdint>

#include "model/ratings/value_grades.h"

// A pitcher's role byte (PLAYER::role): the position classes of starters,
// relievers and closers.
constexpr uint8_t ROLE_STARTER = CLASS_STARTER;
constexpr uint8_t ROLE_RELIEVER = CLASS_RELIEVER;
constexpr uint8_t ROLE_CLOSER = CLASS_CLOSER;

// A value grade from here counts as a starter's.
constexpr int STARTER_GRADE = 3;
