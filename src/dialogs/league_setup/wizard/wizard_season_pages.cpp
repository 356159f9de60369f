// wizard_season_pages.cpp - the wizard's rules and pictures pages: the
// standard season, the inaugural and amateur drafts, the foreigner share,
// and the world's picture options.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <algorithm>
#include <string>

#include "faces/face_system.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "setup/historical/era_data.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"

#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

// Both are added to positions inside content_script: the inset moves a row in from the left edge,
// and the gap goes below a row once its height has been counted. Rows on the pages built here
// share these two values, so changing one shifts the pages together.
constexpr int ROW_INSET = 8, WIZARD_SEASON_PAGES_ROW_GAP = 6;
// The first season is the later one because the list counts down from it. Swapping the two values
// would make the loop condition false at once and leave the list empty.
constexpr int FIRST_STANDARD_SEASON = 2012, LAST_STANDARD_SEASON = 1871;
// Carried as the value of the Help button in the box that handle_rules_control opens for a draft
// date before March.
constexpr intptr_t DRAFT_MONTH_HELP_TOPIC = 20000018;

}  // namespace

// A row's caption at the left; the left edge of its control.
int WIZARD_DIALOG::place_row_label(const char *caption, int top)
{
    // row_left and row_label_width are dialog members, so a page moves or resizes its whole column
    // by setting them before it adds rows. `top` is relative to content_script->y, not to the
    // screen.
    const int left = content_script->x + ROW_INSET + row_left;
    // The third and fourth coordinates are the last pixel inside the label, hence the -1. With
    // row_left 0 and row_label_width 250 the label covers x + 8 to x + 257, and the returned
    // control edge is x + 258, so the two touch without overlapping.
    auto *label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), left, content_script->y + top,
                                left + row_label_width - 1, content_script->y + top + control_row_height() - 1,
                                caption);
    content_script->add_child(label, false);
    return left + row_label_width;
}

// Builds a captioned list and moves *top past it, so calls in sequence stack rows downwards.
// `selected` is matched to the value half of an item, not to its position: the season list passes
// a year. The list is returned so that a caller can go on to disable it.
WM_LIST_BOX *WIZARD_DIALOG::add_row_list(const char *caption, int *top, intptr_t value,
                                         const std::vector<std::pair<std::string, intptr_t>> &items,
                                         intptr_t selected, const WORLD *flags_of)
{
    const int left = place_row_label(caption, *top);
    // The cast is unchecked, so it holds only as long as add_list creates a WM_LIST_BOX for these
    // arguments. The result is used at once, which also means it must not be null.
    auto *list = static_cast<WM_LIST_BOX *>(add_list(nullptr, left, content_script->y + *top, value, items, selected, flags_of));
    list->resize(row_control_width, control_row_height(), false);
    *top += control_row_height() + WIZARD_SEASON_PAGES_ROW_GAP;
    return list;
}

// ---- The rules page (standard step 3, fictional step 4)

