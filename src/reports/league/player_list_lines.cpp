// player_list_lines.cpp - the rated player lines of the league pages.
#include "reports/league/player_list_lines.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_values.h"
#include "reports/league/player_scores.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the table lines that list players with ratings and totals. A caller splits its ordered
// list with split_ranked, then calls player_list_lines once for the batters and once for the
// pitchers, handing both calls the same stripe counter. Each entry loads the scouted ratings, sums
// the totals if wanted, fills one template and is appended to the text returned. The PLAYER
// records serve as work space: ratings and totals are written into them and read back by the token
// setters.
constexpr uint8_t OVERALL_SPLIT = 1;

std::string rating(RATING_SCALE scale, int32_t value)
{
    return UTILITY_FUNCTIONS::get_rating_string(scale, value);
}

// Rank, the player and his organisation's team, his age.
void set_identity_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, int32_t rank)
{
    line.set_token("Rank", std::to_string(rank).c_str());
    line.set_token("Player_ID", std::to_string(player.player_id).c_str());
    line.set_text_token("Player_Name", player.get_full_name(false).c_str());
    const DATABASE *database = app_state.database;
    // A player without an organisation, or whose team is not found, gets no team tokens. The line
    // must therefore start with cleared tokens, or he would show the team of the player before
    // him.
    if (const TEAM *team = database && player.organization_id > 0 ? database->get_team(player.organization_id) : nullptr) {
        line.set_token("Team_ID", std::to_string(team->team_id).c_str());
        line.set_text_token("Team_Name", team->get_name_copy(false).c_str());
    }
    line.set_token("Age", std::to_string(player.age).c_str());
}

// Leaves the sums in the player's own batting_totals or pitching_totals, where the token setters
// read them. With a league id the level passed is 0; without one it is last_season_level, so the
// caller must have set that field before the lines are built.
void sum_totals(PLAYER &player, bool pitching, const PLAYER_LIST_VIEW &view)
{
    const int32_t league_id = view.totals_league_id;
    const auto level = static_cast<uint8_t>(league_id != 0 ? 0 : player.last_season_level);
    if (pitching)
        player.calc_season_pitching_stats(league_id, level, 0, OVERALL_SPLIT, -1);
    else
        player.calc_season_batting_stats(league_id, level, 0, OVERALL_SPLIT, -1);
}

void set_batter_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, const PLAYER_LIST_VIEW &view)
{
    const BATTING_RATING_SET &batting = view.potential ? player.batting_ratings.talent : player.batting_ratings.overall;
    line.set_token("Pos", player_list_position_text(player.position).c_str());
    line.set_token("Contact", rating(view.ratings_scale, batting.contact).c_str());
    line.set_token("Power", rating(view.ratings_scale, batting.power).c_str());
    line.set_token("EyeDiscipline", rating(view.ratings_scale, batting.eye).c_str());
    line.set_token("Speed", rating(view.other_scale, player.scouted_running_ratings.speed).c_str());
    // Rated at the player's own listed position, and on other_scale like Speed, not on the scale
    // of the three batting ratings.
    line.set_token("Defense", rating(view.other_scale, player.get_position_rating(player.position, true)).c_str());
    // The totals may still hold sums from some other use of the record, so they are not read
    // unless sum_totals has just run for this line.
    if (!view.season_totals)
        return;
    line.set_token("AVG", rate_to_text_3(player.batting_totals.avg));
    line.set_token("HR", std::to_string(player.batting_totals.hr).c_str());
    line.set_token("RBI", std::to_string(player.batting_totals.rbi).c_str());
}

