// storyline_binding.cpp - the subject binding of a storyline about to start:
// the given subjects, the team they imply, a random draw for each data
// object still open, the write-back into the slots and its trace line.
#include "news/storylines/storyline_binding.h"

#include <array>
#include <string>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/storylines/storyline_conditions.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

using TYPE = STORYLINE_DATA_OBJECT_TYPE;
using KIND = STORYLINE_SUBJECT_KIND;
using CONDITIONS = std::vector<STORYLINE_CONDITION>;

// Sizes the working table and the label list, both indexed by the type's number. A new type needs
// a higher count, a label in its place and a case in fill.
constexpr int TYPE_COUNT = 17;   // 0..16

// A stored type is cast from a plain number and may lie outside the table; -1 marks that, and code
// handling types from slots or definitions must test for it before indexing.
int index_of(TYPE type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < TYPE_COUNT ? index : -1;
}

// People are kept in slots and entries as PERSON pointers turned into void. The way back must pass
// through PERSON, as a direct cast from void to the derived class would skip any address
// adjustment between the two.
PLAYER *as_player(void *object)
{
    return static_cast<PLAYER *>(static_cast<PERSON *>(object));
}

COACH *as_coach(void *object)
{
    return static_cast<COACH *>(static_cast<PERSON *>(object));
}

// One working entry per data-object type.
struct ENTRY {
    void *object = nullptr;
    int32_t id = -1;
    bool is_filled() const { return object != nullptr; }
};

// The binding of one storyline: its working table, the player P and the
// subject's team T that narrow later choices.
class BINDING {
public:
    // Keeps references to the database and the data objects, so both must outlive the binding. The
    // database pointer is dereferenced here and has to be checked by the caller.
    BINDING(DATABASE *database, const std::vector<STORYLINE_DATA_OBJECT> &objects, bool forcing)
        : database(*database), objects(objects), forcing(forcing)
    {
    }

    bool bind(STORYLINE_SUBJECT_SLOTS *slots);

private:
    bool check_given(const STORYLINE_SUBJECT_SLOTS &slots) const;
    void enter_given(const STORYLINE_SUBJECT_SLOTS &slots);
    bool derive_team(const STORYLINE_SUBJECT_SLOTS &slots);
    bool fill(const STORYLINE_DATA_OBJECT &object);
    bool fill_player(const CONDITIONS &conditions);
    bool fill_team_mate(const CONDITIONS &conditions);
    bool fill_non_team_mate(const CONDITIONS &conditions);
    bool fill_team(const CONDITIONS &conditions, TYPE type);
    bool fill_league(const CONDITIONS &conditions, TYPE type);
    bool fill_staff(const CONDITIONS &conditions, TYPE type);
    bool every_team_object_passes(TYPE type, TEAM *team) const;
    STORYLINE_SUBJECT_SLOTS write_back() const;

    // Forcing waives the conditions alone. The limits on league, team and deletion in the fill
    // methods still hold, so a forced binding can fail for want of candidates.
    bool passes(PLAYER *player, const CONDITIONS &conditions) const
    {
        return forcing || check_player_conditions(&database, player, conditions);
    }
    bool passes(TEAM *team, const CONDITIONS &conditions) const
    {
        return forcing || check_team_conditions(&database, team, conditions);
    }
    bool passes(LEAGUE *other, const CONDITIONS &conditions) const
    {
        return forcing || check_league_conditions(&database, other, conditions);
    }
    bool passes(COACH *coach, const CONDITIONS &conditions) const
    {
        return forcing || check_coach_conditions(&database, coach, conditions);
    }
    // The league first: it turns most players away before another field is read.
    bool is_candidate(const PLAYER &player) const { return player.league_id == league->league_id && !player.deleted; }
    bool is_candidate(const TEAM &team) const
    {
        return !team.deleted && !team.allstar_team && team.parent_team_id == 0 && team.league_id == league->league_id;
    }
    TEAM *binding_team_of(const PERSON &person) const { return person.team_id != 0 ? database.get_team(person.team_id) : nullptr; }
    // Sets object and id together so that they cannot drift apart. A person must be passed as a
    // PERSON pointer, and the type must lie inside the table, since the index is not tested.
    void set(TYPE type, void *object) { entries[index_of(type)] = {object, storyline_subject_id(type, object)}; }
    void *draw() const;

    DATABASE &database;
    const std::vector<STORYLINE_DATA_OBJECT> &objects;
    const bool forcing;
    LEAGUE *league = nullptr;
    std::array<ENTRY, TYPE_COUNT> entries{};
    PLAYER *player = nullptr;
    TEAM *team = nullptr;
};

