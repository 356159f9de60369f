// dialogs_links.h - what the dialogs area puts into the hook tables of the
// areas below it.
#pragma once

// The start page's getting-started dialog (APP_HOOKS::open_start_dialog;
// the other members of the table are kept) and the era data's test-season
// link (SETUP_TEST_SEASON_LINK), the in-game help's build at start-up and
// its global command of a topic text.
void install_dialogs();
