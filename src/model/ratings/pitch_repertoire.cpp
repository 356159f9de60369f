// pitch_repertoire.cpp - stuff from pitches, the repertoire a pitcher's
// hidden numbers give him, and the small queries on his pitches.
#include "model/ratings/pitch_repertoire.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "model/people/player.h"
#include "model/ratings/hidden_dice.h"
#include "utilities/game_random.h"

namespace {

constexpr int MAX_GROWTH_ROUNDS = 1000;
constexpr int FIRST_GROWTH_LEAP = 32;   // rounds tried at once, halved when they may reach the stuff

// The share of a pitch's own rating in its blend with velocity (the rest
// is velocity), by pitch.
constexpr double PITCH_SHARE[PITCH_COUNT] = {0.4, 0.7, 0.8, 0.8, 0.8, 1.0, 0.5, 0.6, 1.0, 0.5, 1.0, 0.8};
constexpr double STARTER_RANK_WEIGHTS[] = {1, 0.8, 0.4, 0.2, 0.15};
constexpr double RELIEVER_RANK_WEIGHTS[] = {1, 0.9, 0.1, 0.1};

constexpr const char *PITCH_NAMES[PITCH_COUNT] = {
    "fastball", "slider",   "curveball",   "screwball", "forkball",      "change up",
    "sinker",   "splitter", "knuckleball", "cutter",    "circle change", "knucklecurve",
};

// The order in which a fitted repertoire lists its pitches.
constexpr PITCH GENERATOR_ORDER[PITCH_COUNT] = {
    PITCH::FASTBALL, PITCH::SLIDER,  PITCH::CURVEBALL,    PITCH::CHANGEUP,     PITCH::SINKER,       PITCH::SPLITTER,
    PITCH::FORKBALL, PITCH::CUTTER,  PITCH::SCREWBALL,    PITCH::CIRCLECHANGE, PITCH::KNUCKLECURVE, PITCH::KNUCKLEBALL,
};

// Top grades count for more than their face value.
double boosted(double grade)
{
    if (grade <= 160)
        return grade;
    if (grade <= 180)
        return 2 * grade - 160;
    if (grade <= 200)
        return 2.5 * grade - 250;
    return 3.5 * grade - 450;
}

double count_factor(int counted, bool reliever, bool knuckleballer)
{
    if (counted == 0)
        return 0;
    if (counted == 1)
        return knuckleballer ? 1 : 0.7;
    if (reliever)
        return 1;
    constexpr double STARTER_FACTORS[] = {1.0, 1.02, 1.04, 1.05};
    return counted - 2 < 4 ? STARTER_FACTORS[counted - 2] : 1.06;
}

// The numbers the generator draws its fixed choices from.
struct REPERTOIRE_DICE {
    int64_t h1, h2, h3;
    int64_t a, b, o, p, q, r, s, t, u;

    explicit REPERTOIRE_DICE(const PLAYER &player)
        : h1(player.hidden_number_1), h2(player.hidden_number_2), h3(player.hidden_number_3)
    {
        const int64_t year = player.date_of_birth.year;
        a = h1 + h3;
        b = h2 + h3;
        o = std::llabs(h3 - year);
        p = std::llabs(h1 + h3 - h2);
        q = std::llabs(h2 + h3 - h1);
        r = std::llabs(h2 - h1);
        s = h2 + o;
        t = std::llabs(h1 - o);
        u = std::llabs(h2 - o);
    }

    // The number for list position k of a fitted repertoire.
    int64_t for_position(int k) const
    {
        const int64_t row[PITCH_COUNT] = {h3, a, b, o, p, q, h2, h1, r, s, t, u};
        return row[k];
    }
};

// Picks pitches into a new repertoire; a pitch is thrown once it is marked.
class PITCH_PICKER {
public:
    PITCH_PICKER(PITCH_SET *pitches, int ground_fly) : pitches(pitches), ground_fly(ground_fly) {}

