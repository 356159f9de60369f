// picks.cpp - traded picks, the compensation test, and making a pick: the
// player's draft data, his old organisation, his place in the new one,
// and every text of the pick.
#include "ai/drafts/picks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/drafts/advance.h"
#include "ai/drafts/draft_scope.h"
#include "ai/drafts/order.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/links/setup.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/people/school.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Applies when the league's own active roster limit is 0.
constexpr int32_t PICKS_DEFAULT_ROSTER_LIMIT = 25;
constexpr int32_t PICKS_PROTECTION_DIVISOR = 2;
constexpr int32_t PICKS_NEWER_RULES_PROTECTION_DIVISOR = 3;
constexpr int32_t LAST_ROUND_SIGNED_LATER = 5;   // picks of rounds 1..5 with a demand always negotiate
constexpr int32_t LAST_ECHOED_INAUGURAL_ROUND = 3;
constexpr int OLDER_DRAFTEE_AGE = 19;
constexpr int16_t OLDER_DRAFTEE_PROTECTED_YEARS = 4;
constexpr int16_t YOUNGER_DRAFTEE_PROTECTED_YEARS = 5;
constexpr uint8_t TRANSACTION_DRAFTED = 3;
constexpr uint8_t TRANSACTION_EXPANSION_DRAFTED = 5;
constexpr int32_t LAST_PASSED_DOWN_FILE_ROUND = 25;   // an expansion file pick of a later round stays on the team

// The traded entries of the round the team gave away (negative) and
// received (positive), summed.
int32_t traded_balance(const DRAFT &draft, int32_t team_id, int32_t round)
{
    int32_t balance = 0;
    for (int32_t i = 0; i < draft.traded_picks.count(); ++i) {
        const DRAFT_TRADED_PICK *traded = draft.traded_picks.get(i);
        if (traded->round != round)
            continue;
        // A team that gave away one pick of the round and received two ends at +1. A forfeited
        // pick has 0 as its receiver, so it only lowers the balance of the team that lost it.
        if (traded->from_team_id == team_id)
            --balance;
        if (traded->to_team_id == team_id)
            ++balance;
    }
    return balance;
}

// The flags the draft passes when it signs a player, in the order it
// names them: f1 the active roster, f2 he may be passed on down the
// organisation, f3 must be active (never asked here), f4 the roster limit
// does not stop him, f5 no free-agent effects (compensation, fan mail).
bool sign_with_flags(TEAM *team, PLAYER *player, bool may_pass_down, bool ignore_limit)
{
    // The sixth argument has the opposite sense of may_pass_down, hence the negation.
    return team->sign_free_agent(player, nullptr, 0, false, ignore_limit, !may_pass_down, true);
}

bool has_affiliate_ids(const TEAM &team)
{
    // Only the ids are looked at. An id above 0 may still name no team, so code that walks the
    // slots also checks affiliate() for null.
    return std::any_of(std::begin(team.affiliate_team_ids), std::end(team.affiliate_team_ids),
                       [](int32_t id) { return id > 0; });
}

std::string short_position(const PLAYER &player)
{
    return get_position_name(player.get_position_or_role(), false, false).c_str();
}

std::string number_text(int32_t value)
{
    return std::to_string(value);
}

// Where the due pick stands and what its texts call it.
struct PICK_CONTEXT {
    DRAFT *draft = nullptr;
    DRAFT_SCOPE scope;
    TEAM *team = nullptr;     // on the clock
    LEAGUE *league = nullptr; // the team's league
    int32_t roster_limit = PICKS_DEFAULT_ROSTER_LIMIT;
    // The place the texts print and the overall number is built on. In even rounds of a serpentine
    // draft it differs from stored_pick.
    int32_t shown_place = 0;
    int32_t round = 0;
    int32_t stored_pick = 0;    // the player's draft_pick
    bool supplemental = false;
    // A listed pick of an imported draft file: made at its own place, its
    // texts for its team's league only, and no advance after it.
    bool from_file = false;
    int32_t file_overall = 0;
    // Set even when that affiliate had no room. It serves as a fallback in place_pick and gets a
    // transaction line in record_pick.
    TEAM *last_affiliate = nullptr;   // the last affiliate the placement looked at