// Kept between bindings so that a binding allocates only when it must grow.
std::vector<void *> &candidates()
{
    // One list serves every binding in the program, so two bindings must not overlap, be it on two
    // threads or one inside the other. fill empties it before each choice.
    static std::vector<void *> list;
    return list;
}

// Gives 0 both for a post without a holder and for a type that is no staff post; callers take 0 as
// nobody.
int32_t staff_id(const TEAM &team, TYPE type)
{
    switch (type) {
    case TYPE::OWNER: return team.owner;
    case TYPE::MANAGER: return team.manager;
    case TYPE::PITCHING_COACH: return team.pitching_coach;
    case TYPE::HITTING_COACH: return team.hitting_coach;
    case TYPE::BENCH_COACH: return team.bench_coach;
    case TYPE::HEAD_SCOUT: return team.head_scout;
    case TYPE::DOCTOR: return team.doctor;
    default: return 0;
    }
}

// Picks one of the gathered candidates with equal weight, or null when there are none. An empty
// list returns before game_rand is called and so uses up no random number.
void *BINDING::draw() const
{
    const std::vector<void *> &list = candidates();
    const int n = static_cast<int>(list.size());
    if (n == 0)
        return nullptr;
    // The random number is scaled to a place from 1 to n. With four candidates a draw at half the
    // range gives 1 + 2 = 3, the third; a draw equal to GAME_RAND_MAX would give 5 and is cut back
    // to 4.
    int k = 1 + static_cast<int>(static_cast<double>(game_rand()) / GAME_RAND_MAX * n);
    if (k > n)
        k = n;
    return list[static_cast<size_t>(k - 1)];
}

// Tests the subjects the caller supplied before anything is chosen. A subject whose type has no
// data object with conditions passes untested.
bool BINDING::check_given(const STORYLINE_SUBJECT_SLOTS &slots) const
{
    for (const STORYLINE_SUBJECT_SLOT &slot : slots) {
        if (!slot.object || slot.type == TYPE::NONE)
            continue;
        for (const STORYLINE_DATA_OBJECT &object : objects) {
            const KIND kind = get_storyline_subject_kind(object.type);
            if (object.type != slot.type || object.conditions.empty() || kind == KIND::NONE)
                continue;
            bool held = true;
            if (kind == KIND::PLAYER)
                held = check_player_conditions(&database, as_player(slot.object), object.conditions);
            else if (kind == KIND::TEAM)
                held = check_team_conditions(&database, static_cast<TEAM *>(slot.object), object.conditions);
            else if (kind == KIND::LEAGUE)
                held = check_league_conditions(&database, static_cast<LEAGUE *>(slot.object), object.conditions);
            else
                held = check_coach_conditions(&database, as_coach(slot.object), object.conditions);
            if (!held)
                return false;
            // The first data object of the type that has conditions settles the matter for this
            // slot; later ones of the same type are not consulted.
            break;
        }
    }
    return true;
}

// Copies the given subjects into the working table. Their entries then count as filled, so fill
// leaves them alone, and the first given player and team become the ones that narrow later
// choices.
void BINDING::enter_given(const STORYLINE_SUBJECT_SLOTS &slots)
{
    for (const STORYLINE_SUBJECT_SLOT &slot : slots) {
        const int index = index_of(slot.type);
        if (!slot.object || slot.type == TYPE::NONE || index < 0)
            continue;
        entries[index] = {slot.object, slot.id};
        if (slot.type == TYPE::PLAYER && !player)
            player = as_player(slot.object);
        else if (slot.type == TYPE::TEAM && !team)
            team = static_cast<TEAM *>(slot.object);
    }
}

// Finds the team when none was given: the player's if there is a player, else that of the first
// coach or owner among the slots. With a player who has no team the staff are not asked, and the
// team stays unknown.
bool BINDING::derive_team(const STORYLINE_SUBJECT_SLOTS &slots)
{
    if (team)
        return true;
    if (player) {
        team = binding_team_of(*player);
    } else {
        for (const STORYLINE_SUBJECT_SLOT &slot : slots) {
            const KIND kind = get_storyline_subject_kind(slot.type);
            if (slot.object && (kind == KIND::COACH || kind == KIND::OWNER)) {
                team = binding_team_of(*static_cast<PERSON *>(slot.object));
                break;
            }
        }
    }
    // Having no team is no failure. A derived team is tested here because check_given saw only
    // given subjects, and fill_team will later enter this team without a test.
    return !team || forcing || every_team_object_passes(TYPE::TEAM, team);
}