    bool throws(PITCH pitch) const { return (*pitches)[pitch] > 0; }
    void add(PITCH pitch) { (*pitches)[pitch] = 1; }

    void breaking_pick(int64_t x)
    {
        const int rest = hidden_mod(x, 166);
        if ((rest < ground_fly - 58 || ground_fly > 65) && !throws(PITCH::SINKER))
            add(PITCH::SINKER);
        else if (rest < 85 && !throws(PITCH::SLIDER))
            add(PITCH::SLIDER);
        else if (rest < 150 && !throws(PITCH::CURVEBALL))
            add(PITCH::CURVEBALL);
        else if (rest < 162 && !throws(PITCH::SPLITTER))
            add(PITCH::SPLITTER);
        else if (rest > 163 && !throws(PITCH::SCREWBALL))
            add(PITCH::SCREWBALL);
        else if (!throws(PITCH::KNUCKLECURVE))
            add(PITCH::KNUCKLECURVE);
        else
            add(PITCH::SCREWBALL);
    }

    void change_pick(int64_t x)
    {
        const int rest = hidden_mod(x, 156);
        if (rest < 20 && ground_fly > 50 && !throws(PITCH::SPLITTER))
            add(PITCH::SPLITTER);
        else if (rest < 150 && !throws(PITCH::CHANGEUP))
            add(PITCH::CHANGEUP);
        else if (rest > 152 && !throws(PITCH::CIRCLECHANGE))
            add(PITCH::CIRCLECHANGE);
        else if (!throws(PITCH::FORKBALL))
            add(PITCH::FORKBALL);
        else
            add(PITCH::CIRCLECHANGE);
    }

private:
    PITCH_SET *pitches;
    int ground_fly;
};

int planned_pitch_count(const REPERTOIRE_DICE &dice, bool reliever, bool knuckleballer, bool few_pitches,
                        bool varied_mix)
{
    const int c = hidden_mod(dice.h3, 100);
    if (!reliever) {
        if (c < 35 || knuckleballer || varied_mix)
            return 3;
        return c < 85 ? 4 : c < 95 ? 5 : 6;
    }
    if (few_pitches)
        return 2;
    return c < 40 ? 3 : c < 55 ? 4 : 2;
}

PITCH first_pitch(const REPERTOIRE_DICE &dice, bool knuckleballer, bool power, int velocity, int ground_fly)
{
    if (knuckleballer)
        return PITCH::KNUCKLEBALL;
    if (hidden_mod(dice.o, 13) < ground_fly - 57 && velocity < 17)
        return PITCH::SINKER;
    if (hidden_mod(dice.b, 5) == 1 && velocity < 17 && ground_fly > 49)
        return PITCH::CUTTER;
    if (power)
        return coin_flip() ? PITCH::CUTTER : PITCH::FASTBALL;
    return PITCH::FASTBALL;
}

void pick_reliever_second_pitch(PITCH_PICKER &picker, const REPERTOIRE_DICE &dice, PITCH first, int ground_fly)
{
    const int64_t a = dice.a;
    const bool hard = first == PITCH::CUTTER || first == PITCH::SINKER;
    if (!hard && (hidden_mod(a, 81) < 10 || (ground_fly > 59 && hidden_mod(a, 3) == 0) || ground_fly > 69)) {
        picker.add(hidden_mod(dice.b, 3) < 2 ? PITCH::SPLITTER : PITCH::SLIDER);
        return;
    }
    const int lane = hidden_mod(a, 81);
    if (lane < 40) {
        picker.add(PITCH::CURVEBALL);
    } else if (lane < 43) {
        constexpr PITCH RARE[] = {PITCH::SCREWBALL, PITCH::KNUCKLECURVE, PITCH::FORKBALL};
        picker.add(RARE[hidden_mod(dice.b, 3)]);
    } else if (lane > 54) {
        picker.add(PITCH::SLIDER);
    } else {
        picker.add(hidden_mod(dice.b, 6) == 0 ? PITCH::CIRCLECHANGE : PITCH::CHANGEUP);
    }
}

void pick_varied_mix(PITCH_PICKER &picker)
{
    constexpr PITCH BY_COIN[] = {PITCH::CURVEBALL, PITCH::SLIDER, PITCH::SINKER, PITCH::SPLITTER,
                                 PITCH::SCREWBALL, PITCH::KNUCKLECURVE};
    PITCH breaking = PITCH::FORKBALL;
    for (PITCH pitch : BY_COIN) {
        if (coin_flip()) {
            breaking = pitch;
            break;
        }
    }
    picker.add(breaking);
    if (get_random_number(4) != 1) {
        picker.add(PITCH::CHANGEUP);
        return;
    }
    if (!picker.throws(PITCH::CURVEBALL) && get_random_number(3) <= 2)
        picker.add(PITCH::CURVEBALL);
    else if (!picker.throws(PITCH::SPLITTER) && get_random_number(3) <= 2)
        picker.add(PITCH::SLIDER);
    else
        picker.add(PITCH::CIRCLECHANGE);
}

void pick_standard_mix(PITCH_PICKER &picker, const REPERTOIRE_DICE &dice, PITCH first, int count)
{
    if (first == PITCH::FASTBALL && hidden_mod(dice.t, 15) < 2)
        picker.add(PITCH::CUTTER);
    else
        picker.breaking_pick(dice.a);
    picker.change_pick(dice.b);
    const bool h3_odd = hidden_mod(dice.h3, 2) == 1;
    if (count >= 4)
        h3_odd ? picker.breaking_pick(dice.o) : picker.change_pick(dice.o);
    if (count >= 5)
        !h3_odd ? picker.breaking_pick(dice.p) : picker.change_pick(dice.p);
    if (count == 6)
        hidden_mod(dice.a, 2) == 1 ? picker.breaking_pick(dice.q) : picker.change_pick(dice.q);
}

// How far above or below the plain fit a new repertoire lands.
double skill_offset(const REPERTOIRE_DICE &dice, bool power, bool knuckleballer, int velocity, bool *single_lead)
{
    const double a15 = hidden_mod(dice.a, 15) * 0.01;
    const double a10 = hidden_mod(dice.a, 10) * 0.01;
    if (power)
        return a15 + 0.2;
    if ((velocity > 9 && hidden_mod(dice.h3, 22) < 2 * velocity - 20) || knuckleballer)
        return a15 + 0.1;
    if (hidden_mod(dice.h3, 76) < 35 && velocity > 7)
        return a10 - 0.05;
    if (hidden_mod(dice.h3, 76) > 54) {
        *single_lead = true;
        return a15 + 0.1;
    }
    return -0.05 - a10;
}

struct FIT_OPTIONS {
    bool power = false;
    bool knuckleballer = false;
    bool reliever = false;
    bool few_pitches = false;
    bool varied_mix = false;
};

void fit_new_multipliers(PITCH_ENTRY *entries, int count, const REPERTOIRE_DICE &dice, const FIT_OPTIONS &options,
                         int velocity)
{
    bool single_lead = false;
    const double skill = skill_offset(dice, options.power, options.knuckleballer, velocity, &single_lead);
    const bool spread = (count > 2 && (options.reliever || (hidden_mod(dice.h2, 10 * count) < 25 &&
                                                            !(options.few_pitches && count == 3)))) ||
                        options.varied_mix;
    const int single_lead_position = hidden_mod(dice.q, count);
    for (int k = 0; k < count; ++k) {
        const int64_t number = dice.for_position(k);
        const double jitter = hidden_mod(number, 200) * 0.001 - 0.1;
        const PITCH pitch = static_cast<PITCH>(entries[k].pitch - 1);
        const bool lead = single_lead ? k == single_lead_position
                                      : pitch == PITCH::FASTBALL || pitch == PITCH::KNUCKLEBALL ||
                                            pitch == PITCH::CUTTER;
        double multiplier;
        if (lead) {
            multiplier = 1 + skill + jitter;
        } else if (options.varied_mix) {
            multiplier = pitch == PITCH::CHANGEUP ? 0.15 : 1;
        } else {
            double base;
            if (spread && hidden_mod(k + dice.h1, count - 1) == 0)
                base = hidden_mod(number, 150) * 0.001 + 0.1;
            else if (hidden_mod(number, 19) == 1)
                base = 1 + skill;
            else
                base = (hidden_mod(number, 19) == 9 ? 0.8 : 1) - skill;
            multiplier = std::max(base + jitter, 0.05);
        }
        entries[k].multiplier = multiplier;
    }
}

void fit_existing_multipliers(PITCH_ENTRY *entries, int count)
{
    double total = 0;
    for (int k = 0; k < count; ++k)
        total += std::max(entries[k].rating, 1.0);
    for (int k = 0; k < count; ++k)
        entries[k].multiplier = 2 * std::max(entries[k].rating, 1.0) / total;
}

// A rated pitch as the ranking orders it: two bytes, where a PITCH_ENTRY
// is forty to fill and shift. The stuff is asked for every pitcher's
// values, splits and games.
struct RANKED_PITCH {
    uint8_t index;
    uint8_t rating;
};

// The rated pitches, highest first; insertion keeps equal ratings in pitch
// order. Returns how many.
int rank_pitch_ratings(const PITCH_SET &pitches, RANKED_PITCH (&ranked)[PITCH_COUNT])
{
    int count = 0;
    for (int index = 0; index < PITCH_COUNT; ++index) {
        const uint8_t rating = pitches.rating[index];
        if (rating == 0)
            continue;
        int slot = count;
        while (slot > 0 && ranked[slot - 1].rating < rating) {
            ranked[slot] = ranked[slot - 1];
            --slot;
        }
        ranked[slot] = RANKED_PITCH{static_cast<uint8_t>(index), rating};
        ++count;
    }
    return count;
}

// The order rank_pitch_ratings gives: higher ratings first, equal ones in
// pitch order. A total order, so any sort by it gives that ranking.
bool ranks_before(RANKED_PITCH a, RANKED_PITCH b)
{
    return a.rating > b.rating || (a.rating == b.rating && a.index < b.index);
}

// The stuff of pitches already ranked, as compute_stuff_at_velocity
// works it out.
double rank_weight(int rank, bool reliever)
{
    return reliever ? RELIEVER_RANK_WEIGHTS[rank] : rank < 5 ? STARTER_RANK_WEIGHTS[rank] : 0.1;
}

double stuff_scale(bool reliever)
{
    return reliever ? 0.46 : 0.38;
}

double stuff_speed(int velocity, bool reliever)
{
    return velocity + (reliever ? 1 : 0);
}

// A pitch's rating blended with the velocity.
double blended_pitch(int index, int rating, double speed)
{
    const double velocity_grade = 10 * speed;
    const double share = PITCH_SHARE[index];
    return share * boosted(rating) + (1 - share) * velocity_grade;
}

// What the weighed sum of the counted pitches is multiplied by: above
// nothing for a pitcher who counts a pitch.
double stuff_factor(int counted, double speed, bool reliever, bool knuckleballer)
{
    double factor = count_factor(counted, reliever, knuckleballer);
    if (speed <= 5 && !knuckleballer)
        factor -= (6 - speed) * 0.1;
    if (speed >= 16)
        factor += (speed - 15) * 0.05;
    return factor;
}

int stuff_of_ranked(const RANKED_PITCH *ranked, int rated, int velocity, bool reliever, bool knuckleballer)
{
    const int counted = reliever ? std::min(rated, 4) : rated;
    const double speed = stuff_speed(velocity, reliever);
    const double scale = stuff_scale(reliever);
    double sum = 0;
    for (int rank = 0; rank < counted; ++rank) {
        const double weight = rank_weight(rank, reliever);
        const double blended = blended_pitch(ranked[rank].index, ranked[rank].rating, speed);
        sum += blended * weight * scale;
    }
    return std::clamp(round_to_int(sum * stuff_factor(counted, speed, reliever, knuckleballer)), 1, 255);
}

// The rating a growing pitch has at a level.
uint8_t grown_rating(const PITCH_ENTRY &entry, double level)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(entry.multiplier * level), 1, 255));
}

