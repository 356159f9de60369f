// historical_folder.h - the folder of a league's historical database.
#pragma once

class FOLDER;

// A symbolic path ("$MYCUSTDATA/stats") through its root, any other as an
// existing absolute folder; nothing is created. False for an empty path or
// a folder that cannot be reached.
bool point_at_historical_folder(const char *path, FOLDER *folder);
