// home_view.cpp - the home view's left column: the welcome line and the
// situation paragraphs, and the texts they are made of.
#include <cstdio>
#include <vector>

#include "ai/roster/strength.h"
#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team_records.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

std::string number_text(int value)
{
    return std::to_string(value);
}

}  // namespace

// Replaces the first occurrence only and leaves the text alone if the token is absent. Matching is
// by plain substring, so a short token also hits a longer one that starts with it: filling %p with
// 10 turns %pl into 10l if that comes first. Where tokens overlap, fill the longer ones first.
void fill_placeholder(std::string *text, const char *token, const std::string &value)
{
    const size_t at = text->find(token);
    if (at != std::string::npos)
        text->replace(at, std::char_traits<char>::length(token), value);
}

std::string join_entries(const std::vector<std::string> &entries)
{
    std::string text;
    // Testing for the first entry before the last keeps a single entry free of a leading "and".
    // Three entries give "a, b and c", two give "a and b", none gives an empty text.
    for (size_t i = 0; i < entries.size(); ++i)
        text += (i == 0 ? "" : i + 1 == entries.size() ? " and " : ", ") + entries[i];
    return text;
}

// Names at most limit players in the order given, each as position abbreviation and link. It adds
// no closing full stop, so callers can go on with the sentence.
std::string describe_player_list(const std::vector<PLAYER *> &players, size_t limit)
{
    std::string text;
    for (size_t i = 0; i < players.size() && i < limit; ++i)
        text += std::string(i ? ", " : "") + roster_position_abbreviation(*players[i]).c_str() + " "
                + players[i]->get_link_tag(true).c_str();
    return text;
}

// Turns negative grades into a phrase that finishes a sentence ending in "have". The array is
// indexed by roster slot, and slots 2 to 13 without 10 are read.
std::string describe_weaknesses(const int16_t grades[16])
{
    static const char *const level_texts[] = {"a gaping hole", "a weakness", "a slight weakness"};
    // The null entries stand at 0, 1 and 10. The loop below must keep avoiding them, as adding a
    // null pointer to a std::string is undefined.
    static const char *const position_texts[14] = {
        nullptr, nullptr, " at catcher", " at first base", " at second base", " at third base", " at shortstop",
        " in left field", " in center field", " in right field", nullptr, " in their rotation",
        " in their bullpen", " with their closer"};
    std::vector<std::string> entries;
    for (int position = 2; position <= 13; ++position) {
        // A grade of 0 or more is no weakness and gets no entry.
        if (position == 10 || grades[position] >= 0)
            continue;
        // Anything below -3 is treated as -3 so the index stays within the three texts: -5 becomes
        // -3 and reads entry 0, "a gaping hole"; -1 reads entry 2, "a slight weakness".
        const int level = grades[position] < -3 ? -3 : grades[position];
        entries.push_back(std::string(level_texts[level + 3]) + position_texts[position]);
    }
    return entries.empty() ? "no weaknesses at all." : join_entries(entries) + ".";
}

std::string describe_team_weaknesses(TEAM *team)
{
    // The zeros matter: with no team nothing is graded, and the text becomes "no weaknesses at
    // all."
    int16_t grades[ROSTER_GRADE_ENTRIES] = {};
    if (team)
        grade_roster_slots(team, grades);
    return describe_weaknesses(grades);
}

// Returns one sentence with a trailing space, because the division place is appended straight
// after it.
std::string describe_record(int day_of_year, const std::string &team_link, int wins, int losses)
{
    static const char *const texts[] = {
        "Your %n are playing %pct ball this season, compiling a record of %w wins and %l losses. ",
        "The %n have a %w-%l record so far this season, a winning percentage of %pct. ",
        "With your record standing at %w wins and %l losses, the %n have a winning percentage of %pct. "};
    // The day picks the wording, so it stays the same within a day and changes on the next. Adding
    // 3 before the second remainder keeps a negative day in range: day 200 gives 2, and -1 gives 2
    // as well.
    std::string text = texts[((day_of_year % 3) + 3) % 3];
    const int games = wins + losses;
    // The cast comes before the division, which would otherwise be done in whole numbers and give
    // 0 for nearly every record. 12 wins and 8 losses give 0.6; no games give 0.
    const double percentage = games > 0 ? static_cast<double>(wins) / games : 0.0;
    fill_placeholder(&text, "%n", team_link);
    fill_placeholder(&text, "%w", number_text(wins));
    fill_placeholder(&text, "%l", number_text(losses));
    fill_placeholder(&text, "%pct", double_to_string(percentage, 3).c_str());
    return text;
}

