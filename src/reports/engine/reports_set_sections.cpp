// reports_set_sections.cpp - the person, game and news sections of a
// report run: each builds its list once, then writes a page per entry.
#include "reports/engine/reports_set.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_page_writers.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *SECTIONS_LOG_TAG = "REPORTS_SET::create_reports";
// The progress text changes at list positions 0, 20, 40 and so on, not for each person.
constexpr int32_t PERSON_PROGRESS_EVERY = 20;

// True for a set date that falls on report_date or later; there is no upper limit. With a
// report_date of 3 May, 3 May passes and 2 May does not, and an unset date fails.
bool is_within_days(const CALENDAR_DATE &date, const CALENDAR_DATE &report_date)
{
    CALENDAR_DATE day;
    day.set_date(CALENDAR_MONTH(report_date.month), CALENDAR_YEAR(report_date.year),
                 CALENDAR_DAY(report_date.day));
    return date.is_set() && !date.is_before(day);
}

// Keeps the order in which entries first appear and ignores null. The search is linear, so filling
// a long list costs time in proportion to the square of its length.
template <typename T> void add_once(std::vector<T *> *list, T *entry)
{
    if (entry && std::find(list->begin(), list->end(), entry) == list->end())
        list->push_back(entry);
}

// A coach in no league now is named by the league's pages while he is
// available (its available coaches) or has managed in it (its history); a
// retired one who never managed there (an owner who passed away) is named
// by none.
bool named_without_league(const COACH &coach, int32_t league_id)
{
    return !coach.retired || coach.has_major_history(league_id);
}

// Human managers in no league qualify on their last league alone; the overload lets
// persons_of_leagues() ask the same question of both types.
bool named_without_league(const HUMAN_MANAGER &, int32_t) { return true; }

// Persons whose league is one of the leagues, or whose last league is one
// when they are in none now and its pages still name them. One who moved on
// to a league the run does not report gets no page here: no page of these
// leagues links him any more.
template <typename T>
std::vector<T *> persons_of_leagues(const OWNED_PTRARRAY<T> &table, const std::vector<const LEAGUE *> &leagues)
{
    std::vector<T *> list;
    for (const LEAGUE *league : leagues)
        for (int32_t i = 0; i < table.count(); ++i) {
            T *person = table.get(i);
            // For a report on league 5, a person with league_id 0 and last_league_id 5 can
            // qualify, but one with league_id 7 and last_league_id 5 does not.
            if (person && !person->deleted
                && (person->league_id == league->league_id
                    || (person->league_id == 0 && person->last_league_id == league->league_id
                        && named_without_league(*person, league->league_id))))
                add_once(&list, person);
        }
    return list;
}

} // namespace

// Gathers the players of all ticked rows into one list before writing, so someone tied to two
// reported leagues gets a single page request. The pointers stay owned by the database.
void REPORTS_SET::player_pages()
{
    add_to_log_file(SECTIONS_LOG_TAG, "Creating player reports");
    step_progress_bar_dialog();
    step_text.set("Building List of Players");
    show_progress();
    const DATABASE *league_data = app_state.database;
    // Here the option must be exactly 1, while key_on() accepts any nonzero value; without
    // options, retired players are left out.
    const bool with_retired = options && options->get_value(REPORT_KEY_RETIRED_PLAYERS) == 1;
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        if (!item.flags[REPORTS_FLAG_PLAYERS] || !reports_league_is_live(item.league))
            continue;
        const int32_t league_id = item.league->league_id;
        for (int32_t p = 0; p < league_data->players_by_id.count(); ++p) {
            PLAYER *player = league_data->players_by_id.get(p);
            if (!player || player->deleted || player->hidden)
                continue;
            // A retiree whom a saved box score names gets his page from the
            // run's link check.
            if (player->retired && !with_retired)
                continue;
            // A draft prospect made for the league's draft is its own before
            // any team has him: its draft pages link his page.
            if (player->league_id == league_id || player->draft_league_id == league_id
                || player->played_in_league_cached(item.league))
                add_once(&players, player);
        }
        PTRARRAY free_agents;
        item.league->get_free_agents(&free_agents);
        // Free agents may belong to no league and so fail the tests above. add_once() drops those
        // already in the list.
        for (int32_t f = 0; f < free_agents.count(); ++f)
            add_once(&players, free_agents.get_as<PLAYER>(f));
    }
    for (size_t position = 0; position < players.size(); ++position) {
        const PLAYER *player = players[position];
        // Free agents were added without the deleted test of the main loop, so it is made here for
        // the whole list.
        if (player->deleted)
            continue;
        // The number shown is the position in the list, not a count of pages. A deleted player is
        // passed over first, so if position 20 is deleted the text next changes at 40.
        if (position % PERSON_PROGRESS_EVERY == 0) {
            step_text.set(("Player Report " + std::to_string(position) + "...").c_str());
            show_progress();
        }
        REPORT_PAGE_REQUEST request;
        request.key = REPORT_KEY_PLAYER_REPORT;
        request.person_id = player->player_id;
        page_step(request, 'd');
    }
}

