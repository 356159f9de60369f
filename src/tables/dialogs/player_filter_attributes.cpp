// player_filter_attributes.cpp - the attribute table, the condition types
// and the value lists of the player filter.
#include "tables/dialogs/player_filter_attributes.h"

#include <string>

#include "app/utility_settings.h"
#include "model/ratings/loaded_league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "utilities/program_log.h"

namespace {
// Supplies the fixed data behind the player filter: which attributes can be filtered, which
// comparisons each kind of attribute offers, and which captions and values its list boxes hold. An
// attribute is looked up by id, its kind selects the comparisons and a default one, and list box
// fillers turn the choice tables into items. Height and weight lists depend on the current unit
// setting and nationality on the loaded world, so those are assembled at call time; everything
// else is constant. The aliases here only keep the attribute table's rows short.
constexpr int32_t PLAYER_ATTRIBUTES_T = FILTER_KIND_TEXT, PLAYER_ATTRIBUTES_N = FILTER_KIND_NUMBER, C = FILTER_KIND_CHOICE;
}  // namespace

// Ids follow no ascending order (526 stands before 511), so a lookup has to scan rather than
// bisect. The array bound is fixed in the declaration: surplus rows fail to compile, while missing
// ones would silently become zeroed entries, so the count has to change along with the rows.
const FILTER_ATTRIBUTE player_filter_attributes[PLAYER_FILTER_ATTRIBUTE_COUNT] = {
    {-1, "", FILTER_KIND_NONE, 0},
    {1, "First Name", PLAYER_ATTRIBUTES_T, 0}, {2, "Last Name", PLAYER_ATTRIBUTES_T, 0}, {3, "Nickname", PLAYER_ATTRIBUTES_T, 0}, {4, "Name", PLAYER_ATTRIBUTES_T, 0},
    {7, "Age", PLAYER_ATTRIBUTES_N, 0}, {8, "City of Birth", PLAYER_ATTRIBUTES_T, 0}, {9, "Nationality", FILTER_KIND_NATIONALITY, 0},
    {10, "Height", FILTER_KIND_MEASURE, 0}, {11, "Weight", FILTER_KIND_MEASURE, 0},
    {12, "Bats", C, 0}, {13, "Throws", C, 0}, {16, "Position", C, 0}, {17, "Role", C, 0},
    {23, "League Level", C, 0},
    {503, "Batting PA", PLAYER_ATTRIBUTES_N, 0}, {504, "Batting AB", PLAYER_ATTRIBUTES_N, 0}, {526, "Batting AVG", PLAYER_ATTRIBUTES_N, 0},
    {527, "Batting OBP", PLAYER_ATTRIBUTES_N, 0}, {528, "Batting SLG", PLAYER_ATTRIBUTES_N, 0}, {533, "Batting OPS", PLAYER_ATTRIBUTES_N, 0},
    {511, "Batting HR", PLAYER_ATTRIBUTES_N, 0}, {514, "Batting RBI", PLAYER_ATTRIBUTES_N, 0}, {512, "Batting SB", PLAYER_ATTRIBUTES_N, 0},
    {536, "Batting VORP", PLAYER_ATTRIBUTES_N, 0}, {601, "Pitching G", PLAYER_ATTRIBUTES_N, 0}, {602, "Pitching GS", PLAYER_ATTRIBUTES_N, 0},
    {612, "Pitching IP", PLAYER_ATTRIBUTES_N, 0}, {634, "Pitching ERA", PLAYER_ATTRIBUTES_N, 0}, {603, "Pitching W", PLAYER_ATTRIBUTES_N, 0},
    {604, "Pitching L", PLAYER_ATTRIBUTES_N, 0}, {607, "Pitching S", PLAYER_ATTRIBUTES_N, 0}, {624, "Pitching BB", PLAYER_ATTRIBUTES_N, 0},
    {625, "Pitching K", PLAYER_ATTRIBUTES_N, 0}, {648, "Pitching K/9", PLAYER_ATTRIBUTES_N, 0}, {651, "Pitching VORP", PLAYER_ATTRIBUTES_N, 0},
    {104, "EYE", PLAYER_ATTRIBUTES_N, 1}, {105, "K's", PLAYER_ATTRIBUTES_N, 1}, {29, "Overall Rating", PLAYER_ATTRIBUTES_N, 1},
    {30, "Potential Rating", PLAYER_ATTRIBUTES_N, 1}, {101, "CON", PLAYER_ATTRIBUTES_N, 1}, {102, "GAP", PLAYER_ATTRIBUTES_N, 1}, {103, "POW", PLAYER_ATTRIBUTES_N, 1},
    {104, "EYE", PLAYER_ATTRIBUTES_N, 1}, {105, "K's", PLAYER_ATTRIBUTES_N, 1}, {106, "CON vsL", PLAYER_ATTRIBUTES_N, 1}, {107, "GAP vsL", PLAYER_ATTRIBUTES_N, 1},
    {108, "POW vsL", PLAYER_ATTRIBUTES_N, 1}, {109, "EYE vsL", PLAYER_ATTRIBUTES_N, 1}, {110, "K's vsL", PLAYER_ATTRIBUTES_N, 1},
    {111, "CON vsR", PLAYER_ATTRIBUTES_N, 1}, {112, "GAP vsR", PLAYER_ATTRIBUTES_N, 1}, {113, "POW vsR", PLAYER_ATTRIBUTES_N, 1},
    {114, "EYE vsR", PLAYER_ATTRIBUTES_N, 1}, {115, "K's vsR", PLAYER_ATTRIBUTES_N, 1}, {116, "CON Pot", PLAYER_ATTRIBUTES_N, 1},
    {117, "GAP Pot", PLAYER_ATTRIBUTES_N, 1}, {118, "POW Pot", PLAYER_ATTRIBUTES_N, 1}, {119, "EYE Pot", PLAYER_ATTRIBUTES_N, 1},
    {120, "K's Pot", PLAYER_ATTRIBUTES_N, 1}, {401, "Speed", PLAYER_ATTRIBUTES_N, 1}, {402, "Stealing", PLAYER_ATTRIBUTES_N, 1},
    {403, "Baserunning", PLAYER_ATTRIBUTES_N, 1}, {201, "Stuff", PLAYER_ATTRIBUTES_N, 1}, {203, "Control", PLAYER_ATTRIBUTES_N, 1},
    {202, "Movement", PLAYER_ATTRIBUTES_N, 1}, {204, "Stuff vs. LHB", PLAYER_ATTRIBUTES_N, 1}, {206, "Control vs. LHB", PLAYER_ATTRIBUTES_N, 1},
    {205, "Movement vs. LHB", PLAYER_ATTRIBUTES_N, 1}, {207, "Stuff vs. RHB", PLAYER_ATTRIBUTES_N, 1},
    {209, "Control vs. RHB", PLAYER_ATTRIBUTES_N, 1}, {208, "Movement vs. RHB", PLAYER_ATTRIBUTES_N, 1},
    {210, "Stuff Potential", PLAYER_ATTRIBUTES_N, 1}, {212, "Control Potential", PLAYER_ATTRIBUTES_N, 1},
    {211, "Movement Potential", PLAYER_ATTRIBUTES_N, 1}, {213, "Velocity", PLAYER_ATTRIBUTES_N, 0}, {214, "Stamina", PLAYER_ATTRIBUTES_N, 1},
    {216, "Ground/Fly %", PLAYER_ATTRIBUTES_N, 0}, {217, "Hold", PLAYER_ATTRIBUTES_N, 1}, {301, "Infield Range", PLAYER_ATTRIBUTES_N, 1},
    {302, "Infield Arm", PLAYER_ATTRIBUTES_N, 1}, {303, "Turn DP", PLAYER_ATTRIBUTES_N, 1}, {304, "Infield Error", PLAYER_ATTRIBUTES_N, 1},
    {305, "Outfield Range", PLAYER_ATTRIBUTES_N, 1}, {306, "Outfield Arm", PLAYER_ATTRIBUTES_N, 1}, {307, "Outfield Error", PLAYER_ATTRIBUTES_N, 1},
    {308, "Catcher Arm", PLAYER_ATTRIBUTES_N, 1}, {309, "Catcher Ability", PLAYER_ATTRIBUTES_N, 1},
    {311, "Fielding Rating at P", PLAYER_ATTRIBUTES_N, 1}, {312, "Fielding Rating at C", PLAYER_ATTRIBUTES_N, 1},
    {313, "Fielding Rating at 1B", PLAYER_ATTRIBUTES_N, 1}, {314, "Fielding Rating at 2B", PLAYER_ATTRIBUTES_N, 1},
    {315, "Fielding Rating at 3B", PLAYER_ATTRIBUTES_N, 1}, {316, "Fielding Rating at SS", PLAYER_ATTRIBUTES_N, 1},
    {317, "Fielding Rating at LF", PLAYER_ATTRIBUTES_N, 1}, {318, "Fielding Rating at CF", PLAYER_ATTRIBUTES_N, 1},
    {319, "Fielding Rating at RF", PLAYER_ATTRIBUTES_N, 1},
};

