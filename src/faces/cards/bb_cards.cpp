// bb_cards.cpp - baseball cards chosen, named, composed and counted.
#include "faces/cards/bb_cards.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "faces/cards/picture_builder.h"
#include "faces/face_system.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/make_photo.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Chooses a template, names the card and hands both to a PICTURE_BUILDER, which draws and writes
// the file; a later scan reads the finished files back by name and counts them per person. The
// entry points for one person and for the hall of fame both end in create_bb_card. The scan relies
// on the naming: card files start with first name, last name and year, parted by underscores, and
// the reader splits at the first two. The shared state is app_state.database, and the card makers
// and the scan return quietly without it.
constexpr size_t CARD_FILE_NAME_LIMIT = 255;

// Strips spaces only, not tabs or line breaks; null and blank text both come back empty.
std::string trimmed(const char *text)
{
    std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(' ');
    // substr from npos would throw, so a text of nothing but spaces has to leave here.
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

// A template name may not reach out of the set's folder.
bool is_plain_name(const std::string &name)
{
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos
        && name.find("..") == std::string::npos;
}

// The name part of a stored name as card file names write it.
std::string file_name_form(const char *name)
{
    // Spaces and periods are dropped before the name is made valid, so "St. John" is compared as
    // "stjohn".
    std::string form;
    for (const char *c = name ? name : ""; *c; ++c)
        if (*c != ' ' && *c != '.')
            form += *c;
    std::vector<char> text(form.begin(), form.end());
    // make_valid_file_name edits a raw character buffer in place, so the name is given its own
    // writable copy with a terminator.
    text.push_back('\0');
    make_valid_file_name(text.data(), false);
    return picture_lower_case(text.data());
}

// The template folder of the set and its images folder; false, with the
// error box, for a missing one.
bool open_template_folders(FOLDER *templates, FOLDER *images)
{
    // The setting is trimmed before the empty test, so one holding only spaces also falls back to
    // the built-in set name.
    std::string set = trimmed(app_state.config.get_text("bb_cards_template_set").c_str());
    if (set.empty())
        set = "kvrn13";
    if (!templates->set_path("$MYCUSTDATA")) {
        error_msgbox("create_bb_card - could not open folder bb_cards");
        return false;
    }
    for (const char *sub : {"bb_cards", "templates"})
        if (!templates->enter_subfolder(sub)) {
            error_msgbox((std::string("create_bb_card - could not open folder ") + sub).c_str());
            return false;
        }
    // The set name comes from the settings, so it must be a single folder name; "../other" ends in
    // the same error box as a missing folder.
    if (!is_plain_name(set) || !templates->enter_subfolder(set.c_str())) {
        error_msgbox(("create_bb_card - could not open folder " + set).c_str());
        return false;
    }
    // templates must already stand in the set's folder here, since images starts from the same
    // place and goes one level down.
    images->assign(*templates);
    if (!images->enter_subfolder("images")) {
        error_msgbox("create_bb_card - could not open folder images");
        return false;
    }
    return true;
}

// A player wins over a coach and a coach over a manager; null when none is given, which
// create_bb_card treats as nothing to do.
PERSON *first_person(PLAYER *player, COACH *coach, HUMAN_MANAGER *manager)
{
    if (player)
        return player;
    if (coach)
        return coach;
    return manager;
}

} // namespace

// For "hof" in 2012 the names tried are hof_2012.xml, hof_201.xml and hof.xml, then the same three
// for name 2 and for "default". The decade is the year divided by ten without its remainder, hence
// 201.
std::string choose_card_template(const FOLDER &template_folder, int32_t year, const char *name_1,
                                 const char *name_2, bool exact_names)
{
    // Set before the check, so the last name tried is still known when no file exists and the
    // builder can report it.
    std::string tried;
    auto exists = [&](const std::string &name) {
        tried = name;
        return is_plain_name(name) && template_folder.file_exists(name.c_str());
    };
    // Exact names are neither trimmed nor given a year. When neither file exists the search goes
    // on with the dated names below.
    if (exact_names)
        for (const char *name : {name_1, name_2})
            if (name && *name && exists(std::string(name) + ".xml"))
                return tried;
    const std::string year_text = std::to_string(year);
    const std::string decade_text = std::to_string(year / 10);
    for (const std::string &base : {trimmed(name_1), trimmed(name_2), std::string("default")}) {
        // A missing name trims to nothing; without this skip it would look for files such as
        // "_2012.xml".
        if (base.empty())
            continue;
        for (const std::string &name : {base + "_" + year_text + ".xml", base + "_" + decade_text + ".xml",
                                        base + ".xml"})
            if (exists(name))
                return tried;
    }
    return tried.empty() ? std::string("default.xml") : tried;
}

