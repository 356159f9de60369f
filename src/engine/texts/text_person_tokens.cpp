// text_person_tokens.cpp - the person, player, team-player and injury
// tokens: names, links, body, origin, position, hands and injuries.

#include "app/utility_functions.h"
#include "engine/game.h"
#include "engine/texts/text_handler_families.h"
#include "engine/texts/text_handler_support.h"
#include "model/people/injury.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/injury_description.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Turns person, player, team-player and injury tokens into text taken from the request's records.
// A handler finds the record, maps the token name to a case through a static table and writes the
// result to out. When the record a token depends on is missing, the handler mostly returns early
// and leaves out as it was. Names the player handler does not know go on to the person handler,
// which writes an unknown name back as plain text.
constexpr int PERSON_INDEXES = 5;
// The bats value that is worded as a plain " hitter", without "-handed".
constexpr int SWITCH_HITTER = 3;

// The codes only link the table below to the switch in the person handler, so their order is free.
// They must not be negative, because find returns -1 for an unknown name.
enum PERSON_TOKEN {
    PT_NAME, PT_FIRST, PT_FIRST_LAST, PT_LAST, PT_LAST_FIRST, PT_NICKNAME, PT_AGE, PT_LINK_FULL, PT_LINK_LAST,
    PT_LINK_FIRST, PT_HEIGHT, PT_WEIGHT, PT_HOMETOWN, PT_NATION,
};

// The table is built on the first call and kept. Its keys are string views, so the names must
// outlive it, which string literals do. "personlink" and "personlink f l" share one code on
// purpose: both give the full link.
const TEXT_TOKEN_TABLE &person_tokens()
{
    static const TEXT_TOKEN_TABLE table{
        {"personname", PT_NAME},           {"personname f", PT_FIRST},     {"personname f l", PT_FIRST_LAST},
        {"personname l", PT_LAST},         {"personname l, f", PT_LAST_FIRST}, {"personnickname", PT_NICKNAME},
        {"personage", PT_AGE},             {"personlink", PT_LINK_FULL},   {"personlink f l", PT_LINK_FULL},
        {"personlink l", PT_LINK_LAST},    {"personlink f", PT_LINK_FIRST}, {"person height", PT_HEIGHT},
        {"person weight", PT_WEIGHT},      {"personhometown", PT_HOMETOWN}, {"personnation", PT_NATION},
    };
    return table;
}

// A draw of 0..range-1 from the game generator, as the texts have always
// drawn it: the unit draw scaled and truncated.
int draw_below(int range)
{
    // The result stays below range as long as the unit draw stays below 1. A draw of 0.5 with a
    // range of 5 gives 2.5, cut to 2.
    return static_cast<int>(game_random_unit() * range);
}

// Only appends, so the caller must first set out to whatever belongs before the opening quote. The
// result looks like "Nick" Last, with the quotes included.
void quoted_nickname_and_last(const PERSON &person, VOND_STRING *out)
{
    out->append("\"");
    out->append(person.get_nick_name());
    out->append("\" ");
    out->append(person.get_last_name());
}

// One of the forms people are called by, with the nickname now and then.
void random_name_form(const PERSON &person, VOND_STRING *out)
{
    // Draws of 50 to 99, half of all cases, give a single name, and a second draw picks first or
    // last name. Each draw moves the game generator on, so changing the number or order of draws
    // here changes what later draws return.
    if (draw_below(100) >= 50) {
        set_text(out, draw_below(100) < 50 ? person.get_first_name() : person.get_last_name());
        return;
    }
    // The form is drawn before the nickname is looked at, so a person without one uses up this
    // draw too. Only form 1 of the five uses a nickname; forms 2 to 5, and form 1 without a
    // nickname, end in first and last name.
    const int form = 1 + draw_below(5);
    const bool has_nickname = person.get_nick_name()[0] != 0;
    if (form == 1 && has_nickname) {
        // The first flip decides on the nickname alone; the second, made only when the first
        // fails, decides whether the first name goes before the quoted nickname.
        if (coin_flip()) {
            set_text(out, person.get_nick_name());
        } else if (coin_flip()) {
            set_text(out, person.get_first_name());
            out->append(" ");
            quoted_nickname_and_last(person, out);
        } else {
            set_text(out, "");
            quoted_nickname_and_last(person, out);
        }
        return;
    }
    set_text(out, person.get_first_name());
    out->append(" ");
    out->append(person.get_last_name());
}

// Leaves out unchanged when no world is loaded or the person's nation is not found.
void nation_name(const PERSON &person, VOND_STRING *out)
{
    const WORLD *world = get_loaded_world();
    const NATION *nation = world ? world->get_nation(person.nation_id) : nullptr;
    if (nation)
        set_text(out, nation->name);
}

