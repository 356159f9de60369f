// online_league_files_hook.h - the top bar's load of the published online
// league as the game UI calls it: the load, then the pages rebuilt on the
// league that is loaded afterwards, the manager home page first.
#pragma once

#include <string>

// A page manager code; the result text for the user.
int load_online_league_files_and_show_home(std::string *result_text, bool *must_log_in_again);