// No less than the stuff, before its rounding, of any of a growing
// repertoire's next leap rounds, as GROWTH_RANKING works it out: a level
// and its rating only grow, so each pitch is taken at the rating it would
// have after them all, and the best blends are weighed the most.
double most_stuff_within(const PITCH_ENTRY *entries, int count, int leap, int velocity, bool knuckleballer)
{
    const double speed = stuff_speed(velocity, false);
    const double scale = stuff_scale(false);
    double blended[PITCH_COUNT];
    for (int k = 0; k < count; ++k)
        blended[k] =
            blended_pitch(entries[k].pitch - 1, grown_rating(entries[k], entries[k].level + 0.5 * leap), speed);
    std::sort(blended, blended + count, [](double a, double b) { return a > b; });
    double sum = 0;
    for (int rank = 0; rank < count; ++rank)
        sum += blended[rank] * rank_weight(rank, false) * scale;
    return sum * stuff_factor(count, speed, false, knuckleballer);
}

// A growing repertoire's pitches kept ranked between its rounds: the same
// pitches are rated in every round and their order seldom moves, so each
// round re-sorts an almost sorted handful instead of ranking all twelve.
class GROWTH_RANKING {
public:
    // entries hold every rated pitch of the repertoire, each once.
    GROWTH_RANKING(const PITCH_ENTRY *entries, int count) : count(count)
    {
        for (int k = 0; k < count; ++k)
            ranked[k] = RANKED_PITCH{static_cast<uint8_t>(entries[k].pitch - 1), 0};
    }