// Uses the loaded database's injury types when there is a database, and otherwise the lookup that
// needs only the player.
const char *injury_name(const PLAYER &player)
{
    const DATABASE *database = get_loaded_database();
    return database ? get_injury_name(player, database->injury_types) : get_injury_name(player);
}

void lower_case(VOND_STRING *text)
{
    text->to_lower();
}

// The position, or the pitcher's role, as a player is called by it.
int position_or_role(PERSON *person)
{
    // A person who is not a player, such as a coach, yields 0, which the callers hand on to the
    // position texts like any other code.
    const PLAYER *player = text_person_as_player(person);
    return player ? player->get_position_or_role() : 0;
}

// Serves both batting and throwing sides, since the two use the same wording. The text is fetched
// in one form and lowered afterwards when asked.
void hand_text(int side, bool lower, VOND_STRING *out)
{
    set_text(out, get_bats_text(side, true));
    if (lower)
        out->to_lower();
}

}  // namespace

void replace_record_person_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    // The suffix has to come off before the lookup, as the table holds bare names only.
    // "personname l#2" is looked up as "personname l" and asks for the second person.
    const TEXT_TOKEN_NAME token(name, PERSON_INDEXES);
    const PERSON *person = text_person_argument(category, token.index());
    if (!person)
        return;
    switch (person_tokens().find(token.view())) {
    case PT_NAME: random_name_form(*person, out); break;
    case PT_FIRST: set_text(out, person->get_first_name()); break;
    case PT_FIRST_LAST:
        set_text(out, person->get_first_name());
        out->append(" ");
        out->append(person->get_last_name());
        break;
    case PT_LAST: set_text(out, person->get_last_name()); break;
    case PT_LAST_FIRST:
        set_text(out, person->get_last_name());
        out->append(", ");
        out->append(person->get_first_name());
        break;
    case PT_NICKNAME: set_text(out, person->get_nick_name()); break;
    case PT_AGE: out->set_int(person->age); break;
    case PT_LINK_FULL: set_text(out, person->get_link_tag(true)); break;
    case PT_LINK_LAST: set_text(out, person->get_last_name_link_tag()); break;
    case PT_LINK_FIRST: set_text(out, person->get_first_name_link_tag()); break;
    case PT_HEIGHT: set_text(out, UTILITY_FUNCTIONS::get_player_height_string(person->height)); break;
    case PT_WEIGHT: set_text(out, UTILITY_FUNCTIONS::get_player_weight_string(person->weight)); break;
    case PT_HOMETOWN: set_text(out, person->get_birth_city_name()); break;
    case PT_NATION: nation_name(*person, out); break;
    // An unknown name is written out without its index suffix. Names the player handler passes on
    // can end here as well.
    default: set_text(out, token.text()); break;
    }
}

void replace_record_player_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    enum { REPERTOIRE, BEST_PITCH, LINK, POSITION, POSITION_ABBR, POSITION_CAPITAL, BATS, BATS_CAP, THROWS,
           THROWS_CAP };
    static const TEXT_TOKEN_TABLE table{
        {"player repertoire", REPERTOIRE}, {"player best pitch", BEST_PITCH},
        {"playerlink", LINK},              {"playerposition", POSITION},
        {"playerposition abbr", POSITION_ABBR}, {"playerposition capital", POSITION_CAPITAL},
        {"player bats", BATS},             {"player bats cap", BATS_CAP},
        {"player throws", THROWS},         {"player throws cap", THROWS_CAP},
    };
    // The index is read the same way as in the person handler, so "playerlink#2" and
    // "personlink#2" mean the same person.
    const TEXT_TOKEN_NAME token(name, PERSON_INDEXES);
    PERSON *person = text_person_argument(category, token.index());
    if (!person)
        return;
    // May be null although the person exists. Link, bats and throws read the person and still
    // work; the position tokens then use code 0.
    const PLAYER *player = text_person_as_player(person);
    switch (table.find(token.view())) {
    // The pitch list exists only on a player's record, so for another person out keeps its text.
    // The second lookup tells the two cases apart, true asking for the best pitch form.
    case REPERTOIRE:
    case BEST_PITCH:
        if (player)
            set_text(out, player->get_pitch_list_text(table.find(token.view()) == BEST_PITCH));
        break;
    case LINK: set_text(out, person->get_link_tag(true)); break;
    case POSITION: set_text(out, get_position_player_text(false, position_or_role(person), false)); break;
    case POSITION_ABBR: set_text(out, get_position_name(position_or_role(person), false, false)); break;
    case POSITION_CAPITAL: set_text(out, get_position_player_text(true, position_or_role(person), false)); break;
    case BATS:
    case BATS_CAP:
        // The plain token gets lower case; the "cap" token keeps the case that get_bats_text
        // returns.
        hand_text(person->bats, table.find(token.view()) == BATS, out);
        out->append(person->bats == SWITCH_HITTER ? " hitter" : "-handed hitter");
        break;
    case THROWS:
    case THROWS_CAP:
        hand_text(person->throws, table.find(token.view()) == THROWS, out);
        // The text ends in a bare hyphen, so the sentence around the token must supply the word
        // that completes it.
        out->append("-");
        break;
    // Passes the original name, not the stripped one, because the person handler takes the index
    // from it again. With the stripped name every such token would mean the first person.
    default: replace_record_person_token(category, name, out); break;
    }
}

