// player_header.cpp - the personal details and status rows of a player and
// their layout.
#include "pages/player_views/player_header.h"

#include <cmath>

#include "ai/money/money_rules.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/school.h"
#include "model/ratings/fatigue.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/profile_grid.h"
#include "platform/image.h"
#include "platform/vond_string.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int HEADER_PICTURE_WIDTH = 60, HEADER_PICTURE_HEIGHT = 90;

// Goes up one level only. A parent id that leads to no league gives the league itself back, and
// null stays null.
const LEAGUE *with_parent(const DATABASE &database, const LEAGUE *league)
{
    if (league && league->parent_league_id > 0)
        if (const LEAGUE *parent = database.get_league(league->parent_league_id))
            return parent;
    return league;
}

// Grades run from 1, the worst, to 5, the best: 1 gives the very low style and 3 the medium one.
// Any other number gives the plain left-aligned style instead of reading outside the table.
const char *grade_style(int grade)
{
    static const char *const STYLES[] = {"GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_MEDIUM_VALUE",
                                         "GRID_ENTRY_HIGH_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"};
    return grade >= 1 && grade <= 5 ? STYLES[grade - 1] : "GRID_ENTRY_LEFT";
}

// Leaves the row's kind at its default; callers that want a link, a flag or an image set those
// fields on the returned row.
PLAYER_VIEW_ROW text_row(const std::string &label, const std::string &value, const char *style = "GRID_ENTRY_LEFT")
{
    PLAYER_VIEW_ROW row;
    row.label = label;
    row.value = value;
    row.style = style;
    return row;
}

// Codes start at 1, so 4 reads entry 3, "Bullpen". Codes outside 1 to 9 give an empty text.
const char *expectation_text(int code)
{
    static const char *const TEXTS[] = {"No expectation", "Starting lineup", "Starting rotation", "Bullpen", "Closer",
                                        "Bench player", "Top of the lineup", "Middle of the lineup ",
                                        "Playing in majors"};
    return code >= 1 && code <= 9 ? TEXTS[code - 1] : "";
}

// The table has 15 names for positions 0 to 14, and a higher position shows "-". Position 1 alone
// gets the role in brackets after it.
std::string position_text(const PLAYER &player)
{
    static const char *const NAMES[] = {"All Players", "Pitcher", "Catcher", "First Base", "Second Base",
                                        "Third Base", "Shortstop", "Left Field", "Center Field", "Right Field",
                                        "Designated Hitter", "Starting Pitcher", "Reliever", "Closer", "All Batters"};
    std::string text = player.position <= 14 ? NAMES[player.position] : "-";
    if (player.position == 1)
        text += std::string(" (") + get_pitcher_role_text(player.role, true).c_str() + ")";
    return text;
}

// Gives "Name (LGE)", or "Name (LGE, ORG)" when the team has a parent. The second abbreviation
// comes from the player's organization_id, not from the parent team, and is dropped when that id
// leads to no team.
std::string team_text(const DATABASE &database, const PLAYER &player, const TEAM &team)
{
    std::string text = team.name.c_str();
    const LEAGUE *league = database.get_league(team.league_id);
    text += " (";
    text += league ? league->abbr.c_str() : "";
    if (team.get_parent_team())
        if (const TEAM *organization = database.get_team(player.organization_id))
            text += std::string(", ") + organization->abbr.c_str();
    return text + ")";
}

// mlb_service_days is the running total, so the days of the full years are taken off for display.
// With 170 days to a year, 2 years and 400 days, it reads "2 Year(s), 60 Days". The year's length
// comes from the player's rules league, or the main league when he has none.
std::string major_service_text(const DATABASE &database, const PLAYER &player)
{
    if (player.mlb_service_days == 0)
        return "None";
    const LEAGUE *league = player_rules_league(database, player);
    if (!league)
        league = database.get_main_league();
    const int min_days = league ? league->rules_min_service_days : 0;
    return std::to_string(player.mlb_service_years) + " Year(s), "
           + std::to_string(player.mlb_service_days - player.mlb_service_years * min_days) + " Days";
}