bool WIZARD_DIALOG::build_rules_page()
{
    // The page needs both a league and a world: the league supplies the settings shown and the
    // world supplies start_year, which bounds the draft date. Without either one nothing is added
    // and the result is false.
    LEAGUE *league = current_league();
    if (!league || !database->world)
        return false;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool historical = league->historical_league != 0;
    const int32_t start_year = database->world->start_year;
    // Running vertical offset within content_script. Each text or row below starts at it and
    // leaves it just past itself, so the order of the calls is the order on the page.
    int top = 4;
    if (!historical) {
        // Zero counts as "no season chosen yet". Writing 2011 gives the list a year it really
        // contains, since it runs from 2012 to 1871. Note that building the page changes the
        // league here.
        if (league->historical_year == 0)
            league->historical_year = 2011;
        top = place_text("WIZARD",
                         "Please specify which real season is used as the standard for your fictional "
                         "league. This will determine financial settings (i.e. typical salary, ticket "
                         "prices etc.), league strategy settings (i.e. how often players bunt, or how "
                         "often closers are used) and player creation modifiers. If you select 1905 for "
                         "example, the stats of your fictional league will be very similar to those of "
                         "the real 1905 season. For typical modern-day settings, simply choose 2012.",
                         top);
        std::vector<std::pair<std::string, intptr_t>> seasons;
        // Newest season first: "2012 Settings" down to "1871 Settings", 142 entries. The item
        // value is the year itself, which handle_rules_control stores without any conversion.
        for (int year = FIRST_STANDARD_SEASON; year >= LAST_STANDARD_SEASON; --year)
            seasons.emplace_back(std::to_string(year) + " Settings", year);
        add_row_list("Select Standard Settings", &top, WIZARD_STANDARD_SEASON, seasons,
                     league->historical_year);
        top += WIZARD_SEASON_PAGES_ROW_GAP;
    }
    top = place_text("WIZARD",
                     historical ? "Please choose if you want to hold an inaugural (fantasy) draft of the "
                                  "league, or if you would like to assign players to their proper teams."
                                : "Please choose if you want to hold an inaugural (fantasy) draft of the "
                                  "league, or if you would like to randomly assign players to all teams.",
                     top);
    // Captures `top` by reference, so every call advances the page's own offset. It differs from
    // add_row_check in having no label column and in ignoring row_left.
    auto check_box = [&](intptr_t value, const char *caption, bool checked) {
        auto *box = new WM_CHECK_BOX(self, handle_callback, content_script->x + ROW_INSET,
                                     content_script->y + top, dialog_style("DIALOG_CHECK_BOX"), caption, value);
        box->set_checked(checked);
        content_script->add_child(box, false);
        remember(value, box);
        // The taller of box and row counts, so a tall caption is not overlapped by what follows.
        // If the row height were 20, a box 32 high would move `top` by 32 + 6 = 38, and one 16
        // high by 20 + 6 = 26.
        top += std::max<int>(box->height, control_row_height()) + WIZARD_SEASON_PAGES_ROW_GAP;
    };
    check_box(WIZARD_INAUGURAL_DRAFT, "Hold Inaugural Draft", league->start_fantasy_draft != 0);
    top += WIZARD_SEASON_PAGES_ROW_GAP;
    top = place_text("WIZARD",
                     historical
                         ? "Select your amateur draft options below. If you disable the amateur draft. "
                           "You can either automatically import real rookies or have the game generate "
                           "fictional one. If you use real rookies and siable the draft, the players will "
                           "be assigned to the proper historical team. Please note that the earliest date "
                           "for the amateur draft is 03/01."
                         : "Select your amateur draft options below. If the amateur draft is disabled, "
                           "fictional free agents are generated at the start of the offseason. Please note "
                           "that the earliest date for the amateur draft is 03/01.",
                     top);
    // Only a historical league has real rookies to import, so a fictional league never gets this
    // box or its note.
    if (historical) {
        check_box(WIZARD_IMPORT_ROOKIES, "Automatically Import Historical Rookies",
                  league->rules_historical_import_rookies != 0);
        // Takes back the gap that check_box has just added, so the note in brackets sits directly
        // under the box it explains.
        top = place_text("WIZARD", "(Disable Amateur Draft in order to assign imported rookies to original teams)",
                         top - WIZARD_SEASON_PAGES_ROW_GAP);
    }
    check_box(WIZARD_AMATEUR_DRAFT, "Hold Amateur Draft", league->rules_amateur_draft != 0);
    // Date and rounds exist only while the amateur draft is on. Toggling the box above sets
    // `rebuild` in the handler, which is how these rows come and go.
    if (league->rules_amateur_draft) {
        const int left = place_row_label("Amateur Draft Date", top);
        // DATE_SELECTOR takes the callback first and the owner second, the reverse of WM_CHECK_BOX
        // and WM_TEXT_EDIT. Its years run from the world's start year to the one after it.
        date_selector_1 = new DATE_SELECTOR(handle_callback, self, row_control_width, control_row_height(),
                                            league->draft_date, start_year, start_year + 1, "DIALOG",
                                            WIZARD_DRAFT_DATE);
        // The constructor takes a width and height but no position, so the selector has to be
        // placed separately.
        date_selector_1->move_to(left, content_script->y + top);
        content_script->add_child(date_selector_1, false);
        remember(WIZARD_DRAFT_DATE, date_selector_1);
        top += control_row_height() + WIZARD_SEASON_PAGES_ROW_GAP;
        std::vector<std::pair<std::string, intptr_t>> rounds;
        // Each item's value equals the number shown, so the stored rounds setting selects its
        // entry directly, provided it lies between 1 and 50.
        for (int n = 1; n <= 50; ++n)
            rounds.emplace_back(std::to_string(n), n);
        add_row_list("Amateur Draft Number of Rounds", &top, WIZARD_DRAFT_ROUNDS, rounds,
                     league->rules_amateur_draft_rounds);
    }
    // The foreigner share is offered to fictional leagues alone, because it governs players that
    // are generated.
    if (!historical) {
        top += WIZARD_SEASON_PAGES_ROW_GAP;
        top = place_text("WIZARD",
                         "Please specify the percentage of foreign players that are generated for this "
                         "league. If you have a league region selected, you may want to set this value to "
                         "0 in order for players to only come from cities of the selected region.",
                         top);
        const int left = place_row_label("Foreigner Percentage (0 - 100)", top);
        auto *field = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), left,
                                       content_script->y + top, row_control_width, 18,
                                       std::to_string(league->foreigner_percentage).c_str(),
                                       WIZARD_FOREIGNER_PERCENTAGE);
        // The league receives the number only through handle_rules_control, so the field has to
        // report its edits; the page has no later step that reads it back.
        field->notify_on_change = true;
        content_script->add_child(field, false);
        remember(WIZARD_FOREIGNER_PERCENTAGE, field);
    }
    return true;
}