// Unlike check_given, this holds the team against each data object of the type, not just the first
// with conditions.
bool BINDING::every_team_object_passes(TYPE type, TEAM *candidate) const
{
    for (const STORYLINE_DATA_OBJECT &object : objects) {
        if (object.type == type && !object.conditions.empty()
            && !check_team_conditions(&database, candidate, object.conditions))
            return false;
    }
    return true;
}

bool BINDING::fill_player(const CONDITIONS &conditions)
{
    // With a known team only its players qualify, otherwise the whole league's. The costly
    // conditions come last, after the plain field tests.
    for (PLAYER *candidate : database.active_players) {
        if (candidate && is_candidate(*candidate) && (!team || candidate->team_id == team->team_id)
            && passes(candidate, conditions))
            candidates().push_back(candidate);
    }
    // The pointer must be cast back to the type it was pushed as: PLAYER here, PERSON in
    // fill_staff.
    player = static_cast<PLAYER *>(draw());
    if (!player)
        return false;
    set(TYPE::PLAYER, static_cast<PERSON *>(player));
    // From here on the drawn player's team narrows the choices for the data objects that follow.
    if (!team)
        team = binding_team_of(*player);
    return true;
}

// Needs player and team already known, so in a definition TEAM_MATE has to come after PLAYER
// unless the player was given.
bool BINDING::fill_team_mate(const CONDITIONS &conditions)
{
    if (!player || !team)
        return false;
    // A roster place may hold 0 for nobody. The player himself is on this roster as a rule and
    // must be left out.
    for (int32_t id : team->roster) {
        PLAYER *mate = id != 0 ? database.get_player(id) : nullptr;
        if (mate && mate != player && !mate->deleted && passes(mate, conditions))
            candidates().push_back(mate);
    }
    auto *drawn = static_cast<PLAYER *>(draw());
    if (!drawn)
        return false;
    set(TYPE::TEAM_MATE, static_cast<PERSON *>(drawn));
    return true;
}

bool BINDING::fill_non_team_mate(const CONDITIONS &conditions)
{
    if (!player || !team)
        return false;
    const ENTRY &other = entries[index_of(TYPE::OTHER_TEAM)];
    // The 0 is only a filler; the loop reads this value only when the other team is filled.
    const int32_t other_team_id = other.is_filled() ? static_cast<TEAM *>(other.object)->team_id : 0;
    for (PLAYER *candidate : database.active_players) {
        // Anyone in the league outside the player's team qualifies, but once another team is
        // chosen only its players do, so that the two subjects belong together.
        if (candidate && is_candidate(*candidate) && candidate->team_id != player->team_id
            && (!other.is_filled() || candidate->team_id == other_team_id) && passes(candidate, conditions))
            candidates().push_back(candidate);
    }
    auto *drawn = static_cast<PLAYER *>(draw());
    if (!drawn)
        return false;
    set(TYPE::NON_TEAM_MATE, static_cast<PERSON *>(drawn));
    // With no other team chosen yet, the drawn player's team takes that place. If it fails its
    // conditions the whole binding fails; no second player is drawn. A player without a team
    // leaves the place open.
    if (!other.is_filled()) {
        if (TEAM *his_team = binding_team_of(*drawn)) {
            if (!forcing && !every_team_object_passes(TYPE::OTHER_TEAM, his_team))
                return false;
            set(TYPE::OTHER_TEAM, his_team);
        }
    }
    return true;
}

bool BINDING::fill_team(const CONDITIONS &conditions, TYPE type)
{
    // A known team is entered without a draw, so the order of the data objects matters: PLAYER
    // before TEAM yields the player's own team, TEAM before PLAYER a team drawn independently.
    if (type == TYPE::TEAM && team) {
        set(TYPE::TEAM, team);
        return true;
    }
    // Without a known team there is nothing for the other team to differ from.
    if (type == TYPE::OTHER_TEAM && !team)
        return false;
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        TEAM *candidate = database.teams.get(i);
        if (candidate && candidate != team && is_candidate(*candidate) && passes(candidate, conditions))
            candidates().push_back(candidate);
    }
    void *drawn = draw();
    if (!drawn)
        return false;
    set(type, drawn);   // a drawn TEAM does not narrow later choices
    return true;
}

