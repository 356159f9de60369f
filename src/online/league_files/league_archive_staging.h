// league_archive_staging.h - a league archive from outside entering the
// league folder: unpacked into a folder of its own, each member checked
// against the league's file set, the set checked whole and each record file
// checked as the load checks it, then committed as a save commits. A
// refusal names what was wrong and leaves the league folder as it was.
#pragma once

#include <string>

class FOLDER;

// A member the archive may carry, by its path in the archive ("teams.dat",
// "news/txt/leagues/league_1_news.txt"): an online record file of the
// league folder, or a plain file of one of the report, text, picture and
// message folders. Never the save's own files ("auto-save", the lists, the
// flag), "settings", the version folders or anything outside the league.
bool is_league_archive_member(const std::string &path);

// The files of an unpacked archive, checked: what is no member is left out
// (deleted there, and logged by name), every critical record file must be
// there, and each record file's header must be its own. False with problem
// naming the first fault.
bool check_unpacked_league_archive(const FOLDER &unpacked, std::string *problem);

// The archive (a tar file of folder) unpacked into the folder unpacked
// (emptied first) and checked. False with problem set when it cannot be
// read whole or fails the check.
bool unpack_league_archive(const FOLDER &folder, const char *archive_name, const FOLDER &unpacked,
                           std::string *problem);

// A checked unpacked archive into the league folder: its record files and
// message texts as one committed save (the league folder keeps its last
// save whole until the commit, and the last save waits in "auto-save"
// after it), then its report and picture files. Online record files the
// archive does not carry leave with the last save; the league's other
// files stay. False with problem set when the commit did not happen.
bool commit_unpacked_league_archive(const FOLDER &unpacked, const FOLDER &league, std::string *problem);
