// coach_report_page.cpp - the coach and human manager pages: one main
// template filled in one piece, the shared coach header and a managing
// history row per season. The manager page is the coach page without the
// team block, the ratings, the contract and the staff job of each row.
#include "reports/players/coach_report_page.h"

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/players/player_report_parts.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {


// Writes the page of a coach or a human manager through one code path, with STAFF_SUBJECT carrying
// the person, his history, club and league from step to step. write_person_page looks the person
// up, builds the subject and has find_club complete it; write_staff_page then opens the file,
// fills the page template and sets the separately rendered header and history rows as tokens. A
// null coach pointer selects the manager variant throughout. The subject holds references, so
// database, world and person must outlive it.
struct STAFF_SUBJECT {
    DATABASE &database;
    WORLD &world;
    PERSON &person;
    const std::vector<std::unique_ptr<TEAM_HISTORY>> &history;
    COACH *coach = nullptr;   // null on the manager page
    // Null when the person has no club or its id finds no team; the code below tests it before
    // each use.
    TEAM *team = nullptr;
    // Can differ from the team's league, because the person's own league is preferred.
    LEAGUE *league = nullptr;
};


// Team, league and nickname tokens are set only when there is something to show, which relies on
// write_staff_page having cleared the cached header template first.
void fill_page_header(STAFF_SUBJECT &subject, int32_t id, const std::string &picture, TEMPLATES_ENGINE &header)
{
    if (const TEAM *team = subject.team) {
        header.set_token("TEAM_ID", long_to_text(team->team_id));
        std::string name = team->get_name_copy(true).c_str();
        // An affiliate carries its parent's abbreviation: a team named "Rivers" under a parent
        // "ABC" becomes "Rivers (ABC)".
        if (team->parent_team_id != 0)
            name += std::string(" (") + subject.database.get_team_abbr(team->parent_team_id).c_str() + ")";
        header.set_text_token("TEAMNAME", name.c_str());
        header.set_text_token("TEAMNICK", team->nickname.c_str());
    }
    // Set for a person without a club too, with an empty file name; the caller then takes the logo
    // out of the rendered header.
    header.set_image_token(REPORT_TEAM_LOGO_FOLDER, subject.team ? subject.team->logo_file.c_str() : "",
                           "TEAM_LOGO_");
    if (const LEAGUE *league = subject.league) {
        header.set_token("LEAGUE_ID", long_to_text(league->league_id));
        header.set_text_token("LEAGUENAME", league->name.c_str());
        header.set_text_token("LEAGUE_ABBR", league->abbr.c_str());
    }
    header.set_text_token("COACHPHOTO", picture.c_str());
    header.set_token("COACH_ID", long_to_text(id));
    header.set_text_token("FULL_NAME", quotes_to_apostrophes(subject.person.get_full_name(false).c_str()).c_str());
    header.set_text_token("FULL_NAME_NICK",
                          quotes_to_apostrophes(subject.person.get_full_name(true).c_str()).c_str());
    // This is the stored age, while the page body counts its own from the date of birth.
    header.set_token("AGE", short_to_text(subject.person.age));
    header.set_token("DATE", get_date_text(2, subject.world.current_date).c_str());
    // A null coach means a human manager, who is given a fixed title. A coach whose position is 0
    // gets no POSITION token; otherwise the text comes from his occupation, whereas
    // NormalOccupation in the body comes from his position.
    if (!subject.coach)
        header.set_token("POSITION", "General Manager");
    else if (subject.coach->position != 0)
        header.set_token("POSITION", get_staff_position_text(subject.coach->occupation, true).c_str());
    // The surrounding quotes are ready-made entities, so only the nickname itself is escaped;
    // escaping the joined text would turn their ampersands into &amp; and show them as text.
    if (const char *nick = subject.person.get_nick_name(); nick && *nick)
        header.set_token("NICKNAME", (std::string("&quot;") + html_escape_text(nick) + "&quot;").c_str());
    header.set_token("TEAM_STATUS", subject.team ? person_team_status_text(*subject.team).c_str() : "");
}

// Fills the team tokens of the page body, for coaches only. Without a club the names stay unset,
// but the logo and photo tokens are still set.
void set_team_block(STAFF_SUBJECT &subject, const std::string &picture, TEMPLATES_ENGINE &page)
{
    if (const TEAM *team = subject.team) {
        page.set_token("TEAM_ID", long_to_text(team->team_id));
        // TEAMNAME takes the other form of the name than the header's token of the same name; the
        // header's form goes into TEAM_NAME here.
        page.set_text_token("TEAMNAME", team->get_name_copy(false).c_str());
        page.set_text_token("TEAM_NAME", team->get_name_copy(true).c_str());
        page.set_text_token("TEAMNICK", team->nickname.c_str());
        // Looked up from the team, not taken from subject.league, so the body shows the club's
        // league even when the coach's own league is another.
        if (const LEAGUE *league = subject.database.get_league(team->league_id)) {
            page.set_token("LEAGUE_ID", long_to_text(league->league_id));
            // The body names the league by its abbreviation.
            page.set_text_token("LEAGUENAME", league->abbr.c_str());
        }
    }
    page.set_image_token(REPORT_TEAM_LOGO_FOLDER, subject.team ? subject.team->logo_file.c_str() : "",
                         "TEAM_LOGO_");
    page.set_text_token("COACHPHOTO", picture.c_str());
}

void set_coach_ratings(const COACH &coach, RATING_SCALE scale, TEMPLATES_ENGINE &page)
{
    // Each pair ties a template token to the field it shows, so a new rating needs a pair here and
    // a token of that name in the template. FatigueRecovery is the one whose field has a different
    // name, heal_rest.
    const std::pair<const char *, int16_t> ratings[] = {
        {"HandleRookies", coach.handle_rookies}, {"HandleVeterans", coach.handle_veterans},
        {"HandlePlayers", coach.handle_players}, {"TeachHitting", coach.teach_hitting},
        {"TeachPitching", coach.teach_pitching}, {"TeachFielding", coach.teach_fielding},
        {"ScoutMajor", coach.scout_major},       {"ScoutMinor", coach.scout_minor},
        {"ScoutInternational", coach.scout_international}, {"ScoutAmateur", coach.scout_amateur},
        {"HealArms", coach.heal_arms},           {"HealLegs", coach.heal_legs},
        {"HealBack", coach.heal_back},           {"HealOther", coach.heal_other},
        {"FatigueRecovery", coach.heal_rest},
    };
    for (const auto &[name, rating] : ratings)
        page.set_token(name, UTILITY_FUNCTIONS::get_rating_string(scale, rating).c_str());
}

void set_coach_facts(STAFF_SUBJECT &subject, TEMPLATES_ENGINE &page)
{
    // Needs a coach: the pointer is followed without a test, so the caller checks it first.
    const COACH &coach = *subject.coach;
    page.set_text_token("BornIn", subject.person.get_birth_city_name(true).c_str());
    page.set_token("Height", UTILITY_FUNCTIONS::get_player_height_string(coach.height).c_str());
    page.set_token("Weight", UTILITY_FUNCTIONS::get_player_weight_string(coach.weight).c_str());
    page.set_token("NormalOccupation", get_coach_type_text(coach.position, true).c_str());
    page.set_token("Salary", subject.database.format_money(coach.contract_salary).c_str());
    page.set_token("DurationLeft", (std::string(uchar_to_text(coach.contract_years)) + " Years").c_str());
    page.set_token("ScoutPreference", get_scouting_preference_text(coach.scout_amateur_preference).c_str());
}

const char *post_season_text(const TEAM_HISTORY &row)
{
    // The title is tested first because a champion's row may have both flags set and should show
    // the higher result.
    if (row.won_playoffs)
        return "Won Championship";
    return row.made_playoffs ? "Made Playoffs" : "-";
}

std::string managing_history(STAFF_SUBJECT &subject)
{
    TEMPLATES_ENGINE &line = player_page_template("coach_report_managing_history.tpl");
    std::string rows;
    // Rows keep the order of the person's history; empty slots are skipped.
    for (const auto &row : subject.history) {
        if (!row)
            continue;
        // One template serves every row, so the previous season's values are cleared before the
        // next is filled.
        line.clear_token_values();
        line.set_token("Year", long_to_text(row->year));
        line.set_token("League_ID", long_to_text(row->league_id));
        line.set_token("Team_ID", long_to_text(row->team_id));
        line.set_text_token("League_Name", subject.database.get_league_abbr(row->league_id).c_str());
        // A team that no longer exists leaves the name empty, but the row keeps its id, record and
        // finish.
        const TEAM *team = subject.database.get_team(row->team_id);
        // The name is the one the team had in that season, so an old row does not change when a
        // club is renamed.
        line.set_text_token("Team_Name", team ? team->get_name_in_year(row->year, false).c_str() : "");
        // The manager page has no staff job, so this token stays unset there.
        if (subject.coach)
            line.set_token("J", get_staff_position_text(row->occupation, true).c_str());
        line.set_token("G", short_to_text(row->g));
        line.set_token("W", short_to_text(row->w));
        line.set_token("L", short_to_text(row->l));
        line.set_token("WPct", double_to_string(row->pct, 3).c_str());
        line.set_token("Finish", get_ordinal_text(row->pos).c_str());
        line.set_token("PostSeasonWins", post_season_text(*row));
        rows += line.get_template_text();
    }
    return rows;
}

bool write_staff_page(STAFF_SUBJECT &subject, int32_t id, const char *template_name, const char *file_name)
{
    TEMPLATES_ENGINE &page = player_page_template(template_name);
    set_head_bits_token(&page);
    // Opened before the filling, so a failure returns early without rendering anything. The folder
    // pointer is followed here untested; write_person_page has already checked it.
    std::unique_ptr<DATA_FILE> file =
        TEMPLATES_ENGINE::open_target_file(file_name, *subject.database.html_coaches_folder);
    if (!file)
        return false;
    PERSON &person = subject.person;
    const std::string title = subject.coach ? "Coach Report for " : "Manager Report for ";
    page.set_text_token("TITLE", (title + person.get_full_name(true).c_str()).c_str());
    page.set_token("SUBTITLE", format_date(subject.world.current_date, 8, nullptr));
    page.set_text_token("COACH_NAME", person.get_full_name(false).c_str());
    page.set_token("COACH_ID", long_to_text(id));

    // Worked out once and handed to both the header and the team block, so the two show the same
    // picture.
    const std::string picture = person_picture_address(person.get_picture_path().c_str(), "default_profile_picture.png");
    TEMPLATES_ENGINE *header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_COACH);
    // The header comes from a shared cache and may still hold the last person's tokens. As several
    // are set only conditionally, a person without a club would otherwise show someone else's
    // team.
    header->clear_token_values();
    fill_page_header(subject, id, picture, *header);
    // The edits below work on this copy of the rendered text, so the cached template keeps its
    // links and logo for the next person.
    std::string header_text = header->get_template_text();
    // A team whose pages the report run leaves out is named, not linked.
    if (subject.team && !report_team_pages_written(subject.team->league_id))
        drop_links_to(&header_text, "../teams/team_" + std::to_string(subject.team->team_id) + ".html");
    // With no club there is no logo to show and no team name for the header line, so both places
    // are reworked in the text.
    if (!subject.team) {
        drop_header_logo(&header_text);
        name_clubless_header_line(&header_text);
    }
    page.set_token("PAGE_HEADER_COACH", header_text.c_str());
    if (subject.coach)
        set_team_block(subject, picture, page);

    // The name getters can give null, which is replaced by an empty text before the tokens are
    // set.
    const char *first = person.get_first_name();
    const char *last = person.get_last_name();
    const char *nick = person.get_nick_name();
    page.set_text_token("FirstName", first ? first : "");
    page.set_text_token("LastName", last ? last : "");
    page.set_text_token("Nickname", nick ? nick : "");
    // The world stores the scale as a plain number, hence the cast; it applies to all the coach's
    // ratings.
    if (subject.coach)
        set_coach_ratings(*subject.coach, static_cast<RATING_SCALE>(subject.world.coach_ratings_scale), page);
    // Counted from the date of birth to the world's current date, without using the stored age.
    page.set_token("Age", short_to_text(static_cast<int16_t>(years_between(person.date_of_birth,
                                                                           subject.world.current_date))));
    page.set_token("DOB", format_date(person.date_of_birth, 2, nullptr));
    const char *demonym = subject.world.get_nation_demonym(person.nation_id);
    page.set_text_token("Nationality", demonym ? demonym : "");
    if (subject.coach)
        set_coach_facts(subject, page);
    page.set_token("ManagingHistory", managing_history(subject).c_str());
    set_page_footer_tokens(&page);
    // Every token has to be set by this point, since this call writes the filled page to the file.
    page.write_buffer_to_target_file(file.get());
    close_template_target_file(file);
    return true;
}