std::string describe_division_place(int position, const std::string &division, double games_behind)
{
    // A position of 0 or less reads as leading, just like 1.
    std::string text = position <= 1 ? "You are leading the %dn. "
                                     : "You are in %pos place in the %dn, %gb games out of the division lead. ";
    fill_placeholder(&text, "%dn", division);
    // The leading text holds neither token, so the ordinal and the games behind are worked out
    // only for a team that trails.
    if (position > 1) {
        fill_placeholder(&text, "%pos", get_ordinal_text(position).c_str());
        fill_placeholder(&text, "%gb", double_to_string(games_behind, 1).c_str());
    }
    return text;
}

// The wins are given from the manager's side: ours first, theirs second. The caller has to swap
// them when its team is the second one in the pairing.
std::string describe_playoff_series(const std::string &round, int games, int ours, int theirs, bool over,
                                    const std::string &opponent_link)
{
    std::string text;
    // The finished flag is tested before the score, so a decided series is never described as one
    // still being led. With the flag set, anything but more wins for our side reads as lost.
    if (over)
        text = ours > theirs ? "You have won the %c against the %o, %r in the %g-game series. Congratulations."
                             : "You have lost the %c against the %o, %r in the %g-game series.";
    else if (ours + theirs > 0)
        text = ours > theirs   ? "You are leading in the %c against the %o, %r in the %g-game series."
               : ours < theirs ? "You are trailing in the %c against the %o, %r in the %g-game series."
                               : "The %g-game series in the %c against the %o is currently tied at %r.";
    else
        text = "The %g-game series in the %c against the %o is about to start. Good luck.";
    fill_placeholder(&text, "%c", round);
    fill_placeholder(&text, "%g", number_text(games));
    // Our wins come first whether leading or trailing, so 1 against 3 is written "1-3". The text
    // for a series about to start has no %r and passes through unchanged.
    fill_placeholder(&text, "%r", number_text(ours) + "-" + number_text(theirs));
    if (!opponent_link.empty())
        fill_placeholder(&text, "%o", opponent_link);
    return text;
}

// Called by add_player_paragraphs for low season scores only, though it has a wording for any
// score get_happiness_text can name.
std::string describe_owner_mood(int season_score, int expectation)
{
    static const char *const expectations[] = {"Close to .500-Ball.", "Play .500-Ball.", "Winning Record.",
                                               "Reach Playoffs.", "Win Championship."};
    VOND_STRING mood = get_happiness_text(season_score);
    // The mood stands in the middle of a sentence, hence the lower case.
    mood.to_lower();
    // Expectations 1 to 5 map to entries 0 to 4, so 2 gives "Play .500-Ball." Any other value
    // takes the fallback text instead of reading outside the table.
    return std::string("Your owner is ") + mood.c_str() + " at the moment. His season expectation: "
           + (expectation >= 1 && expectation <= 5 ? expectations[expectation - 1] : "Don't suck completely.");
}

std::string describe_todays_event(const WORLD *world, const LEAGUE &league)
{
    // A null world is accepted and gives no text. The event is looked up separately afterwards and
    // tested again, so either step can end with nothing to show.
    if (!world || !world->has_league_event_today(false, -1, league.league_id))
        return {};
    const LEAGUE_EVENT *event = world->find_league_event_today(league.league_id);
    if (!event)
        return {};
    std::string text = std::string("Today is the following event: ") + event->name.c_str();
    // Opening day of a top league publishes its prospects list.
    if (event->type == 12 && league.parent_league_id <= 0 && league.league_level == LEAGUE_LEVEL_MAJOR)
        text += "\nThe league's <top prospects list:page#37> has been published as well.";
    return text;
}