void set_pitcher_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, const PLAYER_LIST_VIEW &view)
{
    const PITCHING_RATING_SET &pitching =
        view.potential ? player.pitching_ratings.talent : player.pitching_ratings.overall;
    // Role and position codes go through the same text function, so either can be shown here. A
    // player listed with the pitchers whose position is not pitcher keeps his position code even
    // when roles are asked for.
    const int role = view.role_by_pitcher_role && player.position == POSITION_PITCHER ? player.role : player.position;
    line.set_token("Role", player_list_position_text(role).c_str());
    line.set_token("Stuff", rating(view.ratings_scale, pitching.stuff).c_str());
    line.set_token("Control", rating(view.ratings_scale, pitching.control).c_str());
    line.set_token("Movement", rating(view.ratings_scale, pitching.movement).c_str());
    if (!view.season_totals)
        return;
    const PITCHING_STATS &totals = player.pitching_totals;
    line.set_token("Rec", won_lost_text(totals.w, totals.l).c_str());
    line.set_token("ERA", rate_to_text_2(totals.era));
    line.set_token("IP", innings_text(totals.ip, totals.ipf).c_str());
    line.set_token("HA", std::to_string(totals.ha).c_str());
    line.set_token("BB", std::to_string(totals.bb).c_str());
    line.set_token("K", std::to_string(totals.k).c_str());
}

}   // namespace

void split_ranked(const PTRARRAY &list, int32_t count, std::vector<PLAYER_LIST_ENTRY> *batters,
                  std::vector<PLAYER_LIST_ENTRY> *pitchers)
{
    // A count above the list's length is cut to it, and a zero or negative count adds nothing. The
    // rank comes from the index in the whole list: for pitcher, catcher, pitcher the pitchers get
    // ranks 1 and 3 and the catcher rank 2. The vectors are appended to, not cleared.
    for (int32_t i = 0; i < std::min(count, list.count()); ++i) {
        PLAYER *player = list.get_as<PLAYER>(i);
        (player->position == POSITION_PITCHER ? pitchers : batters)->push_back({player, i + 1});
    }
}

std::string player_list_lines(TEMPLATES_ENGINE &line, const std::vector<PLAYER_LIST_ENTRY> &entries, bool pitchers,
                              const PLAYER_LIST_VIEW &view, int32_t *stripe)
{
    std::string lines;
    for (const PLAYER_LIST_ENTRY &entry : entries) {
        PLAYER &player = *entry.player;
        // Must come before the token setters, which read the ratings from the player record.
        PLAYER::load_scouted_ratings(player.player_id, -1);
        // One template object serves all entries, and several tokens are set only under a
        // condition, so the values of the previous player have to go first.
        line.clear_token_values();
        set_identity_tokens(line, player, entry.rank);
        if (view.season_totals) {
            // Runs before the batter or pitcher tokens are set, since those print the totals it
            // leaves in the record.
            sum_totals(player, pitchers, view);
            line.set_token("Level", get_league_level_name(player.last_season_level, false).c_str());
        }
        if (pitchers)
            set_pitcher_tokens(line, player, view);
        else
            set_batter_tokens(line, player, view);
        // The counter belongs to the caller and is raised once per line. After three batters (g,
        // blank, g) it stands at 3, so the first pitcher gets the blank class and the stripes
        // alternate across both tables.
        line.set_token("CLASS", (*stripe)++ % 2 == 0 ? "g" : "");
        // Called after the shared tokens, so a page can add its own or replace one already set.
        if (view.more_tokens)
            view.more_tokens(line, player);
        append_filled_piece(&line, &lines);
    }
    return lines;
}

void set_player_list_page_tokens(TEMPLATES_ENGINE &page, const LEAGUE &league)
{
    page.set_token("LEAGUE_FG_COLOR", report_colour_text(league.get_text_color()).c_str());
    page.set_token("LEAGUE_BG_COLOR", report_colour_text(league.get_background_color()).c_str());
    // Without a database or a world there is no current date, and DATE is left unset.
    const DATABASE *database = app_state.database;
    if (database && database->world)
        page.set_token("DATE", get_date_text(DATE_STYLE_MONTH_DAY_YEAR, database->world->current_date).c_str());
}
