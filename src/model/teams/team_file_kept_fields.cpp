// team_file_kept_fields.cpp - the held terms of a team file's people, taken
// before the file is read into them and put back after.
#include "model/teams/team_file_kept_fields.h"

#include <type_traits>

#include "model/people/coach.h"
#include "model/people/player.h"

namespace {

// Guards a person's contract and service values against a file read into him, by copying them out
// beforehand and writing them back afterwards. A visitor function per person type walks the kept
// fields in a fixed order; the constructors run it to fill a plain vector, and put_back runs it
// again to compare and restore. No field names or tags are stored, so the walking order is the
// only link between a value and its field. The object must therefore be built before the read and
// put_back called after it.
enum class KEPT_RULE { ALWAYS, UNLESS_RAISED };

// Every kept field of a player, named as the report shows it. Options are
// used up by the manager's own moves, so a file may raise their count but
// never lower it.
template <typename VISIT> void visit_player_fields(PLAYER &player, VISIT &&visit)
{
    visit("contract years", player.contract.years, KEPT_RULE::ALWAYS);
    visit("contract option of the next-to-last year", player.contract.option_type[0], KEPT_RULE::ALWAYS);
    visit("contract option of the last year", player.contract.option_type[1], KEPT_RULE::ALWAYS);
    visit("rehab days", player.rehab_days, KEPT_RULE::ALWAYS);
    visit("days left on the disabled list", player.injury_dl_left, KEPT_RULE::ALWAYS);
    visit("major league service years", player.mlb_service_years, KEPT_RULE::ALWAYS);
    visit("secondary service years", player.secondary_service_years, KEPT_RULE::ALWAYS);
    visit("pro service years", player.pro_service_years, KEPT_RULE::ALWAYS);
    visit("major league service days", player.mlb_service_days, KEPT_RULE::ALWAYS);
    visit("secondary service days", player.secondary_service_days, KEPT_RULE::ALWAYS);
    visit("pro service days", player.pro_service_days, KEPT_RULE::ALWAYS);
    visit("major league service days this year", player.mlb_service_days_this_year, KEPT_RULE::ALWAYS);
    visit("secondary service days this year", player.secondary_service_days_this_year, KEPT_RULE::ALWAYS);
    visit("pro service days this year", player.pro_service_days_this_year, KEPT_RULE::ALWAYS);
    visit("disabled list days this year", player.dl_days_this_year, KEPT_RULE::ALWAYS);
    visit("years protected from the Rule 5 draft", player.years_protected_from_rule_5, KEPT_RULE::ALWAYS);
    visit("arbitration received", player.has_received_arbitration, KEPT_RULE::ALWAYS);
    visit("traded flag", player.was_traded, KEPT_RULE::ALWAYS);
    visit("morale from team transactions", player.morale_team_transactions, KEPT_RULE::ALWAYS);
    visit("options used", player.options_used, KEPT_RULE::UNLESS_RAISED);
    visit("option used this year", player.option_used_this_year, KEPT_RULE::UNLESS_RAISED);
}

// Both passes use this list, so a field added here is taken and restored with no other change. All
// four terms go back whichever way the file moved them.
template <typename VISIT> void visit_coach_fields(COACH &coach, VISIT &&visit)
{
    visit("contract salary", coach.contract_salary, KEPT_RULE::ALWAYS);
    visit("contract years", coach.contract_years, KEPT_RULE::ALWAYS);
    visit("contract extension salary", coach.contract_extension_salary, KEPT_RULE::ALWAYS);
    visit("contract extension years", coach.contract_extension_years, KEPT_RULE::ALWAYS);
}

template <typename PERSON_TYPE, typename VISITOR>
std::vector<int64_t> take_values(PERSON_TYPE &person, VISITOR visit_fields)
{
    // Every field is widened to int64_t so that counts and flags of different types fit in one
    // vector. The person is not changed, though the visitor needs him non-const.
    std::vector<int64_t> values;
    visit_fields(person, [&](const char *, auto &field, KEPT_RULE) { values.push_back(static_cast<int64_t>(field)); });
    return values;
}

template <typename PERSON_TYPE, typename VISITOR>
void put_values_back(PERSON_TYPE &person, const std::vector<int64_t> &values, VISITOR visit_fields,
                     std::vector<std::string> *changes)
{
    size_t next = 0;
    visit_fields(person, [&](const char *what, auto &field, KEPT_RULE kept) {
        // The index moves on before the early return below; if it skipped unchanged fields, every
        // later field would get its neighbour's value.
        const int64_t held = values[next++];
        const int64_t read = static_cast<int64_t>(field);
        // With UNLESS_RAISED, options used held at 1 stay at 2 if the file says 2, with no report,
        // but go back to 1 if it says 0. Under ALWAYS both would be undone.
        if (read == held || (kept == KEPT_RULE::UNLESS_RAISED && read > held))
            return;
        field = static_cast<std::remove_reference_t<decltype(field)>>(held);
        // A null changes still restores the field and only drops the report. Otherwise a line ends
        // like "contract years 5 in the file, 3 kept".
        if (changes)
            changes->push_back(std::string(person.get_full_name().c_str()) + ": " + what + " " + std::to_string(read)
                               + " in the file, " + std::to_string(held) + " kept");
    });
}

} // namespace

// The lambda is needed because a function template cannot itself be passed as an argument.
PLAYER_KEPT_FIELDS::PLAYER_KEPT_FIELDS(PLAYER &player)
    : values(take_values(player, [](PLAYER &p, auto &&visit) { visit_player_fields(p, visit); }))
{
}

void PLAYER_KEPT_FIELDS::put_back(PLAYER &player, std::vector<std::string> *changes) const
{
    put_values_back(player, values, [](PLAYER &p, auto &&visit) { visit_player_fields(p, visit); }, changes);
}

COACH_KEPT_FIELDS::COACH_KEPT_FIELDS(COACH &coach)
    : values(take_values(coach, [](COACH &c, auto &&visit) { visit_coach_fields(c, visit); }))
{
}

void COACH_KEPT_FIELDS::put_back(COACH &coach, std::vector<std::string> *changes) const
{
    put_values_back(coach, values, [](COACH &c, auto &&visit) { visit_coach_fields(c, visit); }, changes);
}