// Compares addresses, so the context must point at the same PLAYER object, not at a copy. An empty
// slot matches nobody.
bool is_game_pitcher(const PLAYER &player, const PLAYER_HEADER_CONTEXT &context)
{
    return &player == context.game_pitchers[0] || &player == context.game_pitchers[1];
}

// A pitcher of the current game is judged by his pitches today against today's limit; everyone
// else by the rested percentage of his fatigue state.
PLAYER_VIEW_ROW rest_row(const PLAYER &player, const PLAYER_HEADER_CONTEXT &context)
{
    if (is_game_pitcher(player, context)) {
        const int count = player.game_block.pitches_today, threshold = player.game_block.pitch_limit_today;
        // The higher mark is tested first, or it would never be reached. With a limit of 100, 121
        // pitches give "Exhausted", 101 to 120 "Tired" and up to 100 "OK".
        if (count > static_cast<int>(std::lround(threshold * 1.2)))
            return text_row("Rest Status", "Exhausted", grade_style(1));
        if (count > threshold)
            return text_row("Rest Status", "Tired", grade_style(2));
        return text_row("Rest Status", "OK ", grade_style(5));
    }
    FATIGUE_STATE state;
    player.get_fatigue_state(&state, false);
    return rest_percent_row(state.rested_percent);
}

}   // namespace

// Defined outside the unnamed namespace because the header offers it to other code too; rest_row
// above relies on that declaration.
PLAYER_VIEW_ROW rest_percent_row(double rest)
{
    // Word and grade have separate steps. 20 and 40 read "Exhausted" and "Tired" but share grade
    // 2, while 80 and 100 both read "Rested" with grades 4 and 5. Both are chosen from the
    // unrounded value, so 99.6 shows as 100% and still gets grade 4.
    const char *word = rest < 10 ? "Totally Exhausted" : rest < 35 ? "Exhausted" : rest <= 50 ? "Tired"
                                                      : rest <= 75 ? "Slightly Tired" : "Rested";
    const int grade = rest < 10 ? 1 : rest <= 50 ? 2 : rest <= 75 ? 3 : rest < 100 ? 4 : 5;
    return text_row("Rest Status", std::to_string(std::lround(rest)) + "% - " + word + " ", grade_style(grade));
}