    // The stuff of the pitches as rated now, as compute_stuff_from_pitches
    // gives it.
    int stuff(const PLAYER &player, const PITCH_SET &pitches)
    {
        for (int k = 0; k < count; ++k) {
            const RANKED_PITCH pitch{ranked[k].index, pitches.rating[ranked[k].index]};
            int slot = k;
            while (slot > 0 && ranks_before(pitch, ranked[slot - 1])) {
                ranked[slot] = ranked[slot - 1];
                --slot;
            }
            ranked[slot] = pitch;
        }
        return stuff_of_ranked(ranked, count, player.true_pitching_ratings.misc.velocity, false,
                               pitches[PITCH::KNUCKLEBALL] > 0);
    }

private:
    RANKED_PITCH ranked[PITCH_COUNT];
    int count;
};

} // namespace

int count_rated_pitches(const PITCH_SET &pitches)
{
    int count = 0;
    for (uint8_t rating : pitches.rating)
        count += rating > 0;
    return count;
}

int rank_pitches(const PITCH_SET &pitches, PITCH_ENTRY (&entries)[PITCH_COUNT])
{
    RANKED_PITCH ranked[PITCH_COUNT];
    const int count = rank_pitch_ratings(pitches, ranked);
    for (int rank = 0; rank < PITCH_COUNT; ++rank) {
        entries[rank] = PITCH_ENTRY{};
        if (rank < count) {
            entries[rank].pitch = ranked[rank].index + 1;
            entries[rank].rating = ranked[rank].rating;
        }
    }
    return count;
}