// Linear scan that returns a pointer into the static table, so the result stays valid for the
// whole run and must not be freed. Callers have to handle null, which any unlisted id gives.
const FILTER_ATTRIBUTE *find_player_filter_attribute(int32_t id)
{
    for (const FILTER_ATTRIBUTE &attribute : player_filter_attributes)
        if (attribute.id == id && attribute.kind != FILTER_KIND_NONE)
            return &attribute;
    return nullptr;
}

namespace {

// Used for typed text and for nationality. The order here is the order in which the span hands the
// entries out.
constexpr FILTER_CHOICE TEXT_TYPES[] = {{"Is", CONDITION_IS},
                                        {"Is Not", CONDITION_IS_NOT},
                                        {"Contains", CONDITION_CONTAINS},
                                        {"Begins With", CONDITION_BEGINS_WITH},
                                        {"Ends With", CONDITION_ENDS_WITH}};
// Shared by plain numbers and by height and weight. "Is Between" is the entry that age conditions
// start with, although it is not the first.
constexpr FILTER_CHOICE NUMBER_TYPES[] = {{"Is At Least", CONDITION_IS_AT_LEAST},
                                          {"Is Below", CONDITION_IS_BELOW},
                                          {"Is Between", CONDITION_IS_BETWEEN},
                                          {"Is", CONDITION_IS},
                                          {"Is Not", CONDITION_IS_NOT}};
constexpr FILTER_CHOICE CHOICE_TYPES[] = {{"Is", CONDITION_IS}, {"Is Not", CONDITION_IS_NOT}};

// Has to equal the id of the "Age" row in the attribute table, since the default comparison
// singles out age by this number.
constexpr int32_t AGE_ID = 7;

// Feet and inches, inches, metres, centimetres.
constexpr FILTER_CHOICE HEIGHTS[4][6] = {
    {{"5' 0\"", 152}, {"5' 4\"", 162}, {"5' 8\"", 173}, {"6' 0\"", 183}, {"6' 4\"", 194},
     {"6' 8\"", 204}},
    {{"60 inches", 152}, {"64 inches", 162}, {"68 inches", 173}, {"72 inches", 183},
     {"76 inches", 194}, {"80 inches", 204}},
    {{"1.5 m", 150}, {"1.6 m", 160}, {"1.7 m", 170}, {"1.8 m", 180}, {"1.9 m", 190},
     {"2.0 m", 200}},
    {{"150 cm", 150}, {"160 cm", 160}, {"170 cm", 170}, {"180 cm", 180}, {"190 cm", 190},
     {"200 cm", 200}}};

// Every entry carries pounds, rounded, since the player's weight is stored
// in pounds and compared as it stands.
constexpr FILTER_CHOICE KILOGRAMS[] = {{"40 kg", 88},  {"50 kg", 110}, {"60 kg", 132},
                                       {"70 kg", 154}, {"80 kg", 176}, {"90 kg", 198},
                                       {"100 kg", 220}, {"110 kg", 243}};
// A stone is 14 pounds, so these values are exact: 12 stone gives 12 * 14 = 168.
constexpr FILTER_CHOICE STONES[] = {{"6 stone", 84},   {"8 stone", 112},  {"10 stone", 140},
                                    {"12 stone", 168}, {"14 stone", 196}, {"16 stone", 224},
                                    {"18 stone", 252}};
constexpr FILTER_CHOICE POUNDS[] = {{"90 Lb", 90},   {"110 Lb", 110}, {"130 Lb", 130},
                                    {"150 Lb", 150}, {"170 Lb", 170}, {"190 Lb", 190},
                                    {"210 Lb", 210}, {"230 Lb", 230}};

// Stands for no measure chosen. The value -1 cannot be confused with a real entry, as the smallest
// height value is 150 and the smallest weight value is 84.
constexpr FILTER_CHOICE UNSET_MEASURE = {"0", -1};

}  // namespace

