// player_history_files.h - the players' history text files brought up to
// date on disk.
#pragma once

// Writes every player's buffered history lines to his history file, so
// that each file holds all that was written for him; false when there is
// no cache of text files to write from.
bool export_player_history_files();