const char *get_pitch_name(PITCH pitch)
{
    return PITCH_NAMES[static_cast<int>(pitch)];
}

namespace {

int work_out_stuff(const PITCH_SET &pitches, int velocity, bool reliever)
{
    RANKED_PITCH ranked[PITCH_COUNT];
    const int rated = rank_pitch_ratings(pitches, ranked);
    return stuff_of_ranked(ranked, rated, velocity, reliever, pitches[PITCH::KNUCKLEBALL] > 0);
}

// The stuff is a pure function of the twelve pitch bytes, the velocity and
// the reliever's count, and is asked again and again of sets that have not
// moved: a developed pitcher's potentials beside his grown pitches, each
// values block's relief passes, every game's starter. Each answer is kept
// in a slot picked by a hash of everything it came from, with all of that
// as its key, so a slot either holds the answer for the set asked or is
// worked out again and taken over.
//
// A key is two words: the first eight pitch bytes, then the last four, the
// velocity byte, the reliever's flag and a mark that the slot is filled
// (so an empty slot matches nothing); the stuff rides above the key.
constexpr uint32_t KEPT_STUFF_BITS = 15;
constexpr int STUFF_SHIFT = 48;
constexpr uint64_t KEY_MASK = (uint64_t{1} << STUFF_SHIFT) - 1;

struct KEPT_STUFF {
    uint64_t first_pitches = 0;
    uint64_t rest = 0;   // the rest of the key, the stuff above it
};

// 512 KB, zeroed with the program before any code runs: a few slots for
// each pitcher of a large world, whose potentials are asked again a week
// after they were kept.
constinit std::array<KEPT_STUFF, size_t{1} << KEPT_STUFF_BITS> kept_stuff{};

KEPT_STUFF &kept_stuff_slot(uint64_t first_pitches, uint64_t rest)
{
    const uint64_t mixed = (first_pitches ^ (rest * 0x9E3779B97F4A7C15ULL)) * 0xC2B2AE3D27D4EB4FULL;
    return kept_stuff[mixed >> (64 - KEPT_STUFF_BITS)];
}

} // namespace