    bool first_year() const { return draft->draft_type == DRAFT_TYPE_FIRST_YEAR; }
    bool expansion() const { return draft->draft_type == DRAFT_TYPE_EXPANSION; }
    bool inaugural() const { return draft->draft_type == DRAFT_TYPE_INAUGURAL; }
    TEAM *affiliate(int slot) const
    {
        const int32_t id = team->affiliate_team_ids[slot];
        return id > 0 ? scope.database->get_team(id) : nullptr;
    }
};

std::string round_and_place(const PICK_CONTEXT &pick, const char *supplemental_text)
{
    std::string text = "Round " + number_text(pick.round);
    if (pick.supplemental)
        text += supplemental_text;
    return text + ", Pick " + number_text(pick.shown_place);
}

// The leagues a pick's texts go to.
std::vector<LEAGUE *> text_leagues(const PICK_CONTEXT &pick)
{
    // A live pick is reported in every league of a shared draft; a file pick only in the league of
    // its team.
    return pick.from_file ? std::vector<LEAGUE *>{pick.league} : pick.scope.leagues;
}

void write_draft_log(const PICK_CONTEXT &pick, const std::string &line)
{
    for (LEAGUE *league : text_leagues(pick))
        league->add_draft_log_txt_line(line.c_str());
}

// A pick nobody can take: the texts say so and the draft moves on.
void lose_pick(const PICK_CONTEXT &pick, const char *ending)
{
    write_draft_log(pick, round_and_place(pick, pick.from_file ? " (Supplemental)" : " (Supplemental Round)") + " - "
                              + pick.team->get_html_link(true).c_str() + ": " + ending);
    // A live pick that is lost advances the draft right here. That is why place_and_record reports
    // false and make_pick then leaves advance_pick alone; a second call would skip a turn.
    if (pick.from_file)
        return;
    pick.draft->last_drafted_player_id = 0;
    advance_pick(pick.draft);
}

void record_draft_data(const PICK_CONTEXT &pick, PLAYER *player)
{
    player->draft_round = static_cast<uint8_t>(pick.round);
    player->draft_pick = static_cast<uint8_t>(pick.stored_pick);
    // The league of the drafting team, which in a shared draft need not be the draft's own league.
    player->draft_league_id = pick.league->league_id;
    player->draft_team_id = pick.team->team_id;
    player->draft_supplemental = pick.supplemental ? 1 : 0;
}

void leave_old_organization(const PICK_CONTEXT &pick, PLAYER *player)
{
    // An organization_id of 0 means he belongs to no organisation, so there is nothing to release
    // him from and no old team to tell.
    TEAM *old = player->organization_id ? pick.scope.database->get_team(player->organization_id) : nullptr;
    if (old) {
        if (pick.expansion()) {
            // An expansion draft uses its own kind of release, and a live one also counts the loss
            // against the old team. Picks from a file leave that count unchanged.
            old->release_player(player, true, false);
            if (!pick.from_file)
                ++old->expansion_players_lost;
        } else {
            old->release_from_organization(player, false);
        }
        const std::string line = short_position(*player) + " " + player->get_html_link().c_str() + " got drafted by the "
                                 + pick.team->get_html_link(true).c_str()
                                 + (pick.expansion() && !pick.from_file ? " in the expansion draft." : ".");
        old->add_transaction_line(line.c_str(), true, false);
    }
    // Stands outside the test on purpose of order: a player without an old team can have open
    // offers too, and they must be gone before he is signed.
    player->withdraw_contract_offers();
}