// Writes a changed control straight into the current league; `value` is the identifier the control
// was given when build_rules_page created it. Settings that decide which rows exist also set
// `rebuild`. A source of an unexpected type makes the casts yield null, and the list, date and
// text cases then change nothing.
int WIZARD_DIALOG::handle_rules_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    LEAGUE *league = current_league();
    if (!league)
        return PMC_NOTHING;
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    // False also when the source is not a check box, so the check box cases below would then store
    // 0 rather than keep the old setting.
    const bool checked = box && box->is_checked();
    switch (value) {
    case WIZARD_STANDARD_SEASON:
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source)) {
            // The year must be stored before the three calls below: they receive the league and no
            // year, so the league is where they can find the new one. The years offered, 1871 to
            // 2012, fit easily into 16 bits.
            league->historical_year = static_cast<int16_t>(list->get_selected_value());
            set_historical_era_settings(league);
            import_historical_creation_modifiers(league, false);
            import_historical_financials(league, true);
        }
        return PMC_NOTHING;
    case WIZARD_INAUGURAL_DRAFT:
        league->start_fantasy_draft = checked ? 1 : 0;
        // The draft type is set whether the box is on or off; the two flags around it carry the
        // choice and must change together.
        league->inaugural_draft.draft_type = DRAFT_TYPE_INAUGURAL;
        league->next_draft_type = checked ? 1 : 0;
        return PMC_NOTHING;
    case WIZARD_IMPORT_ROOKIES: league->rules_historical_import_rookies = checked ? 1 : 0; return PMC_NOTHING;
    case WIZARD_AMATEUR_DRAFT:
        league->rules_amateur_draft = checked ? 1 : 0;
        // The date and rounds rows depend on this flag, so the page has to be laid out again. Only
        // the request is recorded here; the controls are not touched during the callback.
        rebuild = 1;
        return PMC_NOTHING;
    case WIZARD_DRAFT_DATE:
        if (const auto *selector = dynamic_cast<const DATE_SELECTOR *>(source)) {
            CALENDAR_DATE date = selector->get_date();
            // Only months 1 and 2 are corrected. Any other month is stored as it came in the
            // branch below.
            if (date.month == 1 || date.month == 2) {
                // The draft falls in March at the earliest.
                const int year = std::max<int>(0, date.year);
                // The chosen day is kept when March has it: 10 February becomes 10 March, and 31
                // January becomes 31 March. A day below 1 or beyond the end of March becomes the
                // 1st. The year stays as chosen, except that a negative one becomes 0.
                int day = date.day;
                if (day < 1 || day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(3)))
                    day = 1;
                date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(year), CALENDAR_DAY(day));
                // Stored before the rebuild is requested, because build_rules_page creates the
                // selector from league->draft_date and so shows the corrected date.
                league->draft_date = date;
                const intptr_t self = reinterpret_cast<intptr_t>(this);
                // Both buttons report back to this dialog. The count passed to open_box has to
                // match the number of entries in this array.
                const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, DRAFT_MONTH_HELP_TOPIC, DIALOG_BUTTON_OTHER},
                                                    {"OK", self, WIZARD_BOX_CANCEL, DIALOG_BUTTON_POSITIVE}};
                open_box("Information", "The draft is only possible in March or later!", specs, 2);
                // The selector still shows the refused date, and rebuilding the page replaces it
                // with one showing the March date.
                rebuild = 1;
            } else {
                league->draft_date = date;
            }
        }
        return PMC_NOTHING;
    case WIZARD_DRAFT_ROUNDS:
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source)) {
            // The same number is kept in the league's rule and in the draft's own record, with
            // different signedness. Values from 1 to 50 mean the same in both types. A change to
            // one without the other would leave them disagreeing.
            const auto rounds = static_cast<uint16_t>(list->get_selected_value());
            league->rules_amateur_draft_rounds = rounds;
            league->first_year_player_draft.rounds = static_cast<int16_t>(rounds);
        }
        return PMC_NOTHING;
    case WIZARD_FOREIGNER_PERCENTAGE:
        if (const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source))
            league->foreigner_percentage = static_cast<int16_t>(leading_integer(field->get_text()));
        return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}

