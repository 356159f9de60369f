// coach_creation.cpp - new coaches: the person (made up, a former player or
// a template), then the skills of the kind, tendencies and preferences.
#include "model/ratings/coach_creation.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/people/stats_league.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/person_attributes.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace {

// Upper limit for the scouting skills derived from another one and for skills scaled by age.
constexpr int MAX_SKILL = 200;
constexpr int FULL_SKILL_AGE = 70;
// Bounds the search, which would otherwise not end when the list holds nobody of the wanted kind.
constexpr int RETIREE_REDRAWS = 100;
constexpr int COACH_CREATION_HIDDEN_NUMBER_RANGE = 65535;

// The day is drawn within the length of that month in that year, so 29 February needs a leap year.
// The age is brought up to date at once because draw_experience and age_skills read it.
void coach_creation_set_birth(PERSON *person, int year)
{
    const int month = get_random_number(12);
    const int day = get_random_number(get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)));
    person->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    person->update_age(stats_today());
}

// Feet and inches from one draw, an inch or two less on a chance, weight
// by height in steps of 5 pounds.
void draw_body(PERSON *person)
{
    // The last bound, 1001, lies above the highest draw, so a row is found each time. A draw of
    // 300 passes 200 and stops at 450, giving 6'1".
    static constexpr struct { int below; int feet; int inches; } HEIGHTS[] = {
        {80, 5, 10}, {130, 5, 11}, {200, 6, 0}, {450, 6, 1}, {650, 6, 2},
        {750, 6, 3}, {900, 6, 4}, {980, 6, 5}, {1001, 6, 6}};
    const int draw = get_random_number(1000);
    int feet = 6;
    int inches = 6;
    for (const auto &height : HEIGHTS)
        if (draw < height.below) {
            feet = height.feet;
            inches = height.inches;
            break;
        }
    // Inches stop at 0 without borrowing a foot, so a 6'0" draw cannot turn into 5'11".
    if (chance_in_100(50))
        inches = std::max(inches - 1, 0);
    if (one_in(10))
        inches = std::max(inches - 1, 0);
    // The two bases keep weight roughly continuous across six feet: 5'11" starts from 184 and 6'0"
    // from 180. A 6'2" coach gets 189..228 before rounding.
    int pounds = feet == 5 ? 140 + 4 * inches + get_random_number(30) : 180 + 4 * inches + get_random_number(40);
    const int remainder = pounds % 5;
    pounds += remainder >= 3 ? 5 - remainder : -remainder;
    person->weight = static_cast<int16_t>(pounds);
    // Converted to centimetres with a shift of -1..3, so 6'2", or 187.96, is stored as 187..191.
    person->height = static_cast<int16_t>(round_to_int(12 * feet * 2.54 + inches * 2.54 + get_random_number(5) - 2));
}

void draw_experience(COACH *coach)
{
    // Needs an up-to-date age. A coach of 45 gets 5..14 years, and one of 31 or younger gets 0.
    coach->experience = static_cast<uint8_t>(std::max(coach->age - get_random_number(10) - 30, 0));
}

// Tier lifts of player creation do not reach coaches.
void generate_coach_attributes(COACH *coach)
{
    // This resets the whole shared state, so whatever a player creation had stored there is gone
    // after the call.
    creation_state = CREATION_STATE{};
    generate_person_attributes(coach);
}

void draw_owner_traits(COACH *coach)
{
    // Each trait has its own coin flip: 3..7 on one side, the wider 1..10 on the other.
    for (int16_t *trait : {&coach->skill_spare_1, &coach->skill_spare_2})
        *trait = static_cast<int16_t>(chance_in_100(50) ? 2 + get_random_number(5) : get_random_number(10));
    coach->position = COACH_OWNER;
}

void coach_creation_draw_hidden_numbers(COACH *coach)
{
    coach->seed_1 = get_random_number(COACH_CREATION_HIDDEN_NUMBER_RANGE);
    coach->seed_2 = get_random_number(COACH_CREATION_HIDDEN_NUMBER_RANGE);
}

// Goes up a single level. The league itself comes back when it has no parent or the parent cannot
// be found, and a null league stays null.
const LEAGUE *top_league(DATABASE *database, const LEAGUE *league)
{
    if (league && league->parent_league_id > 0 && database)
        if (const LEAGUE *parent = database->get_league(league->parent_league_id))
            return parent;
    return league;
}