// Builds the paragraph, measures it and places it in the first column of the given row. It makes
// no check for empty text; callers do that.
void add_paragraph_row(WM_GRID *grid, int *row, const char *style, int width, const std::string &text)
{
    auto *paragraph = new HYPER_TEXT(style, width, 0);
    paragraph->set_text(text.c_str());
    const WM_STYLE_SET *set = skin_style_set(style);
    // Measured after the text is set, since the height depends on how it wraps in the given width.
    // If the measurement is not positive, the style's own row height is used, or 0 without a style
    // set.
    const int row_height = paragraph->content_height();
    grid->set_row_height(row_height > 0 ? row_height : set ? WM_STYLE_SET_METRICS::get_row_height(*set) : 0);
    // The grid takes over the paragraph only when set_cell succeeds; otherwise it is deleted here.
    // The row moves on only on success, so a failed paragraph leaves no gap and the next one
    // reuses its row.
    if (grid->set_cell(0, *row, paragraph))
        ++*row;
    else
        delete paragraph;
}

// Picks the situation text by league state. The team must not be null, and an empty result means
// there is nothing to say for this state.
std::string describe_season_phase(const WORLD &world, const LEAGUE &league, TEAM *team)
{
    // A team with a parent is a minor league team and gets shorter texts, or none during spring
    // training.
    const bool minor = team->parent_team_id != 0;
    const std::string league_name = league.name.c_str();
    // Teams without a nickname are called by their name, so the sentences below always use one of
    // the two.
    const std::string nickname = team->nickname.length() > 0 ? team->nickname.c_str() : team->name.c_str();
    std::string text;
    switch (league.league_state) {
    case LEAGUE_STATE_PRESEASON:
    case LEAGUE_STATE_OFFSEASON:
        text = league.league_state == LEAGUE_STATE_PRESEASON ? "It's the preseason in the %l.\n\n"
                                                             : "It's the offseason in the %l.\n\n";
        fill_placeholder(&text, "%l", league_name);
        // Returns before the advice on free agents, trades, scouting and league rules, which is
        // kept for teams without a parent.
        if (minor)
            return text + "For a minor league manager as yourself, there is not much to do during this time.";
        // The weaknesses text ends with its own full stop, which is why the optional sentences
        // that follow start with a space or a blank line.
        text += "You might want to consider strengthening your roster with additional players. You could check "
                "for any available <free agents:page#11>. Your owner thinks that your " + nickname + " have "
                + describe_team_weaknesses(team);
        if (league.rules_trading)
            text += " Or maybe you should consider <initiating a trade:page#13>, which is another way of improving "
                    "your team for the upcoming season.";
        if (world.use_scouts)
            text += "\n\nYou should set your scouting budget for the season, please visit the <team scouting "
                    "screen:page#20>.";
        // The hint about changing rules and schedule settings is left out in online leagues.
        if (!world.online_league)
            text += " If you are going to change any league rules or schedule settings, you should do so during "
                    "the offseason/preseason as well.";
        return text;
    case LEAGUE_STATE_REGULAR_SEASON: {
        text = "It is currently the regular season in the %l.\n\n";
        fill_placeholder(&text, "%l", league_name);
        if (minor) {
            std::string minor_text =
                "As a minor league manager, your priority is to give the most talented players of your team "
                "adequate playing time so that they can develop their skills. Please check your "
                "<lineups:page#%pl> and <pitching staff:page#%pp> setup from time to time, and handle injured "
                "players as well as the DL in the <team transaction screen:page#%pt>.";
            // These three tokens share a first letter but none begins another, so the order of
            // filling does not matter here.
            fill_placeholder(&minor_text, "%pt", "28");
            fill_placeholder(&minor_text, "%pl", "17");
            fill_placeholder(&minor_text, "%pp", "18");
            return text + minor_text;
        }
        // Before the first decided game only the opening sentence is shown, without record or
        // division place.
        if (team->w + team->l <= 0)
            return text;
        text += describe_record(world.current_date.get_day_of_year(), team->get_news_link(true, true).c_str(),
                                team->w, team->l);
        const int32_t division = league.get_team_division_index(team->sub_league_id, team->team_id);
        // May be null, and a std::string cannot be built from a null pointer, so an empty name is
        // passed on instead.
        const char *division_name = league.get_division_name(team->sub_league_id, division);
        return text + describe_division_place(team->pos, division_name ? division_name : "", team->gb);
    }
    case LEAGUE_STATE_SPRING_TRAINING: {
        // The empty text makes create_home_view leave the paragraph out.
        if (minor)
            return {};
        text = "It's spring training in the %l.\n\n";
        fill_placeholder(&text, "%l", league_name);
        TEAM_SEASON_RECORD spring;
        team->compute_split_record(&spring, GT_SPRING, 0, 0, nullptr);   // every spring game
        std::string record;
        // With no decided game the record is replaced by advice on setting up the roster, which
        // carries a page token of its own.
        if (spring.w + spring.l == 0) {
            record = "Your %n have not played a spring training game yet. It is the perfect time to set up your "
                     "spring training roster on the <team transaction screen:page#%p>. ";
            // Must be filled before the record joins the main text. Both use %p for different
            // pages and only the first match is replaced, so filling later would put 33 into this
            // link and leave the second token unfilled.
            fill_placeholder(&record, "%p", "28");
        } else {
            record = "Your %n have a %r record thus far in spring training. ";
            fill_placeholder(&record, "%r", number_text(spring.w) + "-" + number_text(spring.l));
        }
        text += record
                + "To take a look at the spring training standings or leaders, please visit the <spring training "
                  "screen:page#%p>.\n\nChange your <lineups:page#%pl> and <pitching staff:page#%pp> frequently "
                  "during spring training. It will give you a chance to see who is ready for the big leagues, and "
                  "it will help players shake off rust that accumulates during the offseason. ";
        // Works for either record wording, as both contain %n once.
        fill_placeholder(&text, "%n", nickname);
        fill_placeholder(&text, "%pl", "17");
        fill_placeholder(&text, "%pp", "18");
        // Comes after %pl and %pp so that it cannot match the start of either, wherever they stand
        // in the text.
        fill_placeholder(&text, "%p", "33");
        return text;
    }
    case LEAGUE_STATE_PLAYOFFS:
        return describe_team_playoffs(world, league, *team);
    default:
        return {};
    }
}