// Coaches and managers have no flag of their own here: a row that is ticked for players brings in
// both.
void REPORTS_SET::coach_and_manager_pages()
{
    const DATABASE *league_data = app_state.database;
    std::vector<const LEAGUE *> leagues;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        if (item.flags[REPORTS_FLAG_PLAYERS] && reports_league_is_live(item.league))
            leagues.push_back(item.league);
    }
    // Holds what differs between the two sections, so that a single loop can write both.
    struct SECTION {
        const char *log_text, *list_text, *progress_text;
        int32_t key;
    };
    const SECTION coaches{"Creating coach reports", "Building List of Coaches", "Coach Reports ",
                          REPORT_KEY_COACH_REPORT};
    const SECTION managers{"Creating human manager reports", "Building List of Human Managers",
                           "Manager Reports ", REPORT_KEY_HUMAN_MANAGER_REPORT};
    // The persons parameter is generic because the lists hold different types; the loop needs only
    // deleted and player_id from either.
    auto write_section = [&](const SECTION &section, const auto &persons) {
        add_to_log_file(SECTIONS_LOG_TAG, section.log_text);
        step_progress_bar_dialog();
        step_text.set(section.list_text);
        show_progress();
        for (size_t position = 0; position < persons.size(); ++position) {
            if (persons[position]->deleted)
                continue;
            if (position % PERSON_PROGRESS_EVERY == 0) {
                step_text.set((section.progress_text + std::to_string(position) + "...").c_str());
                show_progress();
            }
            REPORT_PAGE_REQUEST request;
            request.key = section.key;
            request.person_id = persons[position]->player_id;
            // Both kinds of page go to the coaches folder, which code 'g' stands for.
            page_step(request, 'g');
        }
    };
    write_section(coaches, persons_of_leagues(league_data->coaches, leagues));
    write_section(managers, persons_of_leagues(league_data->human_managers, leagues));
}

// Treats the two kinds of file differently: box scores already on disk are only listed, while a
// game log page is written now from the saved text log. Both need a played game of the row's
// league with two teams.
void REPORTS_SET::box_score_and_log_pages()
{
    add_to_log_file(SECTIONS_LOG_TAG, "Creating box scores and game log reports");
    step_progress_bar_dialog();
    const DATABASE *league_data = app_state.database;
    const WORLD &world = *league_data->world;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        const bool box_scores = item.flags[REPORTS_FLAG_BOX_SCORES] != 0;
        const bool logs = item.flags[REPORTS_FLAG_GAME_LOGS] != 0;
        if ((!box_scores && !logs) || !reports_league_is_live(item.league))
            continue;
        step_text.set((std::string("Box Scores/Logs ") + item.name.c_str()).c_str());
        show_progress();
        for (int32_t g = 0; g < world.schedule.count(); ++g) {
            const SCHEDULED_GAME *game = world.schedule.get(g);
            if (!game || game->deleted || !game->played || game->home_team <= 0 || game->away_team <= 0
                || game->league_id != item.league->league_id)
                continue;
            // A days value of 0 takes games of any date. Any other value turns the date test on,
            // and the cut-off itself comes from report_date.
            if (days != 0 && !is_within_days(game->get_date(), report_date))
                continue;
            const std::string id = std::to_string(game->game_id);
            // This bypasses page_step(), so the cancel and option checks are repeated here. For
            // game 812 the name is "game_box_812.html"; if that file is missing, list_file()
            // leaves it out.
            if (box_scores && keep_running() && key_on(REPORT_KEY_BOX_SCORE_FILE))
                list_file('e', "game_box_" + id + ".html");   // written when the game ended
            const std::string log_name = "log_" + id + ".txt";
            // Without a saved text log, such as "log_812.txt", there is nothing to build the page
            // from, so no request is made. The option and the cancel are checked in page_step().
            if (logs && league_data->game_logs_folder && league_data->game_logs_folder->file_exists(log_name.c_str())) {
                REPORT_PAGE_REQUEST request;
                request.key = REPORT_KEY_GAME_LOG_FILE;
                request.league_id = item.league->league_id;
                request.game_id = game->game_id;
                page_step(request, 'f');
            }
        }
    }
}

// Goes through all messages once per ticked row, so a message that names two reported leagues is
// requested for each, with that league's id in the request.
void REPORTS_SET::news_article_pages()
{
    add_to_log_file(SECTIONS_LOG_TAG, "Creating news reports");
    step_progress_bar_dialog();
    const DATABASE *league_data = app_state.database;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        if (!item.flags[REPORTS_FLAG_NEWS] || !reports_league_is_live(item.league))
            continue;
        step_text.set((std::string("News ") + item.name.c_str()).c_str());
        show_progress();
        for (int32_t m = 0; m < league_data->messages.count(); ++m) {
            const MAIL_MESSAGE *message = league_data->messages.get(m);
            if (!message || message->deleted || !message->names_league(item.league->league_id))
                continue;
            // The same rule as for games: 0 takes messages of any date, otherwise those dated
            // report_date or later; a message with no date set is then left out.
            if (days != 0 && !is_within_days(message->date, report_date))
                continue;
            REPORT_PAGE_REQUEST request;
            request.key = REPORT_KEY_LEAGUE_NEWS_ARTICLE;
            request.league_id = item.league->league_id;
            request.message_id = message->id;
            page_step(request, 'b');
        }
    }
}
