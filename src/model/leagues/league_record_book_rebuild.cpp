// league_record_book_rebuild.cpp - the career record book filled afresh
// from the league's best single seasons and career leaders.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// The statistic of each single-season list; the career lists follow in the
// same order.
constexpr int BOOK_CODES[CAREER_RECORD_BOOK_SEASON_LISTS] = {505, 509, 510, 511, 516, 515, 514, 512, 603, 625, 607};

// The career total of a book statistic from the totals the career builder
// left on the player.
int32_t career_total(const PLAYER &player, int code)
{
    const BATTING_STATS &b = player.batting_totals;
    const PITCHING_STATS &p = player.pitching_totals;
    switch (code) {
    case 505: return b.h;
    case 509: return b.d;
    case 510: return b.t;
    case 511: return b.hr;
    case 516: return b.bb;
    case 515: return b.r;
    case 514: return b.rbi;
    case 512: return b.sb;
    case 603: return p.w;
    case 625: return p.k;
    case 607: return p.s;
    default: return 0;
    }
}

std::unique_ptr<RECORD_BOOK_ENTRY> book_entry(int32_t player_id, int32_t value, const CALENDAR_DATE &date)
{
    auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
    entry->player_id = player_id;
    entry->value = static_cast<int16_t>(value);
    entry->date = date;
    return entry;
}

} // namespace

void LEAGUE::rebuild_history_lists()
{
    const DATABASE *database = app_state.database;
    const WORLD *game_world = database ? database->world.get() : nullptr;
    if (!game_world || parent_league_id != 0)
        return;
    career_record_book.clear();
    // Every entry is dated in the season before this one; a day the month
    // lacks in that year becomes 0.
    CALENDAR_DATE date = game_world->current_date;
    date.set_year(CALENDAR_YEAR(std::max(0, season_year - 1)));
    OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> seasons;
    PTRARRAY careers;
    for (int s = 0; s < CAREER_RECORD_BOOK_SEASON_LISTS; ++s) {
        const int code = BOOK_CODES[s];
        RECORD_BOOK_LIST *season_list = career_record_book.get_list(s);
        build_single_season_list(&seasons, code, 0);
        for (int32_t i = 0; i < std::min<int32_t>(seasons.count(), CAREER_RECORD_BOOK_SEASON_LIMIT); ++i) {
            const PLAYER_LEAGUE_LEADER *line = seasons.get(i);
            season_list->add(book_entry(line->league_id, static_cast<int32_t>(std::trunc(line->value)), date));
        }
        seasons.clear();
        RECORD_BOOK_LIST *career_list = career_record_book.get_list(s + CAREER_RECORD_BOOK_SEASON_LISTS);
        build_career_list(&careers, code, 0, false);
        for (int32_t i = 0; i < std::min<int32_t>(careers.count(), CAREER_RECORD_BOOK_CAREER_LIMIT); ++i) {
            const PLAYER *player = careers.get_as<PLAYER>(i);
            career_list->add(book_entry(player->player_id, career_total(*player, code), date));
        }
        careers.clear();
    }
}
