// dialogs_links.h - what the dialogs area puts into the hook tables of the
// areas below it.
#pragma once

// The start page's getting-started dialog (APP_HOOKS::open_start_dialog;
// the other members of the table are kept) and the era data's test-season
// link (SETUP_TEST_SEASON_LINK).
void install_dialogs();