namespace {

// The team's list decides whether he is on it; the player's own fields only supply the wording.
// With no days left he "May return", and the 60-day note is added in either case.
std::string disabled_list_text(const DATABASE &database, const PLAYER &player)
{
    const TEAM *team = database.get_team(player.team_id);
    if (!team || !team->is_on_disabled_list(player.player_id, false))
        return "Not on DL";
    std::string text = player.injury_dl_left > 0 ? std::to_string(player.injury_dl_left) + " day(s) left" : "May return";
    if (player.is_on_dl60)
        text += " (60-day DL)";
    return text;
}

// Null becomes an empty text. Only a plain a to z is raised; any other first character stays as it
// is.
std::string capitalised(const char *text)
{
    std::string made = text ? text : "";
    if (!made.empty() && made[0] >= 'a' && made[0] <= 'z')
        made[0] = static_cast<char>(made[0] - 'a' + 'A');
    return made;
}

// The caller has already found the player injured. Day-to-day and out share most rows; only the
// day-to-day case adds the performance loss.
void add_injury_rows(std::vector<PLAYER_VIEW_ROW> &rows, const DATABASE &database, const PLAYER &player)
{
    const bool day_to_day = player.injury_dtd_injury != 0;
    rows.push_back(day_to_day ? text_row("Health Status", "Day-to-Day ", "GRID_ENTRY_LOW_VALUE")
                              : text_row("Health Status", "OUT ", "GRID_ENTRY_VERY_LOW_VALUE"));
    // A date that was never filled in would otherwise be printed; years up to 1800 count as no
    // date.
    if (player.dl_date.year > 1800)
        rows.push_back(text_row("Date of Injury", format_date(player.dl_date, 2, nullptr)));
    rows.push_back(text_row("Diagnosis", capitalised(get_injury_name(player))));
    // The order matters: a career-ending injury wins over the 1000 that marks a pending diagnosis,
    // and only then is the number read as a duration. The text is copied into the string before
    // the temporary behind it goes away.
    std::string recovery = player.injury_career_ending ? "Career Over!"
                           : player.injury_left == 1000 ? "Diagnosis pending"
                                                       : get_duration_text(player.injury_left, true).c_str();
    rows.push_back(text_row("Recovery Time", recovery));
    if (day_to_day)
        rows.push_back(text_row("Performance Loss", std::to_string(player.dtd_injury_effect) + "%"));
    rows.push_back(text_row("Disabled List", disabled_list_text(database, player)));
}

// May be null when no human manager is active, so every caller tests it before use.
const HUMAN_MANAGER *user_manager(const DATABASE &database)
{
    return database.active_human_manager;
}

// A null rules league gives false, and the caller depends on that when it dereferences rules after
// a true answer. An eligible player passes at once; any other must play in a league that feeds the
// rules league.
bool draft_block_applies(const DATABASE &database, const PLAYER &player, const LEAGUE *rules)
{
    if (player.draft_league_id == 0 || player.retired || !rules || !rules->rules_financials)
        return false;
    if (player.draft_eligible)
        return true;
    const LEAGUE *own = database.get_league(player.league_id);
    if (!own || own->feeder_for_league_id != rules->league_id)
        return false;
    // The age counts on the day of the draft, not today.
    const int age = years_between(player.date_of_birth, rules->draft_date);
    return age > rules->age_minimum && (player.league_id != 0 || age <= rules->age_minimum + 1);
}

// next_draft_type 0 is the first-year draft. Its school rows and the signability row never appear
// together, since draft_signability answers false for that type.
void add_draft_rows(std::vector<PLAYER_VIEW_ROW> &rows, const DATABASE &database, PLAYER &player,
                    const LEAGUE &rules, bool player_page)
{
    const bool first_year_draft = rules.next_draft_type == 0;
    rows.push_back(text_row(player_page ? "Bonus Demand" : "Draft Bonus Demand",
                            draft_bonus_demand_text(database, player, rules)));
    if (first_year_draft) {
        rows.push_back(text_row("Eligible from", player.college ? "College" : "High School"));
        const WORLD *world = database.world.get();
        if (const SCHOOL *school = world ? world->get_school(player.school_id) : nullptr) {
            std::string where = school->name.c_str();
            where += " (";
            // The city is left out when the school is named after it: "Springfield (Illinois)",
            // but "Central (Springfield, Illinois)".
            if (!(school->city_name == school->name))
                where += std::string(school->city_name.c_str()) + ", ";
            where += std::string(school->state_name.c_str()) + ")";
            rows.push_back(text_row("School", where));
            static const char *const LEVELS[] = {"-", "Poor", "Fair", "Average", "Good", "Great"};
            // Levels above 5 show as "Great", which keeps the index inside the six texts.
            rows.push_back(text_row("Competition Level", LEVELS[player.school_level >= 5 ? 5 : player.school_level]));
        }
    }
    std::string label, value;
    if (draft_signability(database, player, rules, &label, &value))
        rows.push_back(text_row(label, value));
}

// Tested only after the draft block has been ruled out. It holds outside the regular season, and a
// null rules league gives false.
bool free_agent_block_applies(const PLAYER &player, const LEAGUE *rules)
{
    return player.free_agent && !player.retired && !player.draft_eligible && rules && rules->rules_financials
           && rules->league_state != LEAGUE_STATE_REGULAR_SEASON && !player.injury_career_ending;
}

// Without a manager the demand is asked for team 0. The button depends on the league of the
// manager's team, not on the player's league.
void add_free_agent_rows(std::vector<PLAYER_VIEW_ROW> &rows, const DATABASE &database, PLAYER &player,
                         const PLAYER_HEADER_CONTEXT &context)
{
    const HUMAN_MANAGER *manager = user_manager(database);
    rows.push_back(text_row("Contract Demand",
                            database.format_money(player.get_asking_salary(manager ? manager->team_id : 0)).c_str()));
    rows.push_back(text_row("Free Agent Type", context.player_page && player.free_agent_type == 4
                                                   ? "Compensation"
                                                   : free_agent_type_text(player.free_agent_type)));
    const LEAGUE *league = user_manager_league(database);
    // On the player page the button appears only if the league lets this team sign him; elsewhere
    // the financial rules are enough.
    if (league && league->rules_financials
        && (!context.player_page
            || league->can_sign_player(player.player_id, manager ? manager->team_id : 0, false, false))) {
        PLAYER_VIEW_ROW button;
        button.kind = PLAYER_VIEW_ROW::KIND::BUTTON;
        button.label = "Offer Contract";
        button.style = "PANEL_BUTTON_SMALL";
        button.command = context.offer_contract_command;
        rows.push_back(button);
    }
}

// The newest day is the last element of fatigue_pitches, so the index runs backwards while the
// labels run from today into the past. There are six labels, so FATIGUE_DAYS must not grow beyond
// 6 without adding more.
void add_pitch_count_rows(std::vector<PLAYER_VIEW_ROW> &rows, const PLAYER &player)
{
    static const char *const LABELS[] = {"Pitches Today", "Pitches Yesterday", "2 Days ago", "3 Days ago",
                                         "4 Days ago", "5 Days ago"};
    for (int i = 0; i < FATIGUE_DAYS; ++i)
        rows.push_back(text_row(LABELS[i], std::to_string(player.fatigue_pitches[FATIGUE_DAYS - 1 - i])));
}

}   // namespace

