// logo_sizes.h - the sizes of the copies written beside each team and
// league logo file (the logo itself is 150 x 150).
#pragma once

#include <cstdint>

class FOLDER;
class VOND_STRING;

inline constexpr int16_t LOGO_SIZED_COPY_SIZES[] = {110, 90, 60, 50, 40, 25, 16};

// A logo name of ours ("owls.png": no path in it) whose 150 x 150 png and
// every sized copy ("owls_50.png") stand in the folder: such a logo can be
// left on the disk and read when drawn (team_logos.cpp).
bool logo_files_stand_whole(const FOLDER &folder, const VOND_STRING &logo_file);