// Builds the person in dependency order: birth date first, because experience is computed from the
// age it sets. Without a league no nationality is chosen here.
void invent_person(DATABASE *database, COACH *coach, uint8_t kind, const LEAGUE *league)
{
    creation_state = CREATION_STATE{};
    // The nation comes from the coach's own league, while the league handed over is the parent
    // when there is one.
    if (league)
        choose_player_nationality(database, coach, league->nation_id, const_cast<LEAGUE *>(top_league(database, league)));
    const int year = stats_today().year;
    // Owners are born 46..65 years before the current year, others 31..75. create_coach may
    // replace the birth date for kinds other than owner.
    coach_creation_set_birth(
        coach, kind == COACH_OWNER ? year - get_random_number(20) - 45 : year - get_random_number(45) - 30);
    draw_body(coach);
    draw_experience(coach);
    generate_coach_attributes(coach);
}

// One of this year's retirees, a pitcher for a pitching coach and no
// pitcher for a hitting coach as far as the redraws find one; taken off the
// list.
PLAYER *take_retiree(DATABASE *database, uint8_t kind)
{
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world || world->retiree_list.count() == 0)
        return nullptr;
    // The random number starts at 1 and list indexes at 0, hence the subtraction. An empty list
    // was turned away above, so the range is at least 1.
    const auto draw = [&] { return get_random_number(world->retiree_list.count()) - 1; };
    const auto retiree = [&](int32_t index) -> PLAYER * {
        // An entry that is not a player yields null, which is_pitcher counts as no pitcher.
        PERSON *person = world->retiree_list.get_as<PERSON>(index);
        return person && person->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER *>(person) : nullptr;
    };
    const auto is_pitcher = [&](int32_t index) {
        const PLAYER *player = retiree(index);
        return player && player->position == POSITION_PITCHER;
    };
    int32_t index = draw();
    // Draws are made with replacement and the hundredth redraw is not tested, so a list of
    // pitchers alone still gives a hitting coach a pitcher. Other kinds accept the first draw.
    for (int redraw = 0; redraw < RETIREE_REDRAWS; ++redraw) {
        if ((kind == COACH_PITCHING_COACH && !is_pitcher(index)) || (kind == COACH_HITTING_COACH && is_pitcher(index)))
            index = draw();
        else
            break;
    }
    // Fetched before the removal, after which the index may refer to another entry. Taking the
    // entry off the list keeps a later coach from drawing it again.
    PLAYER *chosen = retiree(index);
    world->retiree_list.remove(index);
    return chosen;
}

// The id the database's add_coach will give: the first deleted slot, else
// the next one.
int32_t first_free_coach_id(const DATABASE *database)
{
    if (!database)
        return 1;
    // Ids are slot numbers plus one: with three coaches and slot 1 deleted the answer is 2, with
    // none deleted it is 4. The search starts at the stored lower mark, raised to 0 if negative.
    for (int32_t slot = std::max(database->coach_slots_taken_below, 0); slot < database->coaches.count(); ++slot) {
        const COACH *held = database->coaches.get(slot);
        if (held && held->deleted)
            return slot + 1;
    }
    return database->coaches.count() + 1;
}

// A copied coach does not pass through generate_coach_attributes in create_coach, so his
// personality comes from these assignments.
void copy_personality(const PERSON &from, PERSON *to)
{
    to->personality_greed = from.personality_greed;
    to->personality_loyalty = from.personality_loyalty;
    to->home_attachment = from.home_attachment;
    to->personality_play_for_winner = from.personality_play_for_winner;
    to->personality_byte5 = from.personality_byte5;
    to->personality_work_ethic = from.personality_work_ethic;
    to->personality_byte7 = from.personality_byte7;
    to->personality_intelligence = from.personality_intelligence;
    to->personality_byte9 = from.personality_byte9;
    to->personality_leader = from.personality_leader;
    to->personality_byte11 = from.personality_byte11;
    to->personality_byte12 = from.personality_byte12;
    to->personality_byte13 = from.personality_byte13;
    to->personality_byte14 = from.personality_byte14;
}