int compute_stuff_at_velocity(const PITCH_SET &pitches, int velocity, bool reliever)
{
    static_assert(sizeof pitches.rating == 12);
    if (velocity < 0 || velocity > 255)
        return work_out_stuff(pitches, velocity, reliever);
    uint64_t first_pitches;
    uint32_t last_pitches;
    std::memcpy(&first_pitches, pitches.rating, sizeof first_pitches);
    std::memcpy(&last_pitches, pitches.rating + 8, sizeof last_pitches);
    const uint64_t rest = last_pitches | static_cast<uint64_t>(velocity) << 32 | static_cast<uint64_t>(reliever) << 40
                          | uint64_t{1} << 41;
    KEPT_STUFF &slot = kept_stuff_slot(first_pitches, rest);
    if (slot.first_pitches == first_pitches && (slot.rest & KEY_MASK) == rest)
        return static_cast<int>(slot.rest >> STUFF_SHIFT);
    const int stuff = work_out_stuff(pitches, velocity, reliever);
    slot.first_pitches = first_pitches;
    slot.rest = rest | static_cast<uint64_t>(stuff) << STUFF_SHIFT;
    return stuff;
}

void forget_kept_stuff()
{
    kept_stuff.fill(KEPT_STUFF{});
}

namespace {

// The player's kept stuff for one of his own true sets, or null for a set
// held elsewhere (those go by the table above).
PLAYER::KEPT_STUFF *own_kept_stuff(const PLAYER &player, const PITCH_SET &pitches, bool reliever)
{
    const PITCHING_RATINGS &ratings = player.true_pitching_ratings;
    if (&pitches == &ratings.pitches)
        return &player.kept_stuffs[reliever ? 3 : 0];
    if (&pitches == &ratings.pitches_talent)
        return &player.kept_stuffs[reliever ? 4 : 1];
    if (&pitches == &player.second_pitches_talent && !reliever)
        return &player.kept_stuffs[2];
    return nullptr;
}

} // namespace