// "Slot" replaces the amount only in a first-year draft, when the player refuses the active
// manager's team. Without a manager the amount is shown.
std::string draft_bonus_demand_text(const DATABASE &database, PLAYER &player, const LEAGUE &rules)
{
    const HUMAN_MANAGER *manager = user_manager(database);
    if (rules.next_draft_type == 0 && manager && player.refuses_team(manager->team_id))
        return "Slot";
    return database.format_money(player.draft_bonus_demand).c_str();
}

// label and value are written only when the answer is true; on false they keep what they held.
bool draft_signability(const DATABASE &database, PLAYER &player, const LEAGUE &rules, std::string *label,
                       std::string *value)
{
    const HUMAN_MANAGER *manager = user_manager(database);
    const TEAM *team = manager ? database.get_team(manager->team_id) : nullptr;
    if (!rules.advanced_draftee_signing || !team || rules.next_draft_type != 0)
        return false;
    *label = std::string("Signability for ") + team->name.c_str();
    *value = get_difficulty_text(player.get_draft_signability(team->team_id)).c_str();
    return true;
}

// Any broken link on the way from manager to team to league gives null.
const LEAGUE *user_manager_league(const DATABASE &database)
{
    const HUMAN_MANAGER *manager = user_manager(database);
    const TEAM *team = manager ? database.get_team(manager->team_id) : nullptr;
    return team ? database.get_league(team->league_id) : nullptr;
}

// Types 0 to 4 have a text; any other gives an empty one.
const char *free_agent_type_text(int type)
{
    static const char *const TEXTS[] = {"No Compensation", "Type C", "Type B", "Type A", "Compensation elig."};
    return type >= 0 && type <= 4 ? TEXTS[type] : "";
}

// The league he is in comes first, then the last one he was in, each replaced by its parent league
// where there is one. Null when neither id leads to a league.
const LEAGUE *player_rules_league(const DATABASE &database, const PLAYER &player)
{
    if (const LEAGUE *own = database.get_league(player.league_id))
        return with_parent(database, own);
    return with_parent(database, database.get_league(player.last_league_id));
}

// Adds the league whose draft he belongs to as a last resort, for a player with neither a current
// nor a last league. That one is not replaced by its parent.
const LEAGUE *player_draft_rules_league(const DATABASE &database, const PLAYER &player)
{
    if (const LEAGUE *league = player_rules_league(database, player))
        return league;
    return database.get_league(player.draft_league_id);
}

// The tests run from few years to many, each relying on the earlier ones having failed. With
// arbitration at 3 and free agency at 6: 0 and 1 give minimum, 2 possible arbitration, 3 and 4
// arbitration, 5 possible free agency, 6 free agent. A super two player with 2 years already gets
// arbitration.
const char *contract_status_text(int years, int arbitration_years, int free_agency_years, bool super_two)
{
    if (years < arbitration_years - 1)
        return " (minimum)";
    if (years == arbitration_years - 1 && !super_two)
        return " (poss. arb.)";
    if (super_two || years < free_agency_years - 1)
        return " (arbitration)";
    if (years == free_agency_years - 1)
        return " (arbitration, poss. FA)";
    return " (free agent)";
}