void copy_player(DATABASE *database, COACH *coach, PLAYER *player, uint8_t kind, const LEAGUE *league)
{
    // create_coach tests this mark before copying, so the same player is not turned into a second
    // coach.
    player->turned_coach = 1;
    coach->former_player_id = player->player_id;
    coach->set_first_name_entry(player->first_name_entry);
    coach->set_last_name_entry(player->last_name_entry);
    coach->set_nick_name_entry(player->nick_name_entry);
    copy_personality(*player, coach);
    coach->height = player->height;
    coach->weight = player->weight;
    coach->nation_id = player->nation_id;
    coach->second_nation_id = player->second_nation_id;
    coach->city_of_birth_id = player->city_of_birth_id;
    coach->date_of_birth = player->date_of_birth;
    coach->facial_type = player->facial_type;
    coach->language_ids[0] = player->language_ids[0];
    coach->language_ids[1] = player->language_ids[1];
    // Must follow the birth date, since age_skills scales a former player's skills by this age.
    coach->update_age(stats_today());
    // Stays 0, because create_coach draws experience only for people who were not copied.
    coach->experience = 0;
    // A forecast, as the coach is not in the database yet: it holds only if no other coach is
    // added first. It is set before the picture copy and the storyline event receive the coach.
    coach->player_id = first_free_coach_id(database);
    faces_coach_link.copy_person_picture(player, coach);
    using EVENT = STORYLINE_TRIGGER_EVENT;
    using TYPE = STORYLINE_DATA_OBJECT_TYPE;
    const auto trigger = [&](EVENT event, TYPE coach_type) {
        storyline_trigger_link.trigger_storyline_event(event, database, league, storyline_subject(coach, coach_type),
                                                       storyline_subject(player, TYPE::PLAYER), {});
    };
    // The kind is tested because the coach's position is not set until after this copy. Kinds
    // other than these three raise no event.
    if (kind == COACH_HITTING_COACH)
        trigger(EVENT::RETIRED_PLAYER_BECOMES_COACH, TYPE::HITTING_COACH);
    else if (kind == COACH_PITCHING_COACH)
        trigger(EVENT::RETIRED_PLAYER_BECOMES_COACH, TYPE::PITCHING_COACH);
    else if (kind == COACH_MANAGER)
        trigger(EVENT::RETIRED_PLAYER_BECOMES_MANAGER, TYPE::MANAGER);
}

// Reads the position, which must be set beforehand. Scouts get 101..200 in the two base skills,
// other kinds 1..40, and a trainer's two are left as they were.
void draw_scouting(COACH *coach)
{
    if (coach->position == COACH_SCOUT) {
        coach->scout_major = static_cast<int16_t>(100 + get_random_number(100));
        coach->scout_minor = static_cast<int16_t>(100 + get_random_number(100));
    } else if (coach->position != COACH_TEAM_TRAINER) {
        coach->scout_major = static_cast<int16_t>(get_random_number(40));
        coach->scout_minor = static_cast<int16_t>(get_random_number(40));
    }
    // Stays near the base skill, from 19 below to 20 above, then is clamped: 190 plus 20 becomes
    // 200, and 5 less 19 becomes 0.
    coach->scout_international = static_cast<int16_t>(std::clamp(coach->scout_major + get_random_number(40) - 20, 0, MAX_SKILL));
    coach->scout_amateur = static_cast<int16_t>(std::clamp(coach->scout_minor + get_random_number(40) - 20, 0, MAX_SKILL));
    // One half of the coaches draw from 0..4 and the other from 1..3, so the middle values come up
    // more often.
    coach->scout_amateur_preference =
        static_cast<int16_t>(chance_in_100(50) ? get_random_number(5) - 1 : get_random_number(3));
}

void draw_teaching(COACH *coach)
{
    // Gives 101..200. The low helper gives base + 1 up to base + range, so low(130, 70) means
    // 131..200.
    const auto high = [] { return static_cast<int16_t>(100 + get_random_number(100)); };
    const auto low = [](int base, int range) { return static_cast<int16_t>(base + get_random_number(range)); };
    switch (coach->position) {
    case COACH_MANAGER:
        coach->teach_hitting = high();
        coach->teach_pitching = high();
        coach->teach_fielding = high();
        coach->handle_veterans = high();
        coach->handle_rookies = high();
        break;
    case COACH_HITTING_COACH:
        coach->teach_hitting = low(130, 70);
        coach->teach_pitching = low(0, 50);
        coach->teach_fielding = low(50, 100);
        coach->handle_veterans = high();
        coach->handle_rookies = high();
        break;
    case COACH_PITCHING_COACH:
        coach->teach_hitting = low(0, 50);
        coach->teach_pitching = low(130, 70);
        coach->teach_fielding = low(0, 100);
        coach->handle_veterans = high();
        coach->handle_rookies = high();
        break;
    // Leaves the function, so handle_players is not written here for a trainer.
    case COACH_TEAM_TRAINER: return;
    default: {
        // One roll serves the three teaching skills together: one coach in five has 51..100 in
        // each, the rest 1..50.
        const int base = one_in(5) ? 50 : 0;
        coach->teach_hitting = low(base, 50);
        coach->teach_pitching = low(base, 50);
        coach->teach_fielding = low(base, 50);
        coach->handle_veterans = low(0, 50);
        coach->handle_rookies = low(0, 50);
        break;
    }
    }
    // A derived mean with the fraction dropped; age_skills must recompute it after scaling the two
    // parts.
    coach->handle_players = static_cast<int16_t>((coach->handle_veterans + coach->handle_rookies) / 2);
}