int compute_stuff_from_pitches(const PLAYER &player, const PITCH_SET &pitches, bool reliever)
{
    const uint8_t velocity = player.true_pitching_ratings.misc.velocity;
    PLAYER::KEPT_STUFF *kept = own_kept_stuff(player, pitches, reliever);
    if (!kept)
        return compute_stuff_at_velocity(pitches, velocity, reliever);
    // Kept on the player, whose sets the caller reads already: the table's
    // slot would be a miss of its own.
    if (kept->stuff != 0 && kept->velocity == velocity && kept->pitches == pitches)
        return kept->stuff;
    const int stuff = work_out_stuff(pitches, velocity, reliever);
    kept->pitches = pitches;
    kept->velocity = velocity;
    kept->stuff = static_cast<uint8_t>(stuff);
    return stuff;
}

void PLAYER::generate_pitch_repertoire(PITCH_SET *pitches, bool new_repertoire, int pitcher_role, bool few_pitches,
                                       bool varied_mix, double target_stuff)
{
    PITCHING_MISC_RATINGS &misc = true_pitching_ratings.misc;
    if (fielding_experience[POSITION_PITCHER] <= 50 && misc.stamina <= 10) {
        *pitches = PITCH_SET{};
        (*pitches)[PITCH::FASTBALL] = 1;
        return;
    }
    const REPERTOIRE_DICE dice(*this);
    FIT_OPTIONS options;
    options.reliever = (pitcher_role == 0 ? role : pitcher_role) > ROLE_STARTER;
    options.few_pitches = few_pitches;
    options.varied_mix = varied_mix;
    options.knuckleballer = !varied_mix && hidden_mod(dice.b, 321) == 1;
    const int ground_fly = misc.ground_fly;

    if (new_repertoire) {
        if (options.knuckleballer)
            misc.velocity = static_cast<uint8_t>(hidden_mod(dice.h2, 3) + 2);
        *pitches = PITCH_SET{};
        const int count = planned_pitch_count(dice, options.reliever, options.knuckleballer, few_pitches, varied_mix);
        if (options.reliever)
            options.power = chance_in_100(20);
        else if (!few_pitches)
            options.power = chance_in_100(2);
        options.power = options.power && misc.velocity > 14;

        PITCH_PICKER picker(pitches, ground_fly);
        const PITCH first = first_pitch(dice, options.knuckleballer, options.power, misc.velocity, ground_fly);
        picker.add(first);
        if (count == 2)
            pick_reliever_second_pitch(picker, dice, first, ground_fly);
        else if (varied_mix)
            pick_varied_mix(picker);
        else
            pick_standard_mix(picker, dice, first, count);
    }

    PITCH_ENTRY entries[PITCH_COUNT];
    int count = 0;
    for (PITCH pitch : GENERATOR_ORDER) {
        if ((*pitches)[pitch] == 0)
            continue;
        entries[count].pitch = static_cast<int>(pitch) + 1;
        entries[count].rating = (*pitches)[pitch];
        ++count;
    }
    if (count == 0)
        return;   // nothing to grow
    if (new_repertoire)
        fit_new_multipliers(entries, count, dice, options, misc.velocity);
    else
        fit_existing_multipliers(entries, count);

    // Under the varied mix the light changeup stops at a fixed height.
    const int changeup_cap = hidden_mod(dice.h2, 17) < 14 ? hidden_mod(hidden_number_5, 20) + 10
                                                          : hidden_mod(hidden_number_5, 50) + 10;
    const auto grow = [&](PITCH_ENTRY &entry) {
        const bool capped = new_repertoire && varied_mix && entry.multiplier == 0.15 &&
                            entry.pitch - 1 == static_cast<int>(PITCH::CHANGEUP) && entry.level * 0.15 > changeup_cap;
        if (!capped)
            entry.level += 0.5;
    };
    GROWTH_RANKING ranking(entries, count);
    int stuff = 1;
    int rounds = 0;
    int leap = FIRST_GROWTH_LEAP;
    do {
        // Rounds that cannot reach the stuff wanted (nor the top) only grow
        // the levels: they are taken at once, and their last ratings and
        // stuff kept as the rounds would have left them.
        if (rounds > 0 && leap > 1 && rounds + leap < MAX_GROWTH_ROUNDS) {
            const bool knuckleballer = (*pitches)[PITCH::KNUCKLEBALL] > 0;
            const double most = most_stuff_within(entries, count, leap, misc.velocity, knuckleballer);
            if (most + 1 < std::min(target_stuff, 255.0)) {
                for (int step = 0; step < leap; ++step)
                    for (int k = 0; k < count; ++k)
                        grow(entries[k]);
                for (int k = 0; k < count; ++k)
                    pitches->rating[entries[k].pitch - 1] = grown_rating(entries[k], entries[k].level);
                stuff = ranking.stuff(*this, *pitches);
                rounds += leap;
                continue;
            }
            leap /= 2;
        }
        bool changed = rounds == 0;
        for (int k = 0; k < count; ++k) {
            PITCH_ENTRY &entry = entries[k];
            grow(entry);
            const uint8_t rating = grown_rating(entry, entry.level);
            changed = changed || pitches->rating[entry.pitch - 1] != rating;
            pitches->rating[entry.pitch - 1] = rating;
        }
        // The stuff follows from the ratings alone: a round that moved none
        // of them keeps it.
        if (changed)
            stuff = ranking.stuff(*this, *pitches);
        ++rounds;
    } while (stuff < target_stuff && stuff < 255 && rounds < MAX_GROWTH_ROUNDS);
}