// A first-year pick with a bonus demand waits for the negotiation: always
// in the first rounds, later only when he would not sign at the slot.
bool waits_for_negotiation(const PICK_CONTEXT &pick, PLAYER *player)
{
    // With either league switch off, or without a demand of at least 1, he is never left to
    // negotiate and place_pick tries to sign him at once.
    if (!pick.league->rules_financials || !pick.league->advanced_draftee_signing || player->draft_bonus_demand < 1)
        return false;
    return pick.round <= LAST_ROUND_SIGNED_LATER || !player->signs_for_slot(pick.team->team_id);
}

// A file pick left to negotiate asks at least half way up to his slot when
// his demand is below half of it.
void raise_file_pick_demand(const PICK_CONTEXT &pick, PLAYER *player)
{
    // The supplemental round takes type 2, so later rounds are shifted by one: round 1 is type 1,
    // its supplemental part type 2, round 2 type 3 and round 5 type 6.
    const int slot_type = pick.round == 1 ? (pick.supplemental ? 2 : 1) : pick.round + 1;
    const int32_t slot = setup_draft_slot_link.get_draft_slot_bonus(pick.league, slot_type, pick.shown_place);
    const int32_t demand = player->draft_bonus_demand;
    // With a slot of 1,000,000 a demand of 300,000 is below 500,000 and rises by half the
    // difference, 350,000, to 650,000. A demand of exactly 500,000 stays as it is.
    if (demand < round_to_int(slot * 0.5))
        player->draft_bonus_demand = demand + (slot - demand) / 2;
}

// Whether an inaugural pick belongs on the drafting team itself.
bool belongs_on_team(const PICK_CONTEXT &pick, const PLAYER &player)
{
    // Where the inaugural draft has salaries, a demand of 1 or more is enough and the roster is
    // not counted. Otherwise the team needs a free place.
    const bool fits = pick.league->inaugural_draft_salaries ? player.draft_bonus_demand >= 1
                                                            : pick.team->count_roster() < pick.roster_limit;
    if (fits)
        return true;
    // A player who missed the first test still belongs here if he has service years and a value
    // grade above 0, even when the roster is full; place_pick then signs him past the limit.
    return player.mlb_service_years > 0
           && LEAGUE::get_value_grade(pick.league->league_id, player.values.overall_value, player.get_position_or_role())
                      .grade
                  > 0;
}

// The first affiliate in slot order with room, tried once.
bool sign_to_affiliate_with_room(PICK_CONTEXT &pick, PLAYER *player, bool *tried)
{
    for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot) {
        TEAM *affiliate = pick.affiliate(slot);
        if (!affiliate)
            continue;
        pick.last_affiliate = affiliate;
        // Only the first affiliate below the limit is asked. If it fails to sign him, the answer
        // is false and the remaining slots are not tried. The limit is that of the drafting team's
        // league.
        if (affiliate->count_roster() < pick.roster_limit) {
            *tried = true;
            return sign_with_flags(affiliate, player, true, false);
        }
    }
    return false;
}

bool place_first_year_pick(PICK_CONTEXT &pick, PLAYER *player)
{
    // Goes from the last slot down and stops at the first one that holds a team, so just one
    // affiliate is asked: first with leave to pass him down, then without. Its roster is not
    // counted here.
    for (int slot = TEAM_AFFILIATE_SLOTS - 1; slot >= 0; --slot) {
        TEAM *affiliate = pick.affiliate(slot);
        if (!affiliate)
            continue;
        pick.last_affiliate = affiliate;
        return sign_with_flags(affiliate, player, true, false) || sign_with_flags(affiliate, player, false, false);
    }
    return false;
}