// Finds the team's pairing in two steps: first where the fixtures are held, then which of them the
// team plays in. The series text is built from that fixture, seen from the team's side.
std::string describe_team_playoffs(const WORLD &world, const LEAGUE &league, const TEAM &team)
{
    // An association that runs its own playoffs holds the pairing first.
    const OWNED_PTRARRAY<PLAYOFF_FIXTURE> *fixtures = nullptr;
    // The league whose round names are used. It changes to the association's first league when the
    // association runs the playoffs, and stays as it is if there is none.
    const LEAGUE *named_by = &league;
    // Ends at the first association that supplies fixtures. Association id 0 means the league
    // belongs to none, so it must not match an association even if the ids are equal.
    for (int32_t i = 0; i < world.associations.count() && !fixtures; ++i) {
        const ASSOCIATION *association = world.associations.get(i);
        if (association->association_id == league.association_id && league.association_id != 0
            && association->playoffs_active && association->is_team_in_playoffs(team.team_id)) {
            fixtures = &association->playoff_fixtures;
            if (const LEAGUE *first = association->get_first_league())
                named_by = first;
        }
    }
    // The league's own fixtures are used only when no association supplied any. If neither lists
    // the team, fixtures stays null and the search below does not run.
    if (!fixtures && league.is_team_in_playoffs(team.team_id))
        fixtures = &league.playoff_fixtures;
    const PLAYOFF_FIXTURE *ours = nullptr;
    // There is no break on purpose of the result: the last matching fixture wins. A team found at
    // entries 0 and 5 is described by entry 5, so the order of the fixtures matters.
    for (int32_t i = 0; fixtures && i < fixtures->count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = fixtures->get(i);
        if (fixture->team_id0 == team.team_id || fixture->team_id1 == team.team_id)
            ours = fixture;
    }
    if (!ours)
        return "Your team did not qualify for the playoffs. Better luck next year.";
    // Remembers which side the team is on, which decides both the opponent and the order of the
    // results. As team_id1 with results 1 and 3, the team is shown at 3-1.
    const bool first = ours->team_id0 == team.team_id;
    const int32_t opponent_id = first ? ours->team_id1 : ours->team_id0;
    const TEAM *opponent = app_state.database ? app_state.database->get_team(opponent_id) : nullptr;
    // A round number at or above the size of the name table falls back to the name of round 0.
    const int round = ours->round < LEAGUE_PLAYOFF_ROUNDS ? ours->round : 0;
    return describe_playoff_series(named_by->round_names[round].c_str(), ours->best_of,
                                   first ? ours->result0 : ours->result1, first ? ours->result1 : ours->result0,
                                   ours->finished != 0, opponent ? opponent->get_news_link(true, false).c_str() : "");
}