void draw_healing(COACH *coach, bool junior)
{
    if (coach->position != COACH_TEAM_TRAINER)
        return;
    // Juniors draw 1..120. Others draw 1..200 one time in three and 51..150 otherwise. Healing is
    // not among the skills that age_skills scales, so these values stand.
    for (int16_t *skill : {&coach->heal_legs, &coach->heal_arms, &coach->heal_back, &coach->heal_rest, &coach->heal_other}) {
        if (junior)
            *skill = static_cast<int16_t>(get_random_number(120));
        else
            *skill = static_cast<int16_t>(one_in(3) ? get_random_number(200) : 50 + get_random_number(100));
    }
}

// A young coach has learnt a share of each skill, age / 70 of it.
void age_skills(COACH *coach)
{
    // At 35 a skill of 150 becomes 35 x 150 / 70 = 75. Past 70 the factor exceeds one, so the cap
    // matters: 190 at 77 would be 209 and is held to 200.
    for (int16_t *skill : {&coach->scout_major, &coach->scout_minor, &coach->scout_international, &coach->scout_amateur,
                           &coach->teach_hitting, &coach->teach_pitching, &coach->teach_fielding,
                           &coach->handle_veterans, &coach->handle_rookies})
        *skill = static_cast<int16_t>(std::min(round_to_int(coach->age * *skill / static_cast<double>(FULL_SKILL_AGE)), MAX_SKILL));
    coach->handle_players = static_cast<int16_t>((coach->handle_veterans + coach->handle_rookies) / 2);
}

void draw_preferences(COACH *coach)
{
    // One preference in four is drawn from -10..10, the others from -5..5, both centred on 0.
    for (int32_t *preference : {&coach->favor_speed_to_power, &coach->favor_avg_to_obp, &coach->favor_defense_to_offense,
                                &coach->favor_pitching_to_hitting, &coach->favor_veterans_to_prospects})
        *preference = one_in(4) ? get_random_number(21) - 11 : get_random_number(11) - 6;
}

int32_t draw_tendency()
{
    // Usually -1..1; one draw in eight comes from the wider -2..2.
    return one_in(8) ? get_random_number(5) - 3 : get_random_number(3) - 2;
}

} // namespace

std::unique_ptr<COACH> create_coach(DATABASE *database, uint8_t kind, const LEAGUE *league, bool from_former_player,
                                    bool junior, PLAYER *template_player)
{
    if (kind == COACH_SCOUTING_DIRECTOR)
        kind = COACH_SCOUT;
    auto coach = std::make_unique<COACH>();
    // This drops only the request for a retiree, always for trainers and half the time for general
    // managers. A template player is still copied.
    if (kind == COACH_TEAM_TRAINER || (kind == COACH_GENERAL_MANAGER && coin_flip()))
        from_former_player = false;

    // A template takes precedence, so the retiree list is left untouched when one is given.
    PLAYER *former = template_player;
    if (!former && from_former_player)
        former = take_retiree(database, kind);
    if (!former && !template_player)
        invent_person(database, coach.get(), kind, league);
    bool copied = false;
    // After a copy, from_former_player is set for templates too, which keeps the player's birth
    // date and zero experience from being redrawn; clearing junior selects the ordinary draws.
    if (former && !former->turned_coach) {
        copy_player(database, coach.get(), former, kind, league);
        copied = true;
        from_former_player = true;
        junior = false;
    }
    if (league)
        coach->last_league_id = league->league_id;

    // Owners get only their traits, the hidden numbers and the free-agent mark, without skills,
    // tendencies or derived ratings.
    if (kind == COACH_OWNER) {
        draw_owner_traits(coach.get());
    } else {
        // Kind 0 means a random position from 1 to 8. It must be settled here because the
        // scouting, teaching and healing draws branch on it.
        coach->position = kind != 0 ? kind : static_cast<uint8_t>(get_random_number(8));
        draw_scouting(coach.get());
        draw_teaching(coach.get());
        draw_healing(coach.get(), junior);
        // Replaces the birth date from invent_person: juniors are born 36..45 years back, others
        // 31..60. If a former player was wanted but none was found, the flag is still set and the
        // first birth date stays.
        if (!from_former_player && !copied && !template_player) {
            const int year = stats_today().year;
            coach_creation_set_birth(coach.get(),
                                     junior ? year - get_random_number(10) - 35 : year - get_random_number(30) - 30);
            draw_experience(coach.get());
        }
        // Follows the birth date because it scales by age. Juniors are scaled without exception,
        // one in eight of the others keeps full skills, and coaches made from a template are never
        // scaled.
        if (!template_player && (junior || !one_in(8)))
            age_skills(coach.get());
        coach->update_age(stats_today());
        draw_preferences(coach.get());
        draw_coach_tendencies(coach.get());
        // Comes after the last change to the skills and before scout_value is read for the quick
        // looks.
        coach->calc_derived_ratings();
        coach->quick_left = daily_quick_looks(coach->scout_value);
    }
    // The coach is handed to the caller without being added to the database.
    coach_creation_draw_hidden_numbers(coach.get());
    coach->free_agent = 1;
    return coach;
}

