// replay_recording.h - a detailed game's snapshots into its replay, and
// the replay's file in the league's replay folder.
#pragma once

#include <memory>
#include <string>

class FOLDER;
class GAME;
class GAME_REPLAY;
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
// The same for a replay on its own (the replay screen's "Save Replay as...").
bool save_replay(const GAME_REPLAY &replay, bool overwrite, const char *name);
// A ".rpl" file of the folder, read whole; null when it cannot be opened,
// is short or damaged, carries bytes after the replay, or holds no play.
std::unique_ptr<GAME_REPLAY> load_replay_file(const FOLDER &folder, const char *name);
// "replay_<id>.rpl", the name the game's end writes.
std::string replay_file_name(const SCHEDULED_GAME &scheduled);