// Signs the player into the organisation; false when the pick is lost
// (the texts are written and the draft has moved on).
bool place_pick(PICK_CONTEXT &pick, PLAYER *player, bool *waits)
{
    TEAM *team = pick.team;
    bool placed = false;
    if (pick.expansion() && pick.from_file) {
        // A file pick is tried without counting the roster first, and up to round 25 he may be
        // passed down. Only a human team is allowed past the limit.
        placed = sign_with_flags(team, player, pick.round <= LAST_PASSED_DOWN_FILE_ROUND, team->human_team != 0);
    } else if (pick.expansion()) {
        // A live expansion pick needs a free place on the team itself and is not passed down. When
        // the team is full, placed stays false and the affiliates are tried further down.
        if (team->count_roster() < pick.roster_limit)
            placed = sign_with_flags(team, player, false, team->human_team != 0);
    } else if (pick.first_year()) {
        player->draft_league_id = pick.league->league_id;
        player->draft_eligible = 1;
        if (waits_for_negotiation(pick, player)) {
            // He is not signed, but the pick counts as made: his id waits on the team's list, and
            // the true result lets record_pick write the texts.
            team->unsigned_draft_picks.push_back(player->player_id);
            if (pick.from_file)
                raise_file_pick_demand(pick, player);
            *waits = true;
            return true;
        }
    } else if (has_affiliate_ids(*team)) {
        if (belongs_on_team(pick, *player)) {
            // belongs_on_team may have said yes with a full roster, so the limit is ignored.
            placed = sign_with_flags(team, player, false, true);
        } else {
            bool tried = false;
            placed = sign_to_affiliate_with_room(pick, player, &tried);
        }
    }
    if (placed)
        return true;
    // The affiliates are the next resort, for a first-year pick in any case and for the other
    // drafts only when the team is full. A team with room goes straight to the last signing below.
    if (team->count_roster() >= pick.roster_limit || pick.first_year()) {
        if (pick.first_year()) {
            if (place_first_year_pick(pick, player))
                return true;
        } else {
            bool tried = false;
            if (sign_to_affiliate_with_room(pick, player, &tried))
                return true;
            // A computer team with affiliates gives up the pick here. A human team goes on to the
            // last affiliate looked at, even if that one was full, and then to its own roster.
            if (!team->human_team && has_affiliate_ids(*team)) {
                lose_pick(pick, pick.from_file ? "No Pick! " : "No Pick!");
                return false;
            }
            if (pick.last_affiliate && sign_with_flags(pick.last_affiliate, player, true, false))
                return true;
        }
    }
    // The last resort. Its result is not used: from here on the pick counts as made and its texts
    // are written.
    sign_with_flags(team, player, !pick.first_year(), false);
    return true;
}

int32_t overall_pick(const PICK_CONTEXT &pick)
{
    const DRAFT &draft = *pick.draft;
    if (pick.from_file)
        return pick.file_overall;
    // The supplemental round follows round 1, so with 30 picks in round 1 its third pick is 33rd
    // overall.
    if (draft.in_supplemental_round)
        return pick.shown_place + draft.count_picks_in_round(1, false);
    // Earlier picks are counted from the list, not as rounds times teams, because forfeited and
    // compensation picks make rounds uneven. With 30 picks in round 1 and 4 supplemental ones,
    // place 5 of round 2 is 5 + 30 + 4 = 39th.
    int32_t before = 0;
    for (int32_t i = 0; i < draft.picks.count(); ++i)
        if (draft.picks.get(i)->round < draft.current_round)
            ++before;
    if (draft.current_round >= 2)
        before += draft.supplemental_picks.count();
    return pick.shown_place + before;
}

const char *draft_name(const DRAFT &draft)
{
    // The names carry a space at both ends because record_pick joins them between the year and the
    // bracket.
    switch (draft.draft_type) {
    case DRAFT_TYPE_EXPANSION:
        return " expansion draft ";
    case DRAFT_TYPE_INAUGURAL:
        return " inaugural draft ";
    default:
        return " first-year player draft ";
    }
}

std::string school_text(const DRAFT_SCOPE &scope, const PLAYER &player)
{
    // Without a known school the text is just the full stop, so the history line still ends
    // properly.
    const SCHOOL *school = player.school_id ? scope.world->get_school(player.school_id) : nullptr;
    if (!school)
        return ".";
    if (player.college)
        return std::string(", out of college (") + school->name.c_str() + ").";
    return std::string(", out of high school (") + school->name.c_str() + "; " + school->city_name.c_str() + ", "
           + school->state_name.c_str() + ").";
}

