// team_roster_page.cpp - the team roster page: one block per list that
// has players, its rows grouped by position.
#include "reports/teams/team_roster_page.h"

#include <string>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_index_pages.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/number_text.h"

namespace {

// One value steers a whole block: which list fill_list loads, which players is_listed keeps,
// whether is_shown lets the team have the block, and whether roster_block splits it by position.
enum class ROSTER_LIST { ACTIVE, FORTY_MAN, DISABLED, DESIGNATED };

// page_token is the name under which the finished block is handed to team_roster_page.tpl, so it
// has to match the token in that template.
struct ROSTER_BLOCK {
    ROSTER_LIST list;
    const char *title;
    const char *page_token;
};

// The active roster has to stay ahead of the 40-man roster, because the page callback walks this
// table in order and the group left over from the first is used by the second.
const ROSTER_BLOCK BLOCKS[] = {
    {ROSTER_LIST::ACTIVE, "Active Roster", "Active_Roster"},
    {ROSTER_LIST::FORTY_MAN, "40-Man Roster", "40_Men_Roster"},
    {ROSTER_LIST::DISABLED, "Disabled List", "Disabled_List"},
    {ROSTER_LIST::DESIGNATED, "Designated For Assignment", "DFA_List"},
};

// Only 1 to 6 are tested, so every other value lands in the outfield: 6 gives "Infielders", 7 and
// 10 give "Outfielders". A 0 would too, which is why roster_block handles it before calling.
const char *position_group(int position)
{
    if (position == 1)
        return "Pitchers";
    if (position == 2)
        return "Catchers";
    return position >= 3 && position <= 6 ? "Infielders" : "Outfielders";
}

// Farm teams and the teams of a league that feeds another keep no 40-man
// roster and designate nobody.
bool is_shown(const TEAM_PAGE_RUN &run, ROSTER_LIST list)
{
    const bool organisation_head = run.team.parent_team_id == 0 && run.league.feeder_for_league_id == 0;
    if (list == ROSTER_LIST::FORTY_MAN) {
        // The limit is read from the league that get_parent_league returns. Without such a league,
        // or with a limit of 0, the 40-man block is left out even for an organisation head.
        const LEAGUE *parent = run.database.get_parent_league(run.league.league_id);
        return organisation_head && parent && parent->rules_secondary_roster_limit > 0;
    }
    // The active roster and the disabled list are shown for every team.
    return list != ROSTER_LIST::DESIGNATED || organisation_head;
}

// The result is read from team.players, so roster_block has to call this before it looks at that
// array.
void fill_list(TEAM &team, ROSTER_LIST list)
{
    switch (list) {
    case ROSTER_LIST::ACTIVE: team.get_active_roster(false); break;
    case ROSTER_LIST::FORTY_MAN: team.get_40_man_roster(); break;
    case ROSTER_LIST::DISABLED: team.get_disabled_list(); break;
    // Designated players are picked out of the whole organisation; is_listed then keeps those with
    // the flag set.
    case ROSTER_LIST::DESIGNATED: team.get_organization_roster(); break;
    }
}

bool is_listed(const PLAYER *player, ROSTER_LIST list)
{
    return player && (list != ROSTER_LIST::DESIGNATED || player->designated_for_assignment);
}

void set_roster_line(TEMPLATES_ENGINE &line, const PLAYER &player, bool *parity)
{
    // The same template object serves all rows, so the values of the previous player are dropped
    // first.
    line.clear_token_values();
    line.set_token("LINE", row_line_1_2(parity));
    line.set_token("Uniform Number", long_to_text(player.uniform_number));
    set_player_line_tokens(line, player);
}

// The block of one list, "" without players. last_group carries the
// group a player without a position takes from the active roster into
// the 40-man roster.
std::string roster_block(TEAM_PAGE_RUN &run, const ROSTER_BLOCK &block, const char **last_group)
{
    fill_list(run.team, block.list);
    // Filtering and sorting work on a separate array, which leaves the order of run.team.players
    // alone.
    PTRARRAY players;
    for (int32_t i = 0; i < run.team.players.count(); ++i)
        if (is_listed(run.team.players.get_as<PLAYER>(i), block.list))
            players.add(run.team.players.get(i));
    if (players.count() == 0)
        return {};
    TEMPLATES_ENGINE &block_header = team_page_template("team_roster_page_data_block_header.tpl");
    TEMPLATES_ENGINE &header = team_page_template("team_roster_page_data_header.tpl");
    TEMPLATES_ENGINE &line = team_page_template("team_roster_page_data_line.tpl");
    TEMPLATES_ENGINE &footer = team_page_template("team_roster_page_data_footer.tpl");
    block_header.set_text_token("TITLE", block.title);
    block_header.set_text_token("TITLE_UPPER", report_upper_case(block.title).c_str());
    std::string body = block_header.get_template_text();
    // Position, then role (none first), then name.
    players.sort(compare_players_by_position, 1);
    // The other two lists run under a single "Player" header.
    const bool by_group = block.list == ROSTER_LIST::ACTIVE || block.list == ROSTER_LIST::FORTY_MAN;
    // Starts empty, which no group name equals, so the first row always brings a header.
    std::string row_group;
    // The striping starts anew with each block but runs on across the group headers inside it.
    bool parity = true;
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER &player = *players.get_as<PLAYER>(i);
        const char *group = "Player";
        if (by_group) {
            group = player.position == 0 ? *last_group : position_group(player.position);
            *last_group = group;
        }
        // Compares the text, not the pointers. Sorted positions 1, 1, 2, 4 give three headers:
        // Pitchers, Catchers, Infielders.
        if (row_group != group) {
            header.clear_token_values();
            header.set_token("TITLE", group);
            body += header.get_template_text();
            row_group = group;
        }
        set_roster_line(line, player, &parity);
        body += line.get_template_text();
    }
    footer.clear_token_values();
    body += footer.get_template_text();
    return body;
}

}   // namespace

// Fills in the page description and leaves the work to write_team_page, which receives the token
// setting as a callback and supplies the result returned here.
bool write_team_roster_page(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_roster_page.html");
    page.wrong_team_message = "Wrong Team ID in team roster page";
    page.template_name = "team_roster_page.tpl";
    page.title = "Roster Page";
    page.header_title = "Roster Page";
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        // Lives for one page only, so a leading player without a position counts as a pitcher and
        // nothing carries over from another team.
        const char *last_group = "Pitchers";
        for (const ROSTER_BLOCK &block : BLOCKS)
            if (is_shown(run, block.list))
                run.page.set_token(block.page_token, roster_block(run, block, &last_group).c_str());
    });
}

void make_team_roster_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_roster_page(file_name, team_id);
}
