// history_index_pages.h - the two entry pages of the history section: the
// index of every league, and each league's index of its seasons with the
// sub leagues' averages and champions.
#pragma once

#include <cstdint>

class DATA_FILE;

// False, writing nothing, without a file.
bool write_history_index(DATA_FILE *file);
// False, writing nothing, without a file or for an unknown league.
bool write_history_league_index(DATA_FILE *file, int32_t league_id);
