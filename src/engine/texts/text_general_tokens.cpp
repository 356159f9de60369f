// text_general_tokens.cpp - the general tokens that read records: the
// batter's position, a pitcher's role, velocity, the league's awards, the
// ballpark, the contract and the month.
#include <cstring>

#include "engine/game.h"
#include "engine/texts/text_game_view.h"
#include "engine/texts/text_handler_families.h"
#include "engine/texts/text_handler_support.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_category.h"
#include "utilities/text_tokens.h"

namespace {

// Fills the general tokens from the records at hand. install_general_record_tokens registers each
// name in GENERAL_TOKENS with its handler, and the handlers share one signature: category, token
// name, out. Each finds its record among the category's arguments or the loaded world data and
// then writes out; a handler that serves several names branches on the name. Where no record is
// found out stays untouched, except that the award tokens turn to default names.
void batter_position(TEXT_CATEGORY *category, const char *, VOND_STRING *out)
{
    if (const GAME *game = text_game_argument(category))
        set_text(out, text_batter_position(*game));
}

// A reliever's role by his talent against the main league's pitchers.
const char *reliever_role(const PLAYER &player)
{
    const LEAGUE *main_league = get_loaded_main_league();
    if (main_league) {
        const int average = main_league->position_overall_values[POSITION_PITCHER];
        // The stricter test comes first, since a closer would pass the second as well. With an
        // average of 60 the bars are 54 and 48: a talent of 54 makes a closer, 50 a set-up man, 47
        // a middle reliever. Without a main league each reliever gets the last answer.
        if (player.values.talent_value >= round_to_int(0.9 * average))
            return "closer";
        if (player.values.talent_value >= round_to_int(0.8 * average))
            return "set-up man";
    }
    return "middle reliever";
}

void pitcher_role(TEXT_CATEGORY *category, const char *, VOND_STRING *out)
{
    // A person who isn't a player, such as a coach, comes back null from the cast and leaves out
    // untouched.
    const PLAYER *player = text_person_as_player(text_person_argument(category, 1));
    if (!player)
        return;
    switch (player->get_starting_pitcher_grade(0, false)) {
    case 2: set_text(out, "reliever / emergency starter"); break;
    case 3: set_text(out, "borderline starter"); break;
    case 4: set_text(out, "starter"); break;
    default: set_text(out, reliever_role(*player)); break;
    }
}

void velocity(TEXT_CATEGORY *category, const char *, VOND_STRING *out)
{
    if (const PLAYER *player = text_person_as_player(text_person_argument(category, 1)))
        set_text(out, get_velocity_range_text(player->true_pitching_ratings.misc.velocity));
}

void award(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    const auto *league =
        category ? static_cast<const LEAGUE *>(TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_LEAGUE, category, 1))
                 : nullptr;
    // With no league argument the default is found by the token's own name. A team's league is not
    // tried here, unlike in text_league_argument.
    if (!league) {
        set_text(out, get_default_award_name(name));
        return;
    }
    if (std::strcmp(name, "batteraward") == 0)
        set_text(out, league->hitter_award_name);
    else if (std::strcmp(name, "pitcheraward") == 0)
        set_text(out, league->pitcher_award_name);
    else if (std::strcmp(name, "rookieaward") == 0)
        set_text(out, league->rookie_award_name);
    else
        set_text(out, league->defense_award_name);
}

void ballpark(TEXT_CATEGORY *category, const char *, VOND_STRING *out)
{
    const PARK *park = nullptr;
    // A game decides alone: if it has no park, the team's park isn't tried and nothing is written.
    // The team counts just when there is no game.
    if (const GAME *game = text_game_argument(category))
        park = game->park;
    else if (const TEAM *team = text_team_argument(category, 1))
        park = get_loaded_park(team->park_id);
    if (park)
        set_text(out, park->name);
}

void money_text(int32_t amount, VOND_STRING *out)
{
    const DATABASE *database = get_loaded_database();
    set_text(out, database ? database->format_money(amount) : get_number_with_commas(amount));
}

void contract_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    const PLAYER_CONTRACT *contract = text_contract_argument(category);
    if (!contract)
        return;
    if (std::strcmp(name, "contract years") == 0) {
        out->set_int(contract->years);
    } else if (std::strcmp(name, "contract years word") == 0) {
        out->set_int(contract->years);
        out->append(contract->years == 1 ? " year" : " years");
    } else if (std::strcmp(name, "contract salary average") == 0) {
        // The check keeps a contract of 0 years from dividing by zero; its average then writes
        // nothing. Fractions are dropped: 10,000,000 over 3 years gives 3,333,333.
        if (contract->years > 0)
            money_text(contract->get_total_value() / contract->years, out);
    } else {
        money_text(contract->get_total_value(), out);
    }
}

void month(TEXT_CATEGORY *, const char *name, VOND_STRING *out)
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return;
    int month_number = world->current_date.month;
    // January wraps round to December: month 1 gives 12, while 7 gives 6.
    if (std::strcmp(name, "month previous") == 0)
        month_number = month_number <= 1 ? 12 : month_number - 1;
    set_text(out, get_month_name(month_number, true));
}

struct GENERAL_TOKEN {
    const char *name;
    TEXT_TOKEN_HANDLER handler;
};

// Handlers with several names compare these exact spellings, and their last branch takes any name
// they don't know. Renaming an entry here without its comparison would quietly send it there, for
// instance "contract years" to the total value.
constexpr GENERAL_TOKEN GENERAL_TOKENS[] = {
    {"batter position", batter_position},
    {"pitcher role", pitcher_role},
    {"velocity", velocity},
    {"batteraward", award},
    {"pitcheraward", award},
    {"rookieaward", award},
    {"defenseaward", award},
    {"ballpark", ballpark},
    {"contract years", contract_token},
    {"contract years word", contract_token},
    {"contract salary average", contract_token},
    {"contract salary total", contract_token},
    {"month", month},
    {"month previous", month},
};

}  // namespace

void install_general_record_tokens(bool install)
{
    // Installing and removing walk the same table, so a removal covers each name that an
    // installation set.
    for (const GENERAL_TOKEN &token : GENERAL_TOKENS)
        set_general_token_handler(token.name, install ? token.handler : nullptr);
}
