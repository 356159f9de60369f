// text_team_tokens.cpp - the team, league and sub-league tokens: names,
// links, records, divisions, standings and league titles.
#include <cstring>

#include "engine/texts/text_handler_families.h"
#include "engine/texts/text_handler_support.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_category.h"

namespace {

// Handed to TEXT_TOKEN_NAME by all three handlers below; the index it reports then selects which
// team, league or sub-league argument is meant.
constexpr int TEAM_INDEXES = 3;

// The sub-league name goes in front only when that sub-league has more than one division;
// otherwise the division name stands alone. If the team's league is not loaded, out is left
// unchanged.
void team_tokens_division_text(const TEAM &team, VOND_STRING *out)
{
    const LEAGUE *league = get_loaded_league(team.league_id);
    if (!league)
        return;
    const int32_t sub_index = team.sub_league_id;
    // The team record gives the sub-league but the division is looked up by team id, so the result
    // follows the league's structure.
    const int32_t division_index = league->get_team_division_index(sub_index, team.team_id);
    const char *division_name = league->get_division_name(sub_index, division_index);
    const SUB_LEAGUE *sub_league = league->get_sub_league(sub_index);
    if (sub_league && sub_league->division_count() > 1) {
        set_text(out, sub_league->name);
        out->append(" ");
        out->append(division_name);
    } else {
        set_text(out, division_name);
    }
}

// Writes nothing when the league is not loaded or the team has no division in it. The team can't
// be const, as its pos is refreshed on the way.
void division_position_text(TEAM *team, VOND_STRING *out)
{
    LEAGUE *league = get_loaded_league(team->league_id);
    const DIVISION *division =
        league ? league->get_division(team->sub_league_id,
                                      league->get_team_division_index(team->sub_league_id, team->team_id))
               : nullptr;
    if (!division)
        return;
    // Has to run before team->pos is read, or the text could show a place from before the latest
    // results. It comes after the division check, so teams without one cause no recalculation.
    league->compute_standings();
    static constexpr const char *TOP_PLACES[] = {"first", "second", "third"};
    // The words for the top three win over "last": in a division of three, place 3 reads "third".
    // In a division of five, place 4 goes to the ordinal text and place 5 reads "last".
    const int place = team->pos;
    if (place >= 1 && place <= 3)
        set_text(out, TOP_PLACES[place - 1]);
    else if (place == division->team_count())
        set_text(out, "last");
    else
        set_text(out, long_to_ordinal_text(place));
}

void league_title(const LEAGUE &league, VOND_STRING *out)
{
    // max_round counts from 1 and round_names from 0, so a max_round of 4 reads entry 3. A value
    // of 0 gives -1 and, like one beyond the array, writes nothing.
    const int last_round = league.max_round - 1;
    if (last_round >= 0 && last_round < LEAGUE_PLAYOFF_ROUNDS)
        set_text(out, league.round_names[last_round]);
}

void league_nation(const LEAGUE &league, VOND_STRING *out)
{
    // Both the world and the nation may be missing, in which case out keeps its content.
    const WORLD *world = get_loaded_world();
    if (const NATION *nation = world ? world->get_nation(league.nation_id) : nullptr)
        set_text(out, nation->name);
}

}  // namespace

void replace_record_team_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    enum { RECORD_NUM, RECORD_PCT, DIVISION_NAME, CHAMPIONS, DIVISION_POSITION, LEVEL, LEVEL_SHORT, LINK,
           LINK_NICK, LINK_ABBR, LINK_NICKONLY, NAME, NAME_NICK, NICKNAME };
    static const TEXT_TOKEN_TABLE table{
        {"team record num", RECORD_NUM},    {"team record pct", RECORD_PCT},
        {"team division", DIVISION_NAME},   {"team number champions", CHAMPIONS},
        {"team division position", DIVISION_POSITION},
        {"teamlevel", LEVEL},               {"teamlevel short", LEVEL_SHORT},
        {"teamlink", LINK},                 {"teamlink nickname", LINK_NICK},
        {"teamlink nick", LINK_NICK},       {"teamlink abbr", LINK_ABBR},
        {"teamlink nickonly", LINK_NICKONLY}, {"teamname", NAME},
        {"teamname nick", NAME_NICK},       {"teamname nickname", NAME_NICK},
        {"teamnickname", NICKNAME},
    };
    // Splits the name once: view() is the form looked up in the table, index() picks the argument,
    // and text() is what gets printed if the lookup fails.
    const TEXT_TOKEN_NAME token(name, TEAM_INDEXES);
    // The team is fetched before the name is looked up, so without a team even an unknown token
    // writes nothing.
    TEAM *team = text_team_argument(category, token.index());
    if (!team)
        return;
    switch (table.find(token.view())) {
    case RECORD_NUM:
        // set_int starts the text and the other two calls extend it, so 90 wins and 72 losses read
        // "90-72".
        out->set_int(team->w);
        out->append("-");
        out->append_int(team->l);
        break;
    case RECORD_PCT: set_text(out, double_to_string(team->pct, 3)); break;
    case DIVISION_NAME: team_tokens_division_text(*team, out); break;
    // One is added to the titles already counted, so a team with two gets the ordinal for 3.
    case CHAMPIONS: set_text(out, get_ordinal_text(team->count_championships() + 1)); break;
    case DIVISION_POSITION: division_position_text(team, out); break;
    case LEVEL: set_text(out, get_league_level_name(team->level, true)); break;
    case LEVEL_SHORT: set_text(out, get_league_level_name(team->level, false)); break;
    case LINK: set_text(out, team->get_news_link(false, false)); break;
    case LINK_NICK: set_text(out, team->get_news_link(true, false)); break;
    case LINK_ABBR: set_text(out, team->get_news_link_abbr()); break;
    case LINK_NICKONLY: set_text(out, team->get_news_link(false, true)); break;
    case NAME: set_text(out, team->name); break;
    case NAME_NICK: set_text(out, team->get_name(true)); break;
    // A team without a nickname falls back to its name, so the text has no gap.
    case NICKNAME: set_text(out, team->nickname.is_empty() ? team->name : team->nickname); break;
    // Unknown tokens are echoed, which keeps a misspelling visible in the text.
    default: set_text(out, token.text()); break;
    }
}