// Builds the clipboard, the note button and the grid, then fills the grid from row 0 down and
// finally creates the task list. It does nothing without a database, an active manager or a frame.
void MANAGER_HOME_PAGE::create_home_view()
{
    const DATABASE *database = app_state.database;
    HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    if (!manager || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int height = content->height - 1;
    auto *container = new WM_SCRIPT(skin_style_set("MANAGER_HOME_CLIPBOARD"), 0, 0, 474, height - 1, "");
    content->add_child(container, true);
    const std::string note_caption = " + Create a Note";
    // The button grows with its caption, at 7 pixels a character plus 16 for the margins: 16
    // characters give 128, so it runs from x 334 to 461.
    const int note_width = static_cast<int>(note_caption.size()) * 7 + 16;
    container->add_child(new WM_BUTTON(MANAGER_CREATE_NOTE_COMMAND, page_owner_callback, 334, height - 48,
                                       334 + note_width - 1, height - 48 + 23,
                                       skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), note_caption.c_str()),
                         true);
    static const int16_t left_columns[] = {-425, 1};
    // Kept as a member because add_player_paragraphs writes into the same grid; it has to be
    // created before any paragraph is added.
    left_grid = new WM_GRID(20, 32, 465, height - 58, 38, 2, left_columns, skin_style_set("GRID_BLANK_FIXED_TOP"),
                            skin_style_set("HTML_SCROLLBAR"));
    container->add_child(left_grid, true);
    std::string welcome = std::string("Welcome ") + manager->get_first_name() + ".";
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // char can hold for letters outside ASCII. It works byte by byte.
    for (char &c : welcome)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    left_grid->set_cell_text(0, 0, welcome.c_str(), skin_style_set("MANAGER_HOME_HEADLINE"));
    // Row 0 holds the welcome line. This one counter is shared by the helper below and
    // add_player_paragraphs, so paragraphs follow each other without gaps.
    int row = 1;
    // Unlike the helper in add_player_paragraphs, this one does not drop empty texts, so the calls
    // below test for them first.
    const auto add = [&](const char *style, int width, const std::string &text) {
        add_paragraph_row(left_grid, &row, style, width, text);
    };
    const WORLD *world = database->world.get();
    if (world && world->just_created)
        add("MANAGER_HOME", 425,
            "This game has just been created. I suggest that you set up your <manager options:page#9>, decide "
            "which aspects of team management you want to control and what kind of news you want to get via "
            "manager mail. You can also set when to stop auto-play, for example on a player injury.\n\nIf "
            "you're new to KVRN, you might want to check out our tutorial page on "
                + std::string(app_state.config.get_text("tutorial_address"))
                + ". You can press F1 on any page for detailed help about that page.");
    // Team id 0 means the manager has no team. Commissioners are told how to take one over, others
    // see how their reputation rates.
    if (manager->team_id == 0) {
        std::string text = "Currently, you do not manage a team. ";
        if (manager->is_commissioner())
            text += "As the commish, you can take control of any team now from the <available jobs "
                    "screen:page#%p>, or select a team from the 'Act as...'-submenu within the manager menu. The "
                    "latter only grants you temporary control, though, and the AI still controls the team.";
        else
            text += "Please take a look at the <available jobs screen:page#%p>. Your reputation at the moment "
                    "rates as '%r', so find out which teams would like to employ you.";
        fill_placeholder(&text, "%p", "10");
        // Only the text for other managers contains %r; for a commissioner this changes nothing.
        fill_placeholder(&text, "%r", get_gm_reputation_text(manager->calc_career_rating()).c_str());
        add("MANAGER_HOME_PI", 425, text);
    }
    TEAM *team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    // The manager's league; without a team the league the program shows.
    LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    // Also covers a team whose league could not be found, not just a manager without a team.
    if (!league)
        league = database->get_league(app_state.current_league_id);
    if (league && world) {
        // The season phase needs a team, while the day's event and the player paragraphs can be
        // shown without one.
        if (team) {
            const std::string phase = describe_season_phase(*world, *league, team);
            if (!phase.empty())
                add("MANAGER_HOME_PI", 425, phase);
        }
        const std::string event = describe_todays_event(world, *league);
        if (!event.empty())
            add("MANAGER_HOME_PI", 424, event);
        // Gets the address of the row counter so its paragraphs start right below the ones added
        // here. The team may be null.
        add_player_paragraphs(&row, *manager, team, *league);
    }
    // Runs even when no league was found, so the task list does not depend on the paragraphs.
    create_task_list();
}
