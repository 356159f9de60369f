// league_folders.h - the league folder's tree: the names of its folders
// and the league-wide state its set-up publishes.
#pragma once

class DATABASE;

// A league folder's name must be one plain name inside "$SAVEDGAMES": not
// empty, not "." or "..", and without "/" or "\".
bool is_plain_league_folder_name(const char *name);

// Called by a database going away: when its folders were the ones set up
// last, the logo folders and the news text folders are published no more.
void forget_league_folders(const DATABASE *database);