void replace_record_league_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    enum { ABBR, NAME, YEAR, TITLE, NATION };
    // Several spellings share one code: "leaguefinals" and "leaguetitle" both give the name of the
    // league's last playoff round.
    static const TEXT_TOKEN_TABLE table{
        {"leagueabbr", ABBR}, {"league abbr", ABBR},   {"leaguename", NAME},     {"league name", NAME},
        {"leagueyear", YEAR}, {"leaguetitle", TITLE},  {"leaguefinals", TITLE},  {"leaguenation", NATION},
    };
    const TEXT_TOKEN_NAME token(name, TEAM_INDEXES);
    const LEAGUE *league = text_league_argument(category, token.index());
    if (!league)
        return;
    switch (table.find(token.view())) {
    case ABBR: set_text(out, league->abbr); break;
    case NAME: set_text(out, league->name); break;
    case YEAR: out->set_int(league->season_year); break;
    case TITLE: league_title(*league, out); break;
    case NATION: league_nation(*league, out); break;
    default: set_text(out, token.text()); break;
    }
}

void replace_record_subleague_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    enum { ABBR, NAME };
    static const TEXT_TOKEN_TABLE table{
        {"subleagueabbr", ABBR}, {"subleague abbr", ABBR}, {"subleaguename", NAME}, {"subleague name", NAME},
    };
    const TEXT_TOKEN_NAME token(name, TEAM_INDEXES);
    const SUB_LEAGUE *sub_league = nullptr;
    // Argument 1 decides whether sub-leagues were passed at all. Only when it is absent is the
    // sub-league derived from a team.
    if (category && TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_SUBLEAGUE, category, 1)) {
        // Asks for the sub-league the token's index names. If that slot is empty, argument 1, just
        // found to be present, is used instead.
        void *object = TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_SUBLEAGUE, category,
                                                   static_cast<int16_t>(token.index()));
        // get_argument hands back an untyped pointer, so this cast relies on the caller having
        // stored a SUB_LEAGUE under that argument kind.
        sub_league = static_cast<const SUB_LEAGUE *>(
            object ? object : TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_SUBLEAGUE, category, 1));
    } else if (const TEAM *team = text_team_argument(category, 1)) {
        // On this path the token's index plays no part: the sub-league is always that of team 1,
        // and it stays null when that team's league is not loaded.
        const LEAGUE *team_league = get_loaded_league(team->league_id);
        sub_league = team_league ? team_league->get_sub_league(team->sub_league_id) : nullptr;
    }
    if (!sub_league)
        return;
    // Serves purely as a fallback for a sub-league with no abbreviation or name of its own, and
    // may be null.
    const auto *league_argument =
        category ? static_cast<const LEAGUE *>(TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_LEAGUE, category, 1))
                 : nullptr;
    switch (table.find(token.view())) {
    case ABBR:
        set_text(out, sub_league->abbr);
        if (out->is_empty() && league_argument)
            set_text(out, league_argument->abbr);
        break;
    case NAME:
        set_text(out, sub_league->name);
        // A name of a single character counts as missing here, whereas the abbreviation is
        // replaced only when it is empty.
        if (out->length() <= 1 && league_argument)
            set_text(out, league_argument->name);
        break;
    default: set_text(out, token.text()); break;
    }
    // Last resort for both tokens: if neither the sub-league nor the league gave any text, the
    // first division's name is used. The count is checked first because division 0 need not exist.
    if (out->is_empty() && sub_league->division_count() > 0)
        set_text(out, sub_league->get_division(0)->name);
}