// ---- The pictures page (standard step 4, fictional step 6, historical step 5)

bool WIZARD_DIALOG::build_pictures_page()
{
    LEAGUE *league = current_league();
    if (!league || !database->world)
        return false;
    // These options belong to the world, not to the league being made. The league is needed here
    // just to choose the introductory text.
    const WORLD &world = *database->world;
    // The lists wait for the face-picture system itself: the league being
    // made has no manager yet, which the pictures' own switch asks for.
    const bool changeable = face_system != nullptr;
    int top = 4;
    // The text is joined from a std::string first, since two plain literals with a + between them
    // would not compile. The temporary string lives until place_text returns, so the pointer from
    // c_str() is valid for the call and no longer.
    if (league->historical_league)
        top = place_text("WIZARD",
                         (std::string("KVRN can create fictional player & coach pictures with its own face "
                                      "pictures. Since this is a historical league, it is disabled by "
                                      "default. The game will search the custom photo folder (i.e. My "
                                      "Documents\\")
                          + "Korvenfield Dozeraduzodo" + "\\" + "KVRN Baseball 13"
                          + "\\photos) and use matching photos. Please search the internet for historical "
                            "KVRN photo sets.")
                             .c_str(),
                         top);
    else
        top = place_text("WIZARD",
                         "KVRN can create fictional player & coach pictures with its own face pictures. "
                         "Player data like age, weight and team is used in order to create the best "
                         "looking fictional photos possible! Please select if you want pictures for all "
                         "players, only major league players or no players at all.",
                         top);
    // When pictures cannot be changed the list is still built and shows the current setting, but
    // is disabled. The values run 2, 1, 0 while the positions run 0, 1, 2, so the stored number
    // must be read as the item's value.
    add_row_list("Player Pictures", &top, WIZARD_PLAYER_PICTURES,
                 {{"All Players", 2}, {"Major League Players Only", 1}, {"No Fictional Pictures", 0}},
                 world.player_pictures_for)
        ->set_enabled(changeable);
    add_row_list("Coach Pictures", &top, WIZARD_COACH_PICTURES,
                 {{"All Coaches/Scouts/Managers", 1}, {"No Fictional Pictures", 0}}, world.coach_pictures_for)
        ->set_enabled(changeable);
    top = place_text("WIZARD",
                     "Please specify when you want the game to initially create a picture for a player. "
                     "'Upon Player Creation' creates a picture immediately when the player is created or "
                     "after an inaugural draft is finished. 'On Demand' creates the picture when it is "
                     "first being displayed in the game, i.e. when opening a player profile.",
                     top + WIZARD_SEASON_PAGES_ROW_GAP);
    add_row_list("Create Player Pictures", &top, WIZARD_CREATE_PICTURES,
                 {{"Upon Player Creation", 1}, {"On Demand", 0}}, world.create_player_pictures)
        ->set_enabled(changeable);
    top = place_text("WIZARD",
                     "Now please select when pictures should be updated in order to reflect changes like "
                     "signing with a new team, aging or losing/gaining weight.",
                     top + WIZARD_SEASON_PAGES_ROW_GAP);
    // There are entries for 2 and 1 only, so this list offers no way to turn updates off.
    add_row_list("Update Player Pictures", &top, WIZARD_UPDATE_PICTURES,
                 {{"Each Jan. 1st", 2}, {"Always if needed", 1}}, world.update_player_pictures)
        ->set_enabled(changeable);
    top = place_text("WIZARD",
                     "KVRN supports changing the color of fictional pictures. You can select normal "
                     "mode, black & white or sepia.",
                     top + WIZARD_SEASON_PAGES_ROW_GAP);
    add_row_list("Picture Color Mode", &top, WIZARD_PICTURE_COLOUR,
                 {{"Normal", 0}, {"Black & white", 1}, {"Sepia", 2}}, world.facegen_color_mode)
        ->set_enabled(changeable);
    return true;
}