void replace_record_teamplayer_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    enum { POSITION, POSITION_NOLINK, TEAM_LINK, TEAM_NOLINK };
    static const TEXT_TOKEN_TABLE table{
        {"teamplayerposition", POSITION},
        {"teamplayerposition nolink", POSITION_NOLINK},
        {"teamplayer", TEAM_LINK},
        {"teamplayer nolink", TEAM_NOLINK},
    };
    const TEXT_TOKEN_NAME token(name, PERSON_INDEXES);
    PERSON *person = text_person_argument(category, token.index());
    if (!person)
        return;
    // The lookup can find no team, so every use of the name or link below is guarded.
    const TEAM *team = get_loaded_team(person->team_id);
    const int code = table.find(token.view());
    switch (code) {
    case POSITION:
    case POSITION_NOLINK:
        if (team) {
            const VOND_STRING &full_name = team->get_name(true);
            set_text(out, code == POSITION ? team->get_news_link(true, false) : full_name);
            // The plain name decides the possessive even when the link is written, because the
            // link's text need not end in the name's last letter. "River Aces" takes an apostrophe
            // alone, "River Storm" takes 's. The length test keeps an empty name from being read
            // at index -1.
            const int32_t length = full_name.length();
            out->append(length > 0 && full_name.c_str()[length - 1] == 's' ? "'" : "'s");
        }
        out->append(" ");
        out->append(get_position_player_text(false, position_or_role(person), false));
        break;
    case TEAM_LINK:
        if (team)
            set_text(out, team->get_news_link(true, false));
        break;
    case TEAM_NOLINK:
        if (team)
            set_text(out, team->get_name(true));
        break;
    // Unlike the person handler, an unknown name writes nothing here.
    default: break;
    }
}

void replace_record_injury_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    enum { EVENT, NAME, NAME_CAPITAL, DATE, DESCRIPTION, DESCRIPTION_CAPITAL, TIME, TIME_CAPITAL };
    static const TEXT_TOKEN_TABLE table{
        {"injuryevent", EVENT},
        {"injury", NAME},
        {"injury capital", NAME_CAPITAL},
        {"injurydate", DATE},
        {"injurydescription", DESCRIPTION},
        {"injurydescription capital", DESCRIPTION_CAPITAL},
        {"injurytime", TIME},
        {"injurytime capital", TIME_CAPITAL},
    };
    // The name is looked up as it stands, with no index taken out, and the person used below is
    // the first one.
    const int code = table.find(name);
    // Handled before the player lookup because this text comes from the game and has to work
    // without an injured player in the request.
    if (code == EVENT) {
        if (const GAME *game = text_game_argument(category))
            set_text(out, game->injury_context);
        return;
    }
    const PLAYER *player = text_person_as_player(text_person_argument(category, 1));
    if (!player)
        return;
    switch (code) {
    case NAME:
    case NAME_CAPITAL:
        set_text(out, injury_name(*player));
        // The two tokens differ only in letter case. Lowering changes the whole text, while the
        // capital form raises the first letter of each word and leaves the other letters alone.
        if (code == NAME)
            lower_case(out);
        else
            capitalise_after_blanks(out);
        break;
    case DATE: set_text(out, format_date(player->dl_date, 2, &page_date_text_ring)); break;
    case DESCRIPTION:
    case DESCRIPTION_CAPITAL:
        set_text(out, get_injury_description(*player));
        if (code == DESCRIPTION)
            lower_case(out);
        else
            capitalise_after_blanks(out);
        break;
    case TIME: set_text(out, get_duration_text(player->injury_left, false)); break;
    case TIME_CAPITAL: set_text(out, get_duration_text(player->injury_left, true)); break;
    default: break;
    }
}
