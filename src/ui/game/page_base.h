// page_base.h - PAGE_BASE, the base of the content pages of screen area 2.
// Its monitor is the content page's work each frame: the real-time step of
// the world (once per frame, whichever PAGE_BASE pages ask), the answer to
// the application's quit requests, then the pending notice.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_link.h"

class DATA_DEVICE;
struct TITLE_LOOK;

// Quit requests the application raises; a page's monitor answers them (a
// plain one with the top bar's "Quit Program" question while it shows).
enum class QUIT_REQUEST { NONE, PLAIN, FORCED };
extern QUIT_REQUEST quit_request;

class PAGE_BASE : public WM_PAGE_BASE {
public:
    PAGE_BASE(PAGE_MANAGER *manager, int32_t page_id);

    // Installs the page in the content area with keep 0 and its page id;
    // keep 1 puts it into the history.
    void install_content_page(uint8_t keep = 0);
    // Runs the world's real-time step for this frame, logs the quit requests
    // (a forced one ends the main loop with -1) and, in the content area
    // with no dialog open, opens the page's help on F1 or the help request
    // (taking the key) and shows the pending notice. Derived pages call it
    // first and return its code when it is not PMC_NOTHING. Last, it reports
    // a raised simulation interrupt (show_sim_interrupt).
    int monitor() override;
    // The page's help, as F1 opens it: its own topic by default; pages whose
    // help follows their view or tab name that one.
    virtual void open_page_help();
    // With no dialog open: a raised simulation interrupt's message in the
    // "Attention!" box, the interrupt lowered and the page it names opened;
    // the page-manager code of that.
    int show_sim_interrupt();

    // The game UI's hooks around the build: page_creating with the page id
    // before it, page_created with the page after it.
    void creating() override;
    void created() override;
    // Shows the title and sub-title in the top bar and keeps them as the
    // texts of the page's link; false when a title is missing.
    bool set_title(const char *title, const char *sub_title);
    // The same in the strip's colours with its logos and face picture.
    bool set_title(const char *title, const char *sub_title, const TITLE_LOOK &look);
    std::string page_title, page_sub_title;
    // The tab a page with tabs was opened on, so its visits count per tab
    // (the page id x 1000 + this); 0 for a page without tabs.
    int32_t usage_tab = 0;

    // The page's state as its page link holds it, which the page factory
    // reads back to make the page again.
    virtual bool write_to_page_link(DATA_DEVICE *device) const { return device != nullptr; }

    // The page as the user sees it now (its link written just now): kept
    // for the page history's entry of the page, and that entry refreshed,
    // so Back returns to the page as it was left.
    void count_page_visit(const PAGE_LINK &link);
    // The link of the last visit; null before the first.
    const PAGE_LINK *visited_link() const { return visited ? &visit_link : nullptr; }

private:
    PAGE_LINK visit_link;
    bool visited = false;
};

// Set by a step through the page history and by a followed browser link
// just before the page they open is built; the build's page_creating hook
// reads it and clears it, so the player shortlist survives that move.
extern bool page_history_navigation;

// Set by the actions that rebuild the current page in place (a step through
// the page history among them), so the player lists it builds keep their
// quick filters and views; every player list panel clears it.
extern bool keep_list_view;

// A step of the content area's page history to the entry at index, with
// page_history_navigation set; false, setting nothing, for an index
// outside the history.
bool step_page_history(PAGE_MANAGER *manager, int index);
