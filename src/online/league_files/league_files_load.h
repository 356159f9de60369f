// league_files_load.h - a general manager replaces his copy of an online
// league with the one the commissioner published: the archive fetched from
// the commissioner's web space (or the online league service's versions for
// an official league), its files entering the league folder as one
// committed save, and the league loaded again.
#pragma once

#include <string>

#include "platform/vond_string.h"

class FOLDER;

// The result text for the user; the league is loaded afterwards unless the
// downloaded league itself fails to load. must_log_in_again is set after a
// reload when the manager who was active is gone, or his password changed
// with the new files.
VOND_STRING load_online_league_files(bool *must_log_in_again);

// The archive's files (a tar file of folder) entering the league folder:
// unpacked into a folder of its own, checked against the league's file set
// and committed as one save (league_archive_staging.h). False, with the
// league folder as it was and problem (when given) saying why, when the
// archive cannot be read, fails the checks or the commit fails.
bool put_league_archive_into_league(const FOLDER &folder, const char *archive_name, const FOLDER &league,
                                    std::string *problem = nullptr);