// The years come from the stored age, the days from the distance to the last birthday. On day 10
// of the year with a birthday on day 300 the difference is -290, and adding 365 gives 75 days.
// Without a world the days are 0.
std::string player_age_text(const PLAYER &player, const DATABASE &database)
{
    const WORLD *world = database.world.get();
    int days = world ? day_of_year(world->current_date) - day_of_year(player.date_of_birth) : 0;
    if (days < 0)
        days += 365;
    return std::to_string(player.age) + " years, " + std::to_string(days) + " day" + (days > 1 ? "s" : "");
}

// Each test relies on the ones above it having failed, so only lower bounds are needed: 91 is
// great, 90 very good, 40 unhappy, and 10 or less angry.
const char *mood_image_name(int morale)
{
    if (morale > 90) return "PLAYER_MOOD_GREAT";
    if (morale >= 76) return "PLAYER_MOOD_VERY_GOOD";
    if (morale >= 56) return "PLAYER_MOOD_GOOD";
    if (morale >= 41) return "PLAYER_MOOD_UNDECIDED";
    if (morale >= 31) return "PLAYER_MOOD_UNHAPPY";
    if (morale >= 11) return "PLAYER_MOOD_VERY_UNHAPPY";
    return "PLAYER_MOOD_ANGRY";
}

// Rows come out in display order, at most 13 of them, and create_player_header gives each the next
// line of its panel. A new row therefore also needs room within PLAYER_HEADER_ROWS.
std::vector<PLAYER_VIEW_ROW> player_profile_rows(PLAYER &player, const PLAYER_HEADER_CONTEXT &context)
{
    const DATABASE &database = *context.database;
    const WORLD *world = database.world.get();
    std::vector<PLAYER_VIEW_ROW> rows;
    rows.push_back(text_row("Age", player_age_text(player, database)));
    rows.push_back(text_row("Date of Birth", page_date_text_ring.get_date_string(player.date_of_birth, 18)));
    rows.push_back(text_row("City of Birth", player.get_birth_city_name().c_str()));
    const NATION *nation = world && player.nation_id >= 1 ? world->get_nation(player.nation_id) : nullptr;
    // An id below 1 reads "Unknown"; an id without a nation behind it leaves the value empty. Only
    // a nation that was found becomes a link with a flag.
    if (player.nation_id < 1 || !nation) {
        rows.push_back(text_row("Nationality", player.nation_id < 1 ? "Unknown" : ""));
    } else {
        PLAYER_VIEW_ROW link = text_row("Nationality", nation->demonym.c_str());
        link.kind = PLAYER_VIEW_ROW::KIND::LINK;
        link.command = -1012;
        link.extra = player.nation_id;
        link.flag_nation = player.nation_id;
        rows.push_back(link);
    }
    rows.push_back(text_row("Bats / Throws", std::string(get_bats_text(player.bats, true).c_str()) + " / "
                                                 + get_bats_text(player.throws, true).c_str()));
    const TEAM *team = database.get_team(player.team_id);
    if (team) {
        PLAYER_VIEW_ROW link = text_row("Team", team_text(database, player, *team));
        link.kind = PLAYER_VIEW_ROW::KIND::LINK;
        link.command = -1004;
        link.extra = team->team_id;
        rows.push_back(link);
        const LEAGUE *league = database.get_league(team->league_id);
        // Salary and contract rows need a team in a league with financial rules; without a team
        // the "Team" row says so and they are left out.
        if (league && league->rules_financials) {
            const PLAYER_CONTRACT &contract = player.contract;
            if (contract.is_major) {
                rows.push_back(text_row("Salary", database.format_money(contract.current_salary()).c_str()));
                const LEAGUE *rules = player_rules_league(database, player);
                // The current season counts as the first year: a contract of 3 years from 2010
                // runs through 2012.
                std::string through = std::to_string(contract.season_year + contract.years - 1);
                if (rules)
                    through += contract_status_text(player.mlb_service_years,
                                                     rules->rules_salary_arbitration_minimum_years,
                                                     rules->rules_fa_minimum_years,
                                                     rules->is_super_two(player.player_id, false));
                rows.push_back(text_row("Signed through", through));
            } else {
                rows.push_back(text_row("Salary", "Minor League Contract"));
            }
        }
    } else {
        rows.push_back(text_row("Team", player.retired ? "Retired" : "No Team"));
    }
    rows.push_back(text_row("Major Service", major_service_text(database, player)));
    rows.push_back(text_row("Nat. Popularity", get_popularity_text(player.national_pop).c_str()));
    if (world && world->morale_system) {
        // Computed once, so that the text and the face come from the same value.
        const int morale = player.compute_morale();
        PLAYER_VIEW_ROW row = text_row("Morale", get_morale_text(morale).c_str());
        row.image = mood_image_name(morale);
        rows.push_back(row);
    }
    // Outside the player page the row is always there; on that page it needs the morale system.
    if (!context.player_page || (world && world->morale_system))
        rows.push_back(text_row("Expectation", expectation_text(player.expectation)));
    rows.push_back(text_row("Position", position_text(player)));
    return rows;
}