// Stores the chosen value in the matching world setting. No row on this page depends on another
// row's choice, so nothing here requests a rebuild.
int WIZARD_DIALOG::handle_pictures_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    // All five settings come from lists, so one check before the switch covers every case, along
    // with the database and world it writes to.
    if (!list || !database || !database->world)
        return PMC_NOTHING;
    WORLD &world = *database->world;
    const auto chosen = static_cast<int32_t>(list->get_selected_value());
    // An identifier not listed here leaves the world unchanged.
    switch (value) {
    case WIZARD_PLAYER_PICTURES: world.player_pictures_for = chosen; break;
    case WIZARD_CREATE_PICTURES: world.create_player_pictures = chosen; break;
    case WIZARD_UPDATE_PICTURES: world.update_player_pictures = chosen; break;
    case WIZARD_COACH_PICTURES: world.coach_pictures_for = chosen; break;
    case WIZARD_PICTURE_COLOUR: world.facegen_color_mode = chosen; break;
    default: break;
    }
    return PMC_NOTHING;
}

// ---- The schedule page (fictional step 5)

void WIZARD_DIALOG::add_row_heading(const char *text, int *top)
{
    // Starts at the label edge of the current column, so a heading follows row_left like the rows
    // below it. The two -1 arguments stand where place_row_label passes the right and bottom
    // edges.
    auto *heading = new WM_SCRIPT(dialog_style("WIZARD_HEADING"), content_script->x + ROW_INSET + row_left,
                                  content_script->y + *top, -1, -1, text);
    heading->move_to(content_script->x + ROW_INSET + row_left, content_script->y + *top);
    content_script->add_child(heading, false);
    *top += control_row_height() + WIZARD_SEASON_PAGES_ROW_GAP;
}

// Adds a check box row, with or without a label to its left. Like the other add_row helpers it
// moves *top past the row, here by the taller of the box and the normal row height.
void WIZARD_DIALOG::add_row_check(const char *caption, const char *box_caption, int *top, intptr_t value,
                                  bool checked)
{
    // Without a caption the box takes the place of the label rather than leaving the label column
    // blank. With the schedule page's left column that is x + 8 instead of x + 258.
    const int left = caption ? place_row_label(caption, *top) : content_script->x + ROW_INSET + row_left;
    auto *box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, left,
                                 content_script->y + *top, dialog_style("DIALOG_CHECK_BOX"), box_caption, value);
    box->set_checked(checked);
    content_script->add_child(box, false);
    remember(value, box);
    *top += std::max<int>(box->height, control_row_height()) + WIZARD_SEASON_PAGES_ROW_GAP;
}

