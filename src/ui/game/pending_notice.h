// pending_notice.h - the pending notice: one text waiting to be shown to the
// user (the managers' reminders set it), and its showing by the content page.
//
// Only one notice waits at a time, so a reminder never overwrites one the
// user has not seen. The content page's monitor shows it when no dialog is
// open, as the non-modal box "Notice" with OK, and clears it: the page pass
// never waits on it. Headless it goes to the back end's record under the
// identifier "pending_notice"; in server mode it is only logged.
#pragma once

#include <string>

class WM_PAGE_BASE;

constexpr const char *PENDING_NOTICE_TITLE = "Notice";
constexpr const char *PENDING_NOTICE_IDENTIFIER = "pending_notice";

// False, keeping the waiting text, while a notice is pending.
bool set_pending_notice(const char *text);
bool is_notice_pending();
const std::string &pending_notice_text();
// Drops a waiting notice unseen (tests, a league closing).
void clear_pending_notice();

// Shows the waiting notice over the page's area and clears it; nothing when
// none waits or a dialog is open.
void show_pending_notice(WM_PAGE_BASE *page);

constexpr const char *ATTENTION_TITLE = "Attention!";
constexpr const char *ATTENTION_IDENTIFIER = "sim_interrupt";
constexpr int32_t ATTENTION_HELP_ID_BASE = 22000000;   // plus the interrupt's page
// The simulation interrupt's message in the non-modal box "Attention!" (its
// help the base plus help_offset), shown, recorded headless or logged in
// server mode like the notice; false when it was only logged.
bool show_attention_box(WM_PAGE_BASE *page, const char *text, int32_t help_offset);