// A retired player gets his short list and nothing else. For the others the health rows come
// first, then injury history and rest, then at most one of the draft, free agent and pitch count
// blocks.
std::vector<PLAYER_VIEW_ROW> player_status_rows(PLAYER &player, const PLAYER_HEADER_CONTEXT &context)
{
    const DATABASE &database = *context.database;
    std::vector<PLAYER_VIEW_ROW> rows;
    if (player.retired) {
        rows.push_back(text_row("Status", "Retired", "GRID_ENTRY_LOW_VALUE"));
        if (context.player_page && player.retirement_year > 0)
            rows.push_back(text_row("Retirement Year", std::to_string(player.retirement_year)));
        if (context.player_page && player.hall_of_fame)
            rows.push_back(text_row("HoF Induction", std::to_string(player.inducted)));
        return rows;
    }
    if (player.rehab_days > 0)
        rows.push_back(text_row("Rehab Time Left", std::to_string(player.rehab_days) + " Day(s)"));
    // Exactly one branch runs: an injury hides a suspension, and a stay on the disabled list
    // without an injury comes between the two. "OK" is left for a player with none of them. The
    // rehab row above is independent of this choice.
    if (player.injury_is_injured) {
        add_injury_rows(rows, database, player);
    } else if (player.injury_dl_left > 0) {
        rows.push_back(text_row("Disabled List Status", disabled_list_text(database, player)));
    } else if (player.is_suspended) {
        rows.push_back(text_row("Status", "SUSPENDED", "GRID_ENTRY_LOW_VALUE"));
        rows.push_back(text_row("Duration", std::to_string(player.suspension_games) + " Games ", "GRID_ENTRY_LOW_VALUE"));
    } else {
        rows.push_back(text_row("Health Status", "OK ", grade_style(4)));
    }
    const WORLD *world = database.world.get();
    // Without a world there is no setting to hide the rating, so it is shown.
    if (!world || !world->hide_injury_rating) {
        VOND_STRING durability;
        player.get_durability_text(&durability);
        const int kind = player.get_durability();
        // Here a low number is good: 1 gets the best style and 4 a low one, while anything outside
        // 1 to 4 gets the lowest.
        const char *style = kind == 1 ? grade_style(5) : kind == 2 ? grade_style(4) : kind == 3 ? "GRID_ENTRY_LEFT"
                            : kind == 4 ? "GRID_ENTRY_LOW_VALUE" : "GRID_ENTRY_VERY_LOW_VALUE";
        rows.push_back(text_row("Injury History", durability.c_str(), style));
    }
    if (!player.free_agent)
        rows.push_back(rest_row(player, context));
    // The draft test may fall back on the league that drafts him, while the free agent test below
    // uses only his current or last league.
    const LEAGUE *rules = player_draft_rules_league(database, player);
    if (draft_block_applies(database, player, rules))
        add_draft_rows(rows, database, player, *rules, context.player_page);
    else if (free_agent_block_applies(player, player_rules_league(database, player)))
        add_free_agent_rows(rows, database, player, context);
    else if (player.position == 1)
        add_pitch_count_rows(rows, player);
    return rows;
}