// Right and left carry the same values here as in the throws table; only "Switch" is extra.
const FILTER_CHOICE FILTER_BATS_CHOICES[3] = {{"Right", 1}, {"Left", 2}, {"Switch", 3}};
const FILTER_CHOICE FILTER_THROWS_CHOICES[2] = {{"Right", 1}, {"Left", 2}};
const FILTER_CHOICE FILTER_POSITION_CHOICES[10] = {
    {"Pitcher", 1},   {"Catcher", 2},    {"First Base", 3},   {"Second Base", 4},
    {"Third Base", 5}, {"Shortstop", 6}, {"Left Field", 7},   {"Center Field", 8},
    {"Right Field", 9}, {"Designated Hitter", 10}};
// Values continue after the ten positions, so 11 to 13 never coincide with a position value.
const FILTER_CHOICE FILTER_ROLE_CHOICES[3] = {{"Starter", 11}, {"Reliever", 12}, {"Closer", 13}};
// The value, not the place in the array, identifies a level: "Winter League" (8) is deliberately
// listed ahead of "International" (7), so an index must not be used in place of the value.
const FILTER_CHOICE FILTER_LEAGUE_LEVEL_CHOICES[10] = {
    {"MLB Level", 1},    {"Triple A", 2},      {"Double A", 3},
    {"Single A", 4},     {"Short Season Single A", 5}, {"Rookie League", 6},
    {"Winter League", 8}, {"International", 7}, {"College", 9},
    {"High School", 10}};