bool BINDING::fill_league(const CONDITIONS &conditions, TYPE type)
{
    // Without a world the loop does not run, nothing is drawn and the method returns false.
    const WORLD *world = database.world.get();
    for (int32_t i = 0; world && i < world->leagues.count(); ++i) {
        LEAGUE *candidate = world->leagues.get(i);
        if (!candidate || candidate == league || candidate->league_inactive)
            continue;
        // A greater level number is a lower level.
        if (type == TYPE::LOWER_LEAGUE && candidate->league_level <= league->league_level)
            continue;
        // With the home league at level 2, HIGHER_LEAGUE takes level 1 and LOWER_LEAGUE level 3
        // and beyond. Another league at level 2 fits neither, only OTHER_LEAGUE.
        if (type == TYPE::HIGHER_LEAGUE && candidate->league_level >= league->league_level)
            continue;
        if (passes(candidate, conditions))
            candidates().push_back(candidate);
    }
    void *drawn = draw();
    if (!drawn)
        return false;
    set(type, drawn);
    return true;
}

bool BINDING::fill_staff(const CONDITIONS &conditions, TYPE type)
{
    if (team) {
        // The known team's own staff member, as he is.
        const int32_t id = staff_id(*team, type);
        COACH *member = id != 0 ? database.get_coach(id) : nullptr;
        if (!member)
            return false;
        set(type, static_cast<PERSON *>(member));
        return true;
    }
    // Without a known team, the holders of this post across the league's teams are the candidates,
    // and here the conditions do count.
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *candidate = database.teams.get(i);
        if (!candidate || !is_candidate(*candidate))
            continue;
        const int32_t id = staff_id(*candidate, type);
        COACH *member = id != 0 ? database.get_coach(id) : nullptr;
        if (member && passes(member, conditions))
            candidates().push_back(static_cast<PERSON *>(member));
    }
    auto *drawn = static_cast<PERSON *>(draw());
    if (!drawn)
        return false;
    set(type, drawn);
    // The drawn person's team becomes the known one, so a later staff object takes its holder from
    // the same team.
    team = binding_team_of(*drawn);
    return true;
}

bool BINDING::fill(const STORYLINE_DATA_OBJECT &object)
{
    const int index = index_of(object.type);
    // An unknown type is passed over without failing the binding. A filled entry is kept, so two
    // data objects of one type share one subject.
    if (index < 0 || entries[index].is_filled())
        return true;
    // The shared list may still hold the candidates of the previous choice, which could be of
    // another class.
    candidates().clear();
    switch (object.type) {
    case TYPE::NONE: return true;
    case TYPE::LEAGUE: set(TYPE::LEAGUE, league); return true;
    case TYPE::PLAYER: return fill_player(object.conditions);
    case TYPE::TEAM_MATE: return fill_team_mate(object.conditions);
    case TYPE::NON_TEAM_MATE: return fill_non_team_mate(object.conditions);
    case TYPE::TEAM:
    case TYPE::OTHER_TEAM: return fill_team(object.conditions, object.type);
    case TYPE::OTHER_LEAGUE:
    case TYPE::LOWER_LEAGUE:
    case TYPE::HIGHER_LEAGUE: return fill_league(object.conditions, object.type);
    case TYPE::OWNER:
    case TYPE::MANAGER:
    case TYPE::PITCHING_COACH:
    case TYPE::HITTING_COACH:
    case TYPE::BENCH_COACH:
    case TYPE::HEAD_SCOUT:
    case TYPE::DOCTOR: return fill_staff(object.conditions, object.type);
    }
    return true;
}

// Lays the table out as slots: the league first, then subjects in the order of the data objects,
// then the rest by type number. With data objects TEAM and PLAYER and a given manager, the result
// is league, team, player, manager.
STORYLINE_SUBJECT_SLOTS BINDING::write_back() const
{
    // Works on a copy in which each entry is emptied once placed, so that none is placed twice.
    std::array<ENTRY, TYPE_COUNT> left = entries;
    STORYLINE_SUBJECT_SLOTS slots{};
    slots[0] = {league, TYPE::LEAGUE, league->league_id};
    left[index_of(TYPE::LEAGUE)] = {};
    size_t next = 1;
    // When the slots are full the entry is dropped, yet still emptied so that both loops run on to
    // their end.
    const auto take = [&](int index) {
        if (next < slots.size())
            slots[next++] = {left[static_cast<size_t>(index)].object, static_cast<TYPE>(index),
                             left[static_cast<size_t>(index)].id};
        left[static_cast<size_t>(index)] = {};
    };
    for (const STORYLINE_DATA_OBJECT &object : objects) {
        const int index = index_of(object.type);
        // An index above 0 leaves out NONE and unknown types; the league already has its slot.
        if (index > 0 && object.type != TYPE::LEAGUE && left[static_cast<size_t>(index)].is_filled())
            take(index);
    }
    for (int index = 0; index < TYPE_COUNT; ++index) {
        if (left[static_cast<size_t>(index)].is_filled())
            take(index);
    }
    return slots;
}