// Makes an owner who shares the person's last name and is a generation younger. Without a database
// no name is assigned, and the nation is not looked up.
std::unique_ptr<COACH> convert_person_to_coach(const PERSON &person)
{
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    auto coach = std::make_unique<COACH>();
    coach->facial_type = person.facial_type;

    // The team's nation, when there is a team, takes precedence over the person's own.
    const TEAM *team = database && person.team_id > 0 ? database->get_team(person.team_id) : nullptr;
    coach->nation_id = team ? team->nation_id : person.nation_id;
    const NATION *nation = world ? world->get_nation(coach->nation_id) : nullptr;
    // Languages are added before the name, because the random name is chosen from the two language
    // slots.
    if (person.language_ids[0] >= 0)
        coach->add_language(person.language_ids[0]);
    int32_t first = 0;
    int32_t second = 0;
    choose_languages(nation, &first, &second);
    coach->add_language(first);
    // Gives a complete random name first; the code below then overwrites the last name and, for a
    // junior, the first name too.
    if (database)
        database->assign_random_name(coach->language_ids[1], coach.get(), coach->language_ids[0]);

    const char *last_name = person.get_last_name();
    // The test for an empty name comes first so that last_name + 1 does not point past the
    // terminator.
    const bool already_junior = last_name[0] != 0 && std::strstr(last_name + 1, "Jr.") != nullptr;
    if (database) {
        // A name that already carries the suffix takes the other branch, so it is not added twice;
        // there the random first name is kept.
        if (chance_in_100(50) && !already_junior) {
            coach->set_last_name(database, (std::string(last_name) + " Jr.").c_str());
            coach->set_first_name(database, person.get_first_name());
        } else {
            coach->set_last_name(database, last_name);
        }
    }

    // The birthplace is the team's city, else one drawn by population from the nation, else the
    // nation's first city if that draw gives none. With neither team city nor nation it is left as
    // constructed.
    if (team && team->city_id > 0) {
        coach->city_of_birth_id = team->city_id;
    } else if (nation && !nation->cities.empty()) {
        const CITY *city = draw_nation_city_by_population(*nation);
        coach->city_of_birth_id = (city ? city : nation->cities.front())->id;
    }
    // Born 21..35 years after the person: for someone aged 60 the new owner was born 25..39 years
    // ago.
    coach_creation_set_birth(coach.get(), stats_today().year - person.age + 20 + get_random_number(15));
    draw_body(coach.get());
    draw_experience(coach.get());
    generate_coach_attributes(coach.get());
    draw_owner_traits(coach.get());
    coach_creation_draw_hidden_numbers(coach.get());
    return coach;
}

// In field order; stealing and running share one narrow draw, hook_start and
// hook_relief another, and closer always takes the narrow one.
void draw_coach_tendencies(COACH *coach)
{
    // One draw of -1..1 goes to both fields, so they start out equal.
    coach->stealing = coach->running = get_random_number(3) - 2;
    for (int32_t *tendency : {&coach->pinchrun, &coach->pinchhit_pos, &coach->pinchhit_pitch})
        *tendency = draw_tendency();
    coach->hook_start = coach->hook_relief = get_random_number(3) - 2;
    coach->closer = get_random_number(3) - 2;
    // Each field gets its own draw, and the order of the list fixes which random number goes to
    // which field.
    for (int32_t *tendency : {&coach->lr_matchup, &coach->bunt_hit, &coach->bunt, &coach->hit_run, &coach->run_hit,
                              &coach->squeeze, &coach->pitch_around, &coach->intentional_walk, &coach->hold_runner,
                              &coach->guard_lines, &coach->infield_in, &coach->outfield_in, &coach->corners_in,
                              &coach->shift_if, &coach->shift_of})
        *tendency = draw_tendency();
}