// The person's club and league: his own league, else his club's.
void find_club(STAFF_SUBJECT &subject, int32_t team_id, int32_t league_id)
{
    subject.team = team_id > 0 ? subject.database.get_team(team_id) : nullptr;
    // The result is tested, not the id, so a league id that finds nothing also falls back to the
    // club's league. A person with league id 0 on a team of league 5 gets league 5.
    subject.league = league_id > 0 ? subject.world.get_league(league_id) : nullptr;
    if (!subject.league && subject.team)
        subject.league = subject.world.get_league(subject.team->league_id);
}

// The shared path for both kinds of person. PERSON_TYPE must offer deleted, history, team_id and
// league_id, and lookup turns the id into a pointer, null when there is no such person.
template <typename PERSON_TYPE, typename LOOKUP>
bool write_person_page(int32_t id, VOND_STRING *file_name, const char *prefix, const char *template_name,
                       LOOKUP lookup)
{
    // Set before any check, so the caller has the name even when no page is written: coach 17
    // gives "coach_17.html".
    file_name->set((prefix + std::to_string(id) + ".html").c_str());
    DATABASE *database = app_state.database;
    bool written = false;
    // The lookup runs only with a database and a positive id; otherwise the person is null and the
    // result false.
    PERSON_TYPE *person = database && id > 0 ? lookup(*database, id) : nullptr;
    // World and folder are checked here because the code further down follows both without testing
    // them.
    if (person && !person->deleted && database->world && database->html_coaches_folder) {
        STAFF_SUBJECT subject{*database, *database->world, *person, person->history};
        // Decided at compile time: with a plain if, the assignment would also have to compile for
        // HUMAN_MANAGER, which is not a COACH.
        if constexpr (std::is_same_v<PERSON_TYPE, COACH>)
            subject.coach = person;
        // Must come before the page is written, as the header, the links and the team block depend
        // on the club found here.
        find_club(subject, person->team_id, person->league_id);
        written = write_staff_page(subject, id, template_name, file_name->c_str());
    }
    // Reached on every path, also when the person was not found or the file did not open, so page
    // templates are not kept past the call.
    release_page_templates();
    return written;
}

}   // namespace

bool write_coach_report_page(int32_t coach_id, VOND_STRING *file_name)
{
    return write_person_page<COACH>(coach_id, file_name, "coach_", "coach_report_page.tpl",
                                    [](DATABASE &database, int32_t id) { return database.get_coach(id); });
}

bool write_human_manager_report_page(int32_t manager_id, VOND_STRING *file_name)
{
    return write_person_page<HUMAN_MANAGER>(
        manager_id, file_name, "human_manager_", "human_manager_report_page.tpl",
        [](DATABASE &database, int32_t id) { return database.get_human_manager(id); });
}

// For callers that need only the file name: it is set even when no page was written, and the
// result is dropped.
void make_coach_report_page(int32_t coach_id, VOND_STRING *file_name)
{
    write_coach_report_page(coach_id, file_name);
}

void make_human_manager_report_page(int32_t manager_id, VOND_STRING *file_name)
{
    write_human_manager_report_page(manager_id, file_name);
}