// Runs the steps in a fixed order: test what was given, enter it, derive the team, then fill the
// open objects. The caller's slots are overwritten only at the very end, so a failed binding
// leaves them as they were.
bool BINDING::bind(STORYLINE_SUBJECT_SLOTS *slots)
{
    // The first slot must hold the league, since candidates are measured against it.
    const STORYLINE_SUBJECT_SLOT &first = (*slots)[0];
    if (!first.object || first.type != TYPE::LEAGUE)
        return false;
    league = static_cast<LEAGUE *>(first.object);
    if (!forcing && !check_given(*slots))
        return false;
    enter_given(*slots);
    if (!derive_team(*slots))
        return false;
    // Goes in definition order, as each fill may set the player or team that the next one relies
    // on.
    for (const STORYLINE_DATA_OBJECT &object : objects) {
        if (!fill(object))
            return false;
    }
    // A known team is handed back even if no data object asks for one. Being a reference, the
    // entry shows the second test below what the first has just set.
    ENTRY &team_entry = entries[index_of(TYPE::TEAM)];
    if (team && !team_entry.is_filled())
        set(TYPE::TEAM, team);
    if (player && !team_entry.is_filled()) {
        if (TEAM *his_team = binding_team_of(*player))
            set(TYPE::TEAM, his_team);
    }
    *slots = write_back();
    return true;
}

const char *type_label(TYPE type)
{
    // Must follow the numeric order of the types. Each label opens a parenthesis that
    // trace_binding closes, as in " - PLAYER (player) " before the name.
    static const char *const LABELS[TYPE_COUNT] = {
        " - (",          " - LEAGUE (",    " - PLAYER (",         " - TEAM_MATE (",     " - NON_TEAM_MATE (",
        " - OWNER (",    " - MANAGER (",   " - PITCHING_COACH (", " - HITTING_COACH (", " - BENCH_COACH (",
        " - HEAD_SCOUT (", " - DOCTOR (",  " - TEAM (",           " - OTHER_TEAM (",    " - OTHER_LEAGUE (",
        " - LOWER_LEAGUE (", " - HIGHER_LEAGUE ("};
    const int index = index_of(type);
    return index >= 0 ? LABELS[index] : LABELS[0];
}

// Reads the slots after the write-back, so it lists the subjects in their final order. Without a
// world the line goes out with a null date.
void trace_binding(const DATABASE &database, const STORYLINE_SUBJECT_SLOTS &slots)
{
    std::string text = "Data source objects *IF* the SL will start:";
    for (const STORYLINE_SUBJECT_SLOT &slot : slots) {
        if (!slot.object)
            continue;
        text += type_label(slot.type);
        switch (get_storyline_subject_kind(slot.type)) {
        case KIND::PLAYER:
            text += std::string("player) ") + static_cast<PERSON *>(slot.object)->get_full_name().c_str();
            break;
        case KIND::COACH:
        case KIND::OWNER:
            text += std::string("coach) ") + static_cast<PERSON *>(slot.object)->get_full_name().c_str();
            break;
        case KIND::TEAM: text += std::string("team) ") + static_cast<TEAM *>(slot.object)->name.c_str(); break;
        case KIND::LEAGUE: text += std::string("league) ") + static_cast<LEAGUE *>(slot.object)->name.c_str(); break;
        case KIND::NONE: text += ") #Error! Data source type not in list for this debug information"; break;
        }
    }
    const CALENDAR_DATE *today = database.world ? &database.world->current_date : nullptr;
    sl_trace(today, "start_storyline", text.c_str());
}

}  // namespace

bool storyline_binding_callback(DATABASE *database, const std::vector<STORYLINE_DATA_OBJECT> &objects,
                                STORYLINE_SUBJECT_SLOTS *slots, bool forcing)
{
    // Without data objects nothing needs choosing, so this succeeds even without a database and
    // leaves the slots untouched; bind_storyline_subjects would still derive a team and rewrite
    // them.
    if (objects.empty())
        return true;
    if (!database)
        return false;
    return bind_storyline_subjects(database, objects, slots, forcing);
}

bool bind_storyline_subjects(DATABASE *database, const std::vector<STORYLINE_DATA_OBJECT> &objects,
                             STORYLINE_SUBJECT_SLOTS *slots, bool forcing)
{
    // Must come before the BINDING is made, whose constructor already dereferences the database.
    if (!database || !slots)
        return false;
    BINDING binding(database, objects, forcing);
    if (!binding.bind(slots))
        return false;
    // Asked first so that the text is put together only while tracing is on.
    if (is_storyline_trace_on())
        trace_binding(*database, *slots);
    return true;
}