void record_pick(PICK_CONTEXT &pick, PLAYER *player)
{
    DRAFT &draft = *pick.draft;
    LEAGUE &league = *pick.league;
    draft.last_drafted_player_id = player->player_id;
    // Must be worked out before the draft advances, as a live pick's number depends on the draft's
    // current round and supplemental state. make_pick calls advance_pick only after this method is
    // done.
    const int32_t overall = overall_pick(pick);
    const std::string position_and_link = short_position(*player) + " " + player->get_html_link().c_str();
    const std::string pick_text = "Drafted " + position_and_link + " in the " + number_text(league.season_year)
                                  + draft_name(draft)
                                  + (pick.supplemental ? "(Supplemental Round " : "(Round ")
                                  + number_text(pick.round) + ", " + " Pick " + number_text(pick.shown_place)
                                  + ", " + long_to_ordinal_text(overall) + " overall pick)";
    // An expansion draft leaves his draft data alone here, as it does in place_and_record, so the
    // record of his earlier draft stays.
    if (!pick.expansion())
        player->draft_overall_pick = static_cast<uint16_t>(overall);

    const bool echoed = !(pick.inaugural() && pick.round > LAST_ECHOED_INAUGURAL_ROUND);
    pick.team->add_transaction_line((pick_text + ".").c_str(), true, echoed);
    // For a first-year player who is left to negotiate no affiliate was looked at, so
    // last_affiliate is null and only the drafting team gets a line.
    if (!pick.inaugural() && pick.last_affiliate)
        pick.last_affiliate->add_transaction_line((pick_text + ".").c_str(), true, false);

    // The history belongs to the player, so his position and name are cut out: "Drafted SS Name in
    // the ..." becomes "Drafted in the ...". The drafting team is added instead.
    std::string history = pick_text;
    const std::string removed = position_and_link + " ";
    if (const size_t at = history.find(removed); at != std::string::npos)
        history.erase(at, removed.size());
    history += std::string(" by the ") + pick.team->get_html_link(true).c_str();
    history += pick.first_year() ? school_text(pick.scope, *player) : ".";
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);

    // Takes the later of the season year and the calendar year of the world, in case the two
    // differ.
    if (pick.first_year())
        player->draft_year = static_cast<uint16_t>(std::max<int32_t>(league.season_year, pick.scope.world->current_date.year));
    // Age 19 or more gives 4 protected years, younger players get 5. This is set in every kind of
    // draft.
    player->years_protected_from_rule_5 =
        player->age >= OLDER_DRAFTEE_AGE ? OLDER_DRAFTEE_PROTECTED_YEARS : YOUNGER_DRAFTEE_PROTECTED_YEARS;

    const std::string transaction = round_and_place(pick, " (Suppl.)");
    for (LEAGUE *member : text_leagues(pick))
        member->add_transaction(player->player_id, pick.team->team_id,
                                pick.expansion() ? TRANSACTION_EXPANSION_DRAFTED : TRANSACTION_DRAFTED,
                                player->last_organization_id, transaction.c_str());
    write_draft_log(pick, transaction + " - " + pick.team->get_html_link(true).c_str() + ": " + position_and_link);

    if (pick.first_year() && pick.round == 1)
        storyline_trigger_link.trigger_storyline_event(
            STORYLINE_TRIGGER_EVENT::PLAYER_DRAFTED, pick.scope.database, &league,
            storyline_subject(pick.team, STORYLINE_DATA_OBJECT_TYPE::TEAM),
            storyline_subject(player, STORYLINE_DATA_OBJECT_TYPE::PLAYER), {});
}