// Adds a labelled text field holding `text` at first. Callers pass pointers into temporary
// strings, which last only until this call returns.
void WIZARD_DIALOG::add_row_edit(const char *caption, int *top, intptr_t value, const char *text,
                                 int maximum_length)
{
    const int left = place_row_label(caption, *top);
    auto *field = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), handle_callback, dialog_style("DIALOG_TEXT_EDIT"),
                                   left, content_script->y + *top, row_control_width, maximum_length, text,
                                   value);
    // The schedule handler stores text only when the field reports it, so leaving this off would
    // risk edits that never reach the league.
    field->notify_on_change = true;
    content_script->add_child(field, false);
    remember(value, field);
    *top += control_row_height() + WIZARD_SEASON_PAGES_ROW_GAP;
}

// Adds a labelled date row limited to first_year through last_year. The selector is returned so
// that the caller can keep it in one of the dialog's date_selector members.
DATE_SELECTOR *WIZARD_DIALOG::add_row_date(const char *caption, int *top, intptr_t value,
                                           const CALENDAR_DATE &date, int first_year, int last_year)
{
    const int left = place_row_label(caption, *top);
    auto *selector = new DATE_SELECTOR(handle_callback, reinterpret_cast<intptr_t>(this), row_control_width,
                                       control_row_height(), date, first_year, last_year, "DIALOG", value);
    selector->move_to(left, content_script->y + *top);
    content_script->add_child(selector, false);
    remember(value, selector);
    *top += control_row_height() + WIZARD_SEASON_PAGES_ROW_GAP;
    return selector;
}

