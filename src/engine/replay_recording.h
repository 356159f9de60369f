// replay_recording.h - a detailed game's snapshots into its replay, and
// the replay's file in the league's replay folder.
#pragma once

#include <string>

class GAME;
class SCHEDULED_GAME;

// The first call makes the replay and fills its header once; every call
// appends a snapshot of the situation before the pitch, the lines spoken
// about it and where the ball went. A snapshot holds copies only.
void record_replay_frame(GAME *game);
// Writes the game's replay as name in the replay folder, through a
// temporary file, so a failure leaves no file (and an old one as it was).
// False when a file of the name exists and overwrite is off, when there is
// no replay, or when it was not written.
bool save_replay_file(GAME *game, bool overwrite, const char *name);
// "replay_<id>.rpl", the name the game's end writes.
std::string replay_file_name(const SCHEDULED_GAME &scheduled);
