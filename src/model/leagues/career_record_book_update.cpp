// career_record_book_update.cpp - a player's running total moved into or up
// a list of the league's record book, and the book's ids renumbered.
#include "model/leagues/career_record_book.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/id_change_table.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int NEWS_WORTHY_VALUE = 5;
constexpr int32_t SEASONS_FOR_CAREER_NEWS = 10;

// The news of a record list needs a league with history: one season for
// the single-season lists, ten for any list.
bool history_allows_news(const LEAGUE &league, int list_number)
{
    const int32_t seasons = league.histories.count();
    return (seasons >= 1 && list_number < CAREER_RECORD_BOOK_SEASON_LISTS) || seasons >= SEASONS_FOR_CAREER_NEWS;
}

} // namespace

bool CAREER_RECORD_BOOK::update_player_entry(const PLAYER &player, int list_number, int32_t value,
                                             uint8_t *rank_out, uint8_t *shared_out, int32_t *next_player_out,
                                             uint8_t *record_taken_out)
{
    *record_taken_out = 0;
    *next_player_out = 0;
    *rank_out = 0;
    *shared_out = 0;
    RECORD_BOOK_LIST *list = get_list(list_number);
    if (!list)
        return false;
    // Most totals a game checks stay below a full list's last: that answer
    // changes nothing either way, so it is given before the league is found.
    if (!may_enter(list_number, value))
        return false;
    const int capacity = capacity_of(list_number);
    const int32_t count = list->count();
    const DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    const LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return false;

    int32_t old_place = 0;
    bool was_shared = false;
    for (int32_t i = 0; i < count && old_place == 0; ++i)
        if (list->get(i)->player_id == player.player_id) {
            old_place = i + 1;
            was_shared = i + 1 < count && list->get(i + 1)->value == list->get(i)->value;
        }

    RECORD_BOOK_ENTRY entry;
    entry.player_id = player.player_id;
    entry.value = static_cast<int16_t>(value);
    entry.date = world->current_date;
    entry.team_id = player.team_id;
    int32_t index = -1;
    if (old_place > 0) {
        *list->get(old_place - 1) = entry;
        index = settle_record_book_entry(list, old_place - 1);
    } else if (count >= capacity) {
        // A full list: the entry takes the place of the one that falls off,
        // so nothing is allocated; one that only ties the last of the same
        // day stays out.
        index = place_in_full_record_book_list(list, entry);
        if (index < 0)
            return false;
    } else {
        if (!list->add(std::make_unique<RECORD_BOOK_ENTRY>(entry)))
            return false;
        index = settle_record_book_entry(list, list->count() - 1);
    }
    if (list->count() > capacity)
        list->remove(capacity);
    if (index >= capacity)
        return false;

    *rank_out = static_cast<uint8_t>(index + 1);
    if (index + 1 < list->count()) {
        *next_player_out = list->get(index + 1)->player_id;
        *shared_out = list->get(index + 1)->value == entry.value;
    }
    const bool history = history_allows_news(*league, list_number);
    if (index == 0 && was_shared && list->count() > 1 && list->get(1)->date.year != entry.date.year && history)
        *record_taken_out = 1;
    return value >= NEWS_WORTHY_VALUE && (old_place > index + 1 || was_shared) && history;
}

void CAREER_RECORD_BOOK::apply_id_changes(const ID_CHANGE_TABLE *table)
{
    for (RECORD_BOOK_LIST &list : lists)
        for (int32_t i = 0; i < list.count(); ++i)
            if (RECORD_BOOK_ENTRY *entry = list.get(i)) {
                entry->player_id = get_changed_id(entry->player_id, static_cast<int>(ID_KIND::PLAYER), table);
                entry->team_id = get_changed_id(entry->team_id, static_cast<int>(ID_KIND::TEAM), table);
            }
}