bool WIZARD_DIALOG::build_schedule_page()
{
    LEAGUE *league = current_league();
    // At least one sub-league is required because the playoff column asks sub-league 0 for its
    // divisions.
    if (!league || !database->world || league->sub_league_count() == 0)
        return false;
    const int32_t start_year = database->world->start_year;
    int top = place_text("WIZARD",
                         "Please select your schedule and playoff options here. The game will try to load a "
                         "pre-defined schedule if the settings match, otherwise the KVRN schedule generator "
                         "will be used. Please note that only an even number of games is supported.",
                         4);
    // Remembers where the rows begin under the introduction, so that the right column can start
    // level with the left one.
    const int columns_top = top;
    // The row helpers read these three members, so they must be set before the first row. The left
    // column's controls end at 8 + 250 + 220 = 478 pixels from content_script's left edge.
    row_label_width = 250;
    row_control_width = 220;
    row_left = 0;
    add_row_heading("Schedule Options", &top);
    // First and last year are the same, so the season can start only in the world's start year.
    date_selector_2 = add_row_date("Season Start Date", &top, WIZARD_SEASON_START, league->preferred_start_date,
                                   start_year, start_year);
    add_row_edit("Number of Games per Team", &top, WIZARD_GAMES_PER_TEAM,
                 std::to_string(league->rules_schedule_games_per_team).c_str(), 50);
    add_row_check("Schedule Balance", "Use Balanced Schedule Format", &top, WIZARD_BALANCED_SCHEDULE,
                  league->rules_schedule_balanced != 0);
    add_row_list("Select Typical Series Length", &top, WIZARD_SERIES_LENGTH,
                 {{"1 Game", 1}, {"2 Games", 2}, {"3 Games", 3}, {"4 Games", 4}, {"5 Games", 5}},
                 league->rules_schedule_typical_series);
    add_row_check("Interleague Play", "Enabled", &top, WIZARD_INTERLEAGUE, league->rules_schedule_inter_league != 0);
    top += WIZARD_SEASON_PAGES_ROW_GAP;
    add_row_heading("All-Star-Game Options", &top);
    add_row_check(nullptr, "Hold All-Star Game", &top, WIZARD_ALLSTAR_GAME, league->allstar_game != 0);
    // Two nested choices: the automatic option appears only if the game is held, and the date only
    // if it is not scheduled automatically. The handler sets `rebuild` for both flags so that the
    // rows match.
    if (league->allstar_game) {
        add_row_check(nullptr, "Automatically Schedule All-Star Game", &top, WIZARD_AUTO_ALLSTAR,
                      league->auto_schedule_allstar != 0);
        if (!league->auto_schedule_allstar)
            date_selector_3 = add_row_date("All-Star Game Date", &top, WIZARD_ALLSTAR_DATE, league->allstar_date,
                                           start_year, start_year + 1);
    }

    // The playoffs in the right half.
    top = columns_top;
    // Shifts everything added from here on into the right half. With a content width of 1000,
    // labels start at x + 508 and controls at x + 758.
    row_left = content_script->width / 2;
    add_row_heading("Playoff Options", &top);
    add_row_check(nullptr, "Disable Playoffs", &top, WIZARD_DISABLE_PLAYOFFS, league->disable_playoffs != 0);
    // With playoffs off, the page is complete at this point, so this counts as success.
    if (league->disable_playoffs)
        return true;
    // Has to run before the rows below are built, since they show the league's wildcard count,
    // round count, round names and series lengths. It runs again on each rebuild of the page.
    league->setup_playoff_rounds();
    const int32_t divisions = league->get_sub_league(0)->division_count();
    // Split season is offered for up to two divisions, or when half the count, rounded down, is
    // even. So 4, 5 and 8 divisions get the box (halves 2, 2 and 4), while 3 and 6 do not (halves
    // 1 and 3). Only the first sub-league is consulted.
    if (divisions <= 2 || (divisions / 2) % 2 == 0)
        add_row_check("Split Season Format", "Enabled", &top, WIZARD_SPLIT_SEASON, league->split_season != 0);
    // A split season has no mode or wildcard rows; the number of rounds and their details still
    // follow.
    if (!league->split_season) {
        std::vector<std::pair<std::string, intptr_t>> modes;
        // Division winners alone fill a bracket only when they are a power of two.
        if (divisions < 3 || (divisions & (divisions - 1)) == 0)
            modes.emplace_back("No Wildcards, Division Winners qualify", 0);
        // Offered for any number of divisions. For 6 the bit test above gives 6 & 5 = 4, not zero,
        // so this is the only entry; for 4 it gives 4 & 3 = 0, so both appear.
        modes.emplace_back("Division Winners + Wildcard(s) qualify", 1);
        add_row_list("Play-Off Mode", &top, WIZARD_PLAYOFF_MODE, modes, league->play_off_mode);
        const int left = place_row_label("Number of Wildcards per Sub-League", top);
        // Plain text, not a field: the count can be seen but not edited, and
        // handle_schedule_control has no case for it. The number of rounds below is shown the same
        // way.
        auto *count = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), left, content_script->y + top, -1, -1,
                                    std::to_string(league->num_wild_cards).c_str());
        count->move_to(left, content_script->y + top);
        content_script->add_child(count, false);
        top += control_row_height() + WIZARD_SEASON_PAGES_ROW_GAP;
    }
    const int left = place_row_label("Number of Playoff Rounds", top);
    auto *rounds = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), left, content_script->y + top, -1, -1,
                                 std::to_string(league->max_round).c_str());
    rounds->move_to(left, content_script->y + top);
    content_script->add_child(rounds, false);
    top += control_row_height() + WIZARD_SEASON_PAGES_ROW_GAP;
    // The count shown above is the league's full max_round, but rows stop at
    // LEAGUE_PLAYOFF_ROUNDS. That is also the last round whose identifiers the handler accepts.
    const int shown_rounds = std::min<int>(league->max_round, LEAGUE_PLAYOFF_ROUNDS);
    // Rounds count from 1 in captions and identifiers, but from 0 in the league's arrays. Round 2
    // uses WIZARD_ROUND_NAME + 2 and round_names[1], and the handler reverses this.
    for (int r = 1; r <= shown_rounds; ++r) {
        const std::string number = std::to_string(r);
        add_row_edit(("Name of Round " + number).c_str(), &top, WIZARD_ROUND_NAME + r,
                     league->round_names[r - 1].c_str(), 50);
        add_row_list(("Best Of in Round " + number).c_str(), &top, WIZARD_ROUND_BEST_OF + r,
                     {{"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7},
                      {"Best Of Nine", 9}},
                     league->best_of[r - 1]);
    }
    return true;
}