bool make_pick_context(DRAFT *draft, PICK_CONTEXT *pick)
{
    pick->draft = draft;
    pick->scope = get_draft_scope(*draft);
    // The team on the clock comes from the draft's current state. If it or its league can't be
    // found, make_pick returns without a pick and without advancing.
    pick->team = pick->scope.database ? draft->get_current_team() : nullptr;
    pick->league = pick->team ? pick->scope.database->get_league(pick->team->league_id) : nullptr;
    if (!pick->scope.league || !pick->team || !pick->league)
        return false;
    if (pick->league->rules_active_roster_limit != 0)
        pick->roster_limit = pick->league->rules_active_roster_limit;
    pick->round = draft->current_round;
    // Keeps the draft's own counter, unlike shown_place, which is turned round below in even
    // serpentine rounds.
    pick->stored_pick = draft->current_pick;
    pick->supplemental = draft->in_supplemental_round != 0;
    // order_teams() is needed here, not count_teams(): in an expansion draft only the expansion
    // teams make up a round, and the reversal depends on its length.
    const auto teams_in_order = static_cast<int32_t>(pick->scope.order_teams(*draft).size());
    if (draft->in_supplemental_round)
        pick->shown_place = draft->supplemental_pick;
    else if (draft->draft_mode == DRAFT_MODE_SERPENTINE && draft->current_round % 2 == 0)
        pick->shown_place = teams_in_order - draft->current_pick + 1;
    else
        pick->shown_place = draft->current_pick;
    return true;
}

} // namespace

void add_traded_pick(DRAFT *draft, int32_t from_team_id, int32_t to_team_id, int32_t round, bool any_slot)
{
    // Only notes the trade. The order itself changes when apply_traded_picks runs, and a
    // to_team_id of 0 then removes the pick.
    draft->traded_picks.add(std::make_unique<DRAFT_TRADED_PICK>(
        DRAFT_TRADED_PICK{from_team_id, to_team_id, static_cast<int16_t>(round), static_cast<uint8_t>(any_slot), 0}));
}

int32_t picks_held_in_round(DRAFT *draft, int32_t team_id, int16_t round)
{
    if (round > draft->rounds)
        return 0;
    // Assumes one pick of its own for each team and round and adds the trades: one given away and
    // two received make 2. The written order is not consulted, so this also works before there is
    // one.
    return 1 + traded_balance(*draft, team_id, round);
}

bool has_unprotected_pick(DRAFT *draft, int32_t team_id, int32_t round)
{
    if (round > draft->rounds)
        return false;
    // Starts from the picks in the written order, where picks_held_in_round takes 1 for granted.
    const int32_t held = draft->count_team_picks(team_id, round) + traded_balance(*draft, team_id, round);
    if (held <= 0)
        return false;
    // Only the first round has protected places, so in later rounds holding a pick is enough.
    if (round != 1)
        return true;
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return false;
    // Bring the order up to date unless the draft is held today. Only a
    // freshly made order takes the traded picks: applied to a standing
    // one they would move it again and merge the compensation picks twice.
    if (!scope.world->has_first_year_draft_on(draft->league_id, scope.world->current_date)
        && scope.league->next_draft_type == DRAFT_TYPE_FIRST_YEAR) {
        // The question is not read-only: this rewrites the order and sets the draft back to round
        // 1, pick 1. The trade lists are kept, so the next call can build the order again from the
        // same data.
        make_draft_order(draft);
        apply_traded_picks(draft, false);
    }
    const int32_t divisor = scope.league->cba_2012_rules ? PICKS_NEWER_RULES_PROTECTION_DIVISOR : PICKS_PROTECTION_DIVISOR;
    const int32_t protected_places = scope.count_teams() / divisor;
    // Compensation picks inside the protected places push the line down. With 30 teams and divisor
    // 3 the first 10 places are protected; one compensation pick at place 8 moves the line to 11,
    // so the team needs an entry at place 12 or later.
    int32_t compensation_inside = 0;
    for (int32_t i = 0; i < draft->picks.count(); ++i) {
        const DRAFT_PICK *entry = draft->picks.get(i);
        if (entry->round == 1 && entry->pick <= protected_places && entry->supplemental)
            ++compensation_inside;
    }
    for (int32_t i = 0; i < draft->picks.count(); ++i) {
        const DRAFT_PICK *entry = draft->picks.get(i);
        // A compensation entry of the team's own does not count, whatever its place.
        if (entry->round == 1 && entry->team_id == team_id && !entry->supplemental
            && entry->pick > protected_places + compensation_inside)
            return true;
    }
    return false;
}