// Places the details panel at the top of holder and, if the context asks for it, the status grid
// beneath it. Returns the y position just below the panel, whether or not the status grid was
// made, so the caller can put its own content there.
int create_player_header(WM_SCREEN_OBJECT *holder, PLAYER &player, int width, IMAGE *picture,
                         const PLAYER_HEADER_CONTEXT &context)
{
    constexpr int ROW = PLAYER_HEADER_ROW_HEIGHT;
    VOND_STRING title("Personal Details");
    title.to_upper();
    auto *panel = new KVRN_PROFILE_PANEL_GRID(0, 0, width - 1, PLAYER_HEADER_ROWS * ROW - 1, PLAYER_HEADER_ROWS,
                                              title.c_str(), PLAYER_HEADER_LABEL_WIDTH);
    const WORLD *world = context.database->world.get();
    int row_number = 1;
    for (const PLAYER_VIEW_ROW &row : player_profile_rows(player, context)) {
        if (row.kind == PLAYER_VIEW_ROW::KIND::LINK) {
            WM_BUTTON *link = panel->add_link_entry(row_number, row.label.c_str(), row.value.c_str(), row.command,
                                                    row.extra);
            const IMAGE *flag = world && row.flag_nation ? world->get_nation_flag_image(row.flag_nation) : nullptr;
            // The flag is copied into the button's icon, so the world's own image is not tied to
            // this button. A flag without width is treated as missing.
            if (link && flag && flag->width > 0)
                link->icon.copy(flag);
        } else if (WM_SCRIPT *value = panel->add_entry(row_number, row.label.c_str(), row.value.c_str(), 0)) {
            if (!row.image.empty())
                copy_image_to_script(get_skin_image(row.image.c_str()), value);
        }
        ++row_number;
    }
    if (picture && picture->width > 0) {
        // Resizes the caller's image itself, which keeps the new 60 by 90 size after the call.
        picture->resize(HEADER_PICTURE_WIDTH, HEADER_PICTURE_HEIGHT, false);
        panel->set_picture(picture);
    }
    holder->add_child(panel, true);

    const int top = PLAYER_HEADER_ROWS * ROW + 2;
    if (!context.status_panel)
        return top;
    const int bottom = holder->height - 1;
    static const int16_t COLUMNS[] = {-PLAYER_HEADER_LABEL_WIDTH, 1};
    // The number of whole rows that fit, rounded down: 205 pixels with rows of 20 would give 10.
    // With no space left below the panel it is 1.
    const int visible = bottom > top ? (bottom - top + 1) / ROW : 1;
    WM_GRID *status = create_simple_grid_with_background(
        holder, 0, top, width - 1, bottom, 2, COLUMNS, static_cast<int16_t>(visible),
        get_style_set(nullptr, "GRID_DEFAULT_FIXED_TOP"), get_style_set(nullptr, "TABLE_SCROLLBAR"));
    // The details panel is already in holder by now, so the caller still gets the position below
    // it.
    if (!status)
        return top;
    VOND_STRING status_title("Status");
    status_title.to_upper();
    status->set_cell_text(0, 0, status_title.c_str(), get_style_set(nullptr, "GRID_TITLE_LEFT"));
    // Row 0 holds the title, so the entries start at 1.
    int status_row = 1;
    for (const PLAYER_VIEW_ROW &row : player_status_rows(player, context)) {
        if (row.kind == PLAYER_VIEW_ROW::KIND::BUTTON) {
            // The button takes the first cell and the second stays empty. Its command goes to
            // page_owner_callback when the mouse button is released.
            status->set_cell_button(0, status_row, row.label.c_str(), get_style_set(nullptr, row.style.c_str()),
                                    page_owner_callback, row.command, 0, BUTTON_ON_RELEASE);
        } else {
            status->set_cell_text(0, status_row, row.label.c_str(), get_style_set(nullptr, "PANEL_PROFILE_LABEL"));
            status->set_cell_text(1, status_row, row.value.c_str(), get_style_set(nullptr, row.style.c_str()));
        }
        ++status_row;
    }
    holder->add_child(status, true);
    return top;
}
