// zeft_league_browser.h - ZEFT_LEAGUE_BROWSER, the search of the online
// league server's leagues: a form whose lists are remembered for the run,
// the filter document it sends (act 100), the results grid with each
// league's web site and, for an open league, the request to join (act 125).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
struct ONLINE_WORLD_INFO;

constexpr int32_t ZEFT_LEAGUE_BROWSER_ID = 1042;
constexpr intptr_t ZEFT_BROWSER_CLOSE = 71, ZEFT_BROWSER_HELP = 72, ZEFT_BROWSER_START_SEARCH = 1000,
                   ZEFT_BROWSER_JOIN_OK = 1001, ZEFT_BROWSER_NEW_SEARCH = 1002, ZEFT_BROWSER_JOIN = 2000,
                   ZEFT_BROWSER_WEB_SITE = 3000, ZEFT_BROWSER_JOIN_CANCEL = -5;
constexpr int32_t ZEFT_BROWSER_MAXIMUM_REQUESTS = 1061;

// The five list choices, kept for the run; -1 is "I don't care".
enum ZEFT_FILTER_LIST { ZEFT_FILTER_FORMAT, ZEFT_FILTER_ROSTERS, ZEFT_FILTER_SCOUTS, ZEFT_FILTER_COACHES,
                        ZEFT_FILTER_FINANCES, ZEFT_FILTER_LIST_COUNT };
int16_t *zeft_remembered_filter();   // ZEFT_FILTER_LIST_COUNT values

// The "worldsfilter" document: the trimmed search text escaped, the team
// numbers when above 0, each list value when 0 or above.
std::string make_worlds_filter_document(const char *search_text, int32_t teams_min, int32_t teams_max,
                                        const int16_t *list_values);

class ZEFT_LEAGUE_BROWSER : public DIALOG_BASE {
public:
    // "Help" and "Close" call callback with user_data and their ids.
    ZEFT_LEAGUE_BROWSER(intptr_t user_data, WM_CALLBACK callback);
    ~ZEFT_LEAGUE_BROWSER() override;

    bool build_search_form();
    void make_filter_xml(VOND_STRING *out) const;
    bool show_results();
    void take_worlds();
    void clear_worlds();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    bool are_results_shown() const { return results_shown; }
    WM_TEXT_EDIT *search_field(int index) const { return edits[index]; }   // 0 text, 1 min, 2 max
    WM_LIST_BOX *filter_list(int index) const { return lists[index]; }
    WM_BUTTON *start_search_button() const { return search_button; }
    WM_BUTTON *new_search_button() const { return new_search; }
    WM_GRID *results_grid() const { return results; }
    int32_t world_count() const { return int32_t(worlds.size()); }
    DIALOG_BASE *open_join_prompt() const { return join_prompt; }

private:
    void clear_content();
    void keep(WM_SCREEN_OBJECT *object);
    int start_search();
    void open_join_prompt(int32_t row);
    int send_join_request();
    void sync_new_search_button();

    std::vector<WM_SCREEN_OBJECT *> shown;   // the content's children this dialog added
    std::vector<ONLINE_WORLD_INFO *> worlds; // the interface's records, not owned
    WM_TEXT_EDIT *edits[3] = {};
    WM_LIST_BOX *lists[ZEFT_FILTER_LIST_COUNT] = {};
    WM_BUTTON *search_button = nullptr;
    WM_BUTTON *new_search = nullptr;
    WM_GRID *results = nullptr;
    DIALOG_BASE *join_prompt = nullptr;
    int32_t join_row = -1;
    bool results_shown = false;
    bool show_results_requested = false;
    bool new_form_requested = false;
};