// Counterpart of build_schedule_page: stores the changed control in the current league and sets
// `rebuild` where the change affects other rows. The round controls use ranges of identifiers and
// are handled first, the rest in the switch.
int WIZARD_DIALOG::handle_schedule_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    LEAGUE *league = current_league();
    if (!league)
        return PMC_NOTHING;
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source);
    // The && binds tighter than the ?:, so this is 1 only for a check box that is on, and 0 for
    // any other source.
    const uint8_t checked = box && box->is_checked() ? 1 : 0;
    // The base identifier itself belongs to no round, hence > at the low end and <= at the high
    // end. For round 2 the index is 2 - 1 = 1, and the bounds keep it from 0 to
    // LEAGUE_PLAYOFF_ROUNDS - 1.
    if (value > WIZARD_ROUND_NAME && value <= WIZARD_ROUND_NAME + LEAGUE_PLAYOFF_ROUNDS) {
        if (field)
            league->round_names[value - WIZARD_ROUND_NAME - 1].set(field->get_text());
        return PMC_NOTHING;
    }
    if (value > WIZARD_ROUND_BEST_OF && value <= WIZARD_ROUND_BEST_OF + LEAGUE_PLAYOFF_ROUNDS) {
        if (list)
            league->best_of[value - WIZARD_ROUND_BEST_OF - 1] = static_cast<uint16_t>(list->get_selected_value());
        rebuild = 1;
        return PMC_NOTHING;
    }
    switch (value) {
    case WIZARD_SEASON_START:
        if (const auto *selector = dynamic_cast<const DATE_SELECTOR *>(source)) {
            // The new date is stored first because the call after it takes no date and can find it
            // only in the league.
            league->preferred_start_date = selector->get_date();
            league->create_spring_training_event();
        }
        break;
    case WIZARD_GAMES_PER_TEAM:
        if (field)
            league->rules_schedule_games_per_team = static_cast<uint16_t>(leading_integer(field->get_text()));
        break;
    case WIZARD_BALANCED_SCHEDULE: league->rules_schedule_balanced = checked; break;
    case WIZARD_SERIES_LENGTH:
        if (list)
            league->rules_schedule_typical_series = static_cast<uint16_t>(list->get_selected_value());
        break;
    case WIZARD_INTERLEAGUE: league->rules_schedule_inter_league = checked; break;
    case WIZARD_ALLSTAR_GAME:
        // This flag decides whether the automatic option and the date row exist, so the page must
        // be laid out again.
        league->allstar_game = checked;
        rebuild = 1;
        break;
    case WIZARD_AUTO_ALLSTAR:
        league->auto_schedule_allstar = checked;
        rebuild = 1;
        break;
    case WIZARD_ALLSTAR_DATE:
        if (const auto *selector = dynamic_cast<const DATE_SELECTOR *>(source))
            league->allstar_date = selector->get_date();
        break;
    case WIZARD_DISABLE_PLAYOFFS:
        league->disable_playoffs = checked;
        rebuild = 1;
        break;
    case WIZARD_SPLIT_SEASON:
        league->split_season = checked;
        // Called after the flag is stored, since it takes no arguments and works from the league's
        // own state. The rebuild then shows the resulting rounds and adds or drops the mode and
        // wildcard rows.
        league->setup_playoff_rounds();
        rebuild = 1;
        break;
    case WIZARD_PLAYOFF_MODE:
        if (list)
            league->play_off_mode = static_cast<uint16_t>(list->get_selected_value());
        // The mode has to be in the league before the rounds are set up again. The wildcard and
        // round counts are fixed text on the page, so only a rebuild can bring them up to date.
        league->setup_playoff_rounds();
        rebuild = 1;
        break;
    default: break;
    }
    return PMC_NOTHING;
}
