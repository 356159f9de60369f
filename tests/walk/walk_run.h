// walk_run.h - the two sides of a walk: the child, the whole program in its
// window driven by a body of steps inside its main loop, and the parent,
// which takes each step's picture, checks what must show on it, and checks
// a website the walk wrote with scripts/check_site.
#pragma once

#include <functional>
#include <string>
#include <vector>

class WALK_DRIVER;
class XVFB_DISPLAY;

std::string walk_environment(const char *name);

// The child's home: the parent's folder (KVRN_HOME), so a later start finds
// what an earlier one saved; the installed data is the source tree's.
void prepare_walk_home(const std::string &home);

// In a headless child that makes a walk's league: home's folders as the
// program sets them up, the installed data the source tree's, the program's
// links and its shipped files in place, as the walk's window child has them;
// false with *failure when the shipped files could not be copied.
bool prepare_headless_league_home(const std::string &home, std::string *failure);

// In the child (KVRN_WALK_REPORT set): the program started with the walk's
// back end, body run in its main loop's first turn; the program's exit code.
int run_walk_child(const std::function<void(WALK_DRIVER *)> &body);

// Runs child_test (a "Suite.Case" of this program) in a headless child of
// its own with variable set to value, so the program's state stays out of
// this process; whether it passed.
bool run_headless_walk_child(const std::string &child_test, const char *variable, const std::string &value);

// The parent's display: KVRN_WALK_DISPLAY's (a person's own) or the shared
// Xvfb; null when none can be read.
const XVFB_DISPLAY *walk_display(XVFB_DISPLAY *own);

// Runs child_test (a "Suite.Case" of this program that calls
// run_walk_child) once through its part of the walk: each step's picture
// taken, saved, copied to KVRN_WALK_SHOTS and checked as it comes; the
// child's report kept as walk_report_<part>.txt. False when a step failed or
// the program did not end cleanly.
bool walk_one_start(const XVFB_DISPLAY &display, const std::string &child_test, const std::string &home,
                    const std::string &part, std::vector<std::string> *shots);

// The value of the child's last "<key> VALUE" report line, or "".
std::string walk_report_value(const std::string &part, const std::string &key);

// scripts/check_site over the site folder, its pictures into shots_folder;
// its summary printed. True when it passed (exit 0). sample_links: a site of
// a standard league's thousands of player pages, linkchecker following a
// tenth of them (and of the game logs), the pages' own check reading all.
// file_list: the report run's list of the files it wrote (what an upload
// sends), the pages the site is held to; empty: every page of the folder.
bool check_walk_site(const std::string &site, const std::string &shots_folder, bool sample_links = false,
                     const std::string &file_list = "");