// The stem "Joe Smith" with 2012 and "All Star" becomes "joe_smith_2012_all_star.png". Spaces are
// replaced after the parts are joined, so stem and card text are both covered. read_card_file_name
// must be able to take the result apart again, so the order of the parts may not change.
std::string card_file_name(const std::string &stem, int32_t year, const char *card_text)
{
    std::string name = stem + "_" + std::to_string(static_cast<int16_t>(year));
    if (card_text && *card_text)
        name += std::string("_") + card_text;
    name += ".png";
    std::replace(name.begin(), name.end(), ' ', '_');
    name = picture_lower_case(name);
    // No separator is left, so the name stays inside the card folder.
    make_valid_file_name(name.data(), true);
    return name;
}

// year goes into the file name only, while the template is picked by the world's current year: a
// 2012 card made in 2015 is named with 2012 but looks for a 2015 template first.
void create_bb_card(int32_t year, PLAYER *player, COACH *coach, HUMAN_MANAGER *manager, const char *card_text,
                    const char *template_name_1, const char *template_name_2, bool exact_names,
                    const FOLDER *picture_folder, const char *picture_file_name)
{
    DATABASE *database = app_state.database;
    PERSON *person = first_person(player, coach, manager);
    if (!database || !database->bb_cards_enabled || !person || !database->world || !database->bb_cards_folder)
        return;
    auto builder = std::make_unique<PICTURE_BUILDER>();
    if (!open_template_folders(&builder->template_folder, &builder->images_folder))
        return;
    const WORLD &world = *database->world;
    builder->template_file_name = choose_card_template(builder->template_folder, world.current_date.year,
                                                       template_name_1, template_name_2, exact_names);
    builder->output_folder.assign(*database->bb_cards_folder);
    builder->age = years_between(person->date_of_birth, world.current_date);
    builder->team_id = person->team_id;
    VOND_STRING stem;
    person->get_name_for_file_name(&stem);
    if (player)
        builder->player = player;
    else if (coach)
        builder->coach = coach;
    else
        builder->manager = manager;
    // The progress dialog is closed below only if this call opened it, so a caller that already
    // shows one keeps it.
    const bool opened = !is_progress_bar_dialog_open();
    if (opened) {
        const char *full_name = person->get_full_name(false).c_str();
        if (*full_name)
            open_progress_bar_dialog("Creating baseball card...", full_name);
        else
            open_progress_bar_dialog("Please wait...", "Creating baseball card...");
    }
    // Team 0 falls back to the last team, and 0 there becomes -1: team 0 with last team 12 gives
    // 12. The builder looks up a team only for ids above 0, so -1 draws a card without one.
    if (builder->team_id == 0)
        builder->team_id = person->last_team_id;
    if (builder->team_id == 0)
        builder->team_id = -1;
    builder->output_file_name = card_file_name(stem.c_str(), year, card_text);
    builder->card_text = card_text ? card_text : "";
    builder->colour_mode = world.facegen_color_mode;
    // The own progress dialog goes before the error box comes up; error_text holds the last
    // problem the builder logged.
    if (!builder->build_picture(picture_folder, picture_file_name)) {
        if (opened)
            close_progress_bar_dialog();
        error_msgbox("Could not build baseball card picture file", builder->error_text.c_str());
        return;
    }
    if (opened)
        close_progress_bar_dialog();
}

// A kind outside 0 to 2, or an id without a record, leaves all three pointers null and makes no
// card. No picture is passed on, so the builder finds the person's own.
void create_person_bb_card(int32_t person_id, int32_t year, int kind, const char *card_text,
                           const char *template_name, bool exact_names)
{
    DATABASE *database = app_state.database;
    if (!database || !database->bb_cards_enabled)
        return;
    PLAYER *player = kind == 0 ? database->get_player(person_id) : nullptr;
    COACH *coach = kind == 1 ? database->get_coach(person_id) : nullptr;
    HUMAN_MANAGER *manager = kind == 2 ? database->get_human_manager(person_id) : nullptr;
    if (!player && !coach && !manager)
        return;
    create_bb_card(year, player, coach, manager, card_text, template_name, nullptr, exact_names, nullptr, nullptr);
}