bool draft_player(DRAFT *draft, int32_t player_id)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    PLAYER *player = scope.database ? scope.database->get_player(player_id) : nullptr;
    TEAM *team = player ? draft->get_current_team() : nullptr;
    const LEAGUE *league = team ? scope.database->get_league(team->league_id) : nullptr;
    // The check whether the team may sign him is made here and not in make_pick, so code that
    // calls make_pick directly has to choose a valid player itself.
    if (!league || !league->can_sign_player(player_id, team->team_id, false, draft->draft_type == DRAFT_TYPE_FIRST_YEAR))
        return false;
    make_pick(draft, player);
    // True means the pick was handed to make_pick, which can still lose it for lack of room.
    return true;
}

namespace {

// Everything of a pick after its context is set; false when it was lost.
bool place_and_record(PICK_CONTEXT &pick, PLAYER *player)
{
    if (!pick.expansion())
        record_draft_data(pick, player);
    // He has to leave his old team before place_pick signs him to the new one.
    leave_old_organization(pick, player);
    const LEAGUE &league = *pick.league;
    // A team without affiliates has nowhere to send players, so both limits together are its
    // ceiling: with 26 active and 14 reserve places, a roster of 40 loses the pick. If either
    // limit is 0, the test does not apply.
    if (!pick.first_year() && !has_affiliate_ids(*pick.team) && league.rules_reserve_roster_limit != 0
        && league.rules_active_roster_limit != 0
        && pick.team->count_roster() >= league.rules_reserve_roster_limit + league.rules_active_roster_limit) {
        lose_pick(pick, pick.from_file ? "No pick, over roster limit! " : "No Pick, roster limit reached!");
        return false;
    }
    bool waits = false;
    if (!place_pick(pick, player, &waits))
        return false;
    // Comes after the placement because the texts depend on last_affiliate, which place_pick sets.
    record_pick(pick, player);
    return true;
}

} // namespace

void make_pick(DRAFT *draft, PLAYER *player)
{
    PICK_CONTEXT pick;
    if (!player || !make_pick_context(draft, &pick))
        return;
    // A false result means lose_pick has already advanced the draft, so it must not happen twice.
    if (place_and_record(pick, player))
        advance_pick(draft);
}

bool make_file_pick(DRAFT *draft, const DRAFT_FILE_PICK &listed, PLAYER *player, int32_t overall)
{
    PICK_CONTEXT pick;
    pick.draft = draft;
    pick.scope = get_draft_scope(*draft);
    // The team is the one the file names, not the one on the clock, so the draft's current pick
    // plays no part and is not moved. A null player or an unknown team gives false before anything
    // is changed.
    pick.team = pick.scope.database && player ? pick.scope.database->get_team(listed.team_id) : nullptr;
    pick.league = pick.team ? pick.scope.database->get_league(pick.team->league_id) : nullptr;
    if (!pick.league)
        return false;
    if (pick.league->rules_active_roster_limit != 0)
        pick.roster_limit = pick.league->rules_active_roster_limit;
    pick.round = listed.round;
    // The listed place is used both for the player's data and for the texts, with no serpentine
    // reversal. The overall number can't be derived from the draft's state either, so the caller
    // passes it in.
    pick.stored_pick = listed.pick;
    pick.shown_place = listed.pick;
    pick.supplemental = listed.supplemental;
    pick.from_file = true;
    pick.file_overall = overall;
    return place_and_record(pick, player);
}