// The returned span views a static table and stays valid. A kind without comparisons, such as that
// of the blank row, gives an empty span instead of an error.
std::span<const FILTER_CHOICE> filter_condition_types(int32_t kind)
{
    switch (kind) {
    case FILTER_KIND_TEXT:
    case FILTER_KIND_NATIONALITY:
        return TEXT_TYPES;
    case FILTER_KIND_NUMBER:
    case FILTER_KIND_MEASURE:
        return NUMBER_TYPES;
    case FILTER_KIND_CHOICE:
        return CHOICE_TYPES;
    default:
        return {};
    }
}

// The result must be among the types offered for the same kind. "Is" meets that for text,
// nationality and choices, as all their tables contain it.
uint8_t default_filter_condition_type(const FILTER_ATTRIBUTE &attribute)
{
    switch (attribute.kind) {
    case FILTER_KIND_NUMBER:
    case FILTER_KIND_MEASURE:
        // Age starts as a range, the other numbers and measures as a lower bound: id 7 gives "Is
        // Between", height with id 10 gives "Is At Least".
        return attribute.id == AGE_ID ? CONDITION_IS_BETWEEN : CONDITION_IS_AT_LEAST;
    default:
        return CONDITION_IS;
    }
}

// Whatever the unit of the caption, the value is in centimetres: unit 0 offers 6' 0" and unit 1
// offers 72 inches, both as 183.
std::span<const FILTER_CHOICE> filter_height_choices(int32_t unit)
{
    // Guards the array index below. The limit 3 is the last row of the height table and must move
    // with it when a unit is added.
    if (unit < 0 || unit > 3)
        return {};
    return HEIGHTS[unit];
}

// The three tables differ in length, seven entries for stones and eight for the others, so they
// are separate arrays picked by a switch, not rows of one array as for heights. An unknown unit
// gives an empty span.
std::span<const FILTER_CHOICE> filter_weight_choices(int32_t unit)
{
    switch (unit) {
    case 0:
        return KILOGRAMS;
    case 1:
        return STONES;
    case 2:
        return POUNDS;
    default:
        return {};
    }
}

// Adds to the end and clears nothing, which lets a caller put an entry of its own ahead of a
// table. An empty span adds nothing.
void append_filter_choices(WM_LIST_BOX *list_box, std::span<const FILTER_CHOICE> choices)
{
    for (const FILTER_CHOICE &choice : choices)
        list_box->append_item(choice.caption, choice.value);
}

bool populate_height_list_box(WM_LIST_BOX *list_box)
{
    // The single unset entry is passed as a span of length one and goes in before the unit is
    // checked, so after a failure the list box still holds that one item.
    append_filter_choices(list_box, {&UNSET_MEASURE, 1});
    const auto choices = filter_height_choices(height_unit());
    // Every valid unit has entries, so an empty span can only mean a unit outside 0 to 3.
    if (choices.empty()) {
        error_msgbox("PLAYER_FILTER_DIALOG::populate_height_list_box - invalid height unit");
        return false;
    }
    append_filter_choices(list_box, choices);
    return true;
}

// Works like the height list, but the values are pounds: with unit 0 the item "80 kg" reports 176.
bool populate_weight_list_box(WM_LIST_BOX *list_box)
{
    append_filter_choices(list_box, {&UNSET_MEASURE, 1});
    const auto choices = filter_weight_choices(weight_unit());
    if (choices.empty()) {
        error_msgbox("PLAYER_FILTER_DIALOG::populate_weight_list_box - invalid weight unit");
        return false;
    }
    append_filter_choices(list_box, choices);
    return true;
}

// Items come in the order of the world's nation list and are not sorted here. This function has no
// failing path: it returns true in every case.
bool populate_nationality_list_box(WM_LIST_BOX *list_box)
{
    const WORLD *world = get_loaded_world();
    // Without a loaded world the list box is left as it was, and that counts as success.
    if (!world)
        return true;
    for (int32_t i = 0; i < world->nations.count(); ++i) {
        const NATION *nation = world->nations.get(i);
        // Empty slots and nations without a demonym are skipped, so an item's place in the list
        // box can differ from the nation's index.
        if (!nation || nation->demonym.is_empty())
            continue;
        // The item reports the nation's id, not the loop index, which keeps the value right when
        // nations were skipped.
        WM_BUTTON *item = list_box->append_item(nation->demonym.c_str(), nation->id);
        // The flag is optional: a nation whose image has no width still gets its text item, and a
        // null item is passed over.
        if (item && nation->flag_image.width > 0)
            item->set_image(&nation->flag_image);
    }
    return true;
}