// First puts a picture of the player into the hall-of-fame folder, then passes that folder and the
// stem on, so the card shows this picture.
void create_hall_of_fame_card(PLAYER *player, int32_t year)
{
    DATABASE *database = app_state.database;
    if (!player || !database || !database->hof_images_folder || !can_use_face_pictures() || !database->world)
        return;
    VOND_STRING stem_text;
    player->get_name_for_file_name(&stem_text);
    std::string stem = stem_text.c_str();
    // The picture state is brought up to date first because the choice below depends on it.
    if (player->picture_state == 0)
        refresh_person_picture(player);
    const WORLD &world = *database->world;
    // With the setting at 1 only leagues of level 1 qualify, with 2 every league does; in both
    // cases the picture state must be 3.
    const bool wanted = player->picture_state == 3
                     && (world.player_pictures_for == 2
                         || (world.player_pictures_for == 1 && database->get_league_level(player->league_id) == 1));
    if (((player->face && player->person_picture_is_outdated()) || wanted) && face_system) {
        PHOTO_REQUEST request;
        request.person = player;
        request.colour_mode = world.facegen_color_mode;
        request.age = player->age;
        request.team_id = player->team_id > 0 ? player->team_id : -1;
        request.folder = database->hof_images_folder.get();
        // This points into stem, so stem may only be replaced after make_photo has returned.
        request.file_name = stem.c_str();
        request.temporary = true;
        // An empty result leaves the stem as it was; if no file of that name exists, the builder
        // goes on to the player's own picture.
        const std::string made = make_photo(face_system.get(), request);
        if (!made.empty())
            stem = made;
    } else {
        IMAGE picture;
        const std::string standard = get_default_picture_file_name(player, false);
        if (load_person_picture_file(player, &picture, standard.c_str(), false, true) && database->person_pictures_folder)
            picture.save_png_file(*database->hof_images_folder, (stem + ".png").c_str());
    }
    create_bb_card(year, player, nullptr, nullptr, "Inducted to Hall of Fame", "hof", nullptr, false,
                   database->hof_images_folder.get(), stem.c_str());
}

namespace {

struct CARD_FILE {
    std::string first, last;
    int32_t year = 0;
};

// "joe_smith_2012_all-star.png" gives joe, smith and 2012, as atoi stops at the next underscore.
// "joe_smith_jr_2012.png" is refused, because "jr" reads as year 0. An empty first name is
// accepted, an empty last name is not.
bool read_card_file_name(const std::string &name, CARD_FILE *card)
{
    const std::string cut = name.substr(0, CARD_FILE_NAME_LIMIT);
    const size_t first = cut.find('_');
    if (first == std::string::npos)
        return false;
    const size_t second = cut.find('_', first + 1);
    if (second == std::string::npos)
        return false;
    card->first = cut.substr(0, first);
    card->last = cut.substr(first + 1, second - first - 1);
    card->year = std::atoi(cut.c_str() + second + 1);
    return card->year > 0 && !card->last.empty();
}

// Goes through the table in order and takes the first undeleted person whose two names match, so
// the earlier of two namesakes gets the card.
template <typename TABLE>
PERSON *find_card_owner(TABLE &table, const CARD_FILE &card)
{
    for (int32_t i = 0; i < table.count(); ++i) {
        PERSON *person = table.get(i);
        if (person && !person->deleted && file_name_form(person->get_last_name()) == picture_lower_case(card.last)
            && file_name_form(person->get_first_name()) == picture_lower_case(card.first))
            return person;
    }
    return nullptr;
}

} // namespace

// The limit itself is excluded: 2012 counts cards up to 2011.
void scan_bb_card_files(int32_t year_limit)
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        if (PLAYER *player = database->players_by_id.get(i))
            player->bb_card_count = 0;
    for (int32_t i = 0; i < database->coaches.count(); ++i)
        if (COACH *coach = database->coaches.get(i))
            coach->bb_card_count = 0;
    for (int32_t i = 0; i < database->human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = database->human_managers.get(i))
            manager->bb_card_count = 0;
    // When the user's folder cannot be opened only the first pass is skipped; the league's folder
    // is still read.
    FOLDER user_cards;
    const bool has_user_cards = user_cards.set_path("$MYCUSTDATA") && user_cards.enter_subfolder("bb_cards", true);
    for (int pass = 1; pass <= 2; ++pass) {
        const FOLDER *folder = pass == 1 ? (has_user_cards ? &user_cards : nullptr) : database->bb_cards_folder.get();
        std::vector<FOLDER_ITEM> files;
        if (!folder || !list_folder_entries(*folder, &files, false, ".png"))
            continue;
        for (const FOLDER_ITEM &file : files) {
            CARD_FILE card;
            if (!read_card_file_name(file.name, &card) || (year_limit >= 0 && card.year >= year_limit))
                continue;
            // Players are asked before coaches and coaches before managers. A file that fits
            // nobody is neither counted nor copied.
            PERSON *person = find_card_owner(database->players_by_id, card);
            if (!person)
                person = find_card_owner(database->coaches, card);
            if (!person)
                person = find_card_owner(database->human_managers, card);
            if (!person)
                continue;
            ++person->bb_card_count;
            if (pass == 1 && database->bb_cards_folder)
                folder->copy_file(file.name.c_str(), *database->bb_cards_folder);
        }
    }
}