int PLAYER::count_pitches(bool talent) const
{
    return count_rated_pitches(talent ? true_pitching_ratings.pitches_talent : true_pitching_ratings.pitches);
}

VOND_STRING PLAYER::get_pitch_list_text(bool best_only) const
{
    PITCH_ENTRY entries[PITCH_COUNT];
    const int count = rank_pitches(true_pitching_ratings.pitches, entries);
    const int named = best_only ? std::min(count, 1) : count;
    VOND_STRING text("");
    for (int rank = 0; rank < named; ++rank) {
        if (rank > 0)
            text.append(rank == named - 1 ? " and " : " ");
        text.append(get_pitch_name(static_cast<PITCH>(entries[rank].pitch - 1)));
    }
    return text;
}

int PLAYER::get_average_pitch_rating(bool ceiling) const
{
    const PITCH_SET &pitches = ceiling ? second_pitches_talent : true_pitching_ratings.pitches;
    int total = 0;
    int count = 0;
    for (uint8_t rating : pitches.rating) {
        if (rating == 0)
            continue;
        total += rating;
        ++count;
    }
    return count == 0 ? 0 : round_to_int(static_cast<double>(total) / count);
}

std::optional<PITCH> PLAYER::get_signature_pitch() const
{
    const PITCH_SET &pitches = true_pitching_ratings.pitches;
    const bool has_changeup = pitches[PITCH::CHANGEUP] > 0;
    const bool has_circlechange = pitches[PITCH::CIRCLECHANGE] > 0;
    if ((!has_changeup && !has_circlechange) || hidden_mod(hidden_number_4, 104) <= 30) {
        constexpr PITCH BREAKING[] = {PITCH::CURVEBALL, PITCH::SLIDER, PITCH::SCREWBALL,   PITCH::SPLITTER,
                                      PITCH::SINKER,    PITCH::CUTTER, PITCH::KNUCKLECURVE};
        PITCH thrown[std::size(BREAKING)];
        int count = 0;
        for (PITCH pitch : BREAKING) {
            if (pitches[pitch] > 0)
                thrown[count++] = pitch;
        }
        if (count == 0)
            return std::nullopt;
        return thrown[hidden_mod(hidden_number_4, count)];
    }
    if (!has_circlechange)
        return std::nullopt;
    // A changeup he does not throw is no signature pitch of his.
    const PITCH pick = hidden_mod(hidden_number_2, 2) == 1 ? PITCH::CIRCLECHANGE : PITCH::CHANGEUP;
    if (pitches[pick] == 0)
        return std::nullopt;
    return pick;
}
