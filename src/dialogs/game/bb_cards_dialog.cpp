// bb_cards_dialog.cpp - browsing a person's baseball cards, importing a
// picture as a card and asking for a new one.
#include "dialogs/game/bb_cards_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <system_error>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "faces/cards/bb_cards.h"
#include "model/links/faces.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"
#include "utilities/text_routines.h"

namespace {

// Browses the card pictures that belong to one person or to the people of a team, and creates,
// imports, deletes or opens them. load_files_list() turns folder entries into the cards list with
// the help of read_bb_card_name(), current is the index into that list, and refresh() shows the
// card it points at. Handlers that change the list or the index only raise a request flag, which
// monitor() serves on a later pass. The buttons of the chooser, the question box and the creation
// dialog also arrive at the browser's handle_callback, which reads the title and template back
// from the creation dialog on OK.
constexpr int WIDTH = 760, HEIGHT = 620, AREA_OFFSET = 100;
// The third line must end above the picture, which starts at AREA_OFFSET plus the style's spacing:
// with a spacing of 8 that is 108, leaving 26 pixels from 82.
constexpr int LINE_TOPS[3] = {16, 49, 82};
constexpr int32_t QUESTION_HELP = 30000099;
constexpr int CREATE_WIDTH = 480, CREATE_HEIGHT = 260, LABEL_GAP = 12, DEFAULT_CONTROL_HEIGHT = 24;
constexpr const char *CREATE_MESSAGE =
    "Click on OK to create a new baseball card. Optionally you can enter a name for the card. If you "
    "want to use a certain template, you can select one in the list.";
constexpr const char *NOT_AVAILABLE_TITLE = "Function not available";
constexpr const char *NOT_AVAILABLE_TEXT = "This function is not available in this version.";
// The pictures the chooser offers, and so the ones a card may be.
constexpr const char *CARD_PICTURE_EXTENSIONS[] = {"png", "jpg", "jpeg", "pcx"};

// Kept at file level because the two lookup functions at the end take no browser or dialog. There
// is one slot, so one creation dialog can be found at a time.
DIALOG_BASE *create_dialog_reference = nullptr;

// The closing underscore ends the name: the stem "abc" gives "abc_", which does not match the
// files of a person whose stem is "abcd".
std::string prefix_of(const PERSON &person)
{
    VOND_STRING name;
    person.get_name_for_file_name(&name);
    return std::string(name.c_str()) + "_";
}

// Takes the kind first, while get_person_by_id() takes the id first. Both are integers, so swapped
// arguments would still compile.
PERSON *person_of(int kind, int32_t id)
{
    return DATABASE::get_person_by_id(id, kind);
}

int control_height()
{
    return style_constant_or("DIALOG_DEFAULT_CONTROL_HEIGHT", DEFAULT_CONTROL_HEIGHT);
}

int text_width(const WM_STYLE_SET *set, const char *text)
{
    int width = 0, height = 0;
    measure_text(set, text, &width, &height);
    return width;
}

// A name read from outside: one plain file name of a picture kind.
bool is_card_picture_name(const char *name)
{
    // The null and empty tests come first, as the string calls after them need a real string. Both
    // kinds of slash are refused, so the name cannot lead into another folder.
    if (!name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0
        || std::strlen(name) > size_t(SELECT_FILE_NAME_LENGTH) || std::strpbrk(name, "/\\"))
        return false;
    const char *extension = get_file_extension(name);
    // Upper and lower case count as equal, so "PNG" passes like "png".
    return std::any_of(std::begin(CARD_PICTURE_EXTENSIONS), std::end(CARD_PICTURE_EXTENSIONS),
                       [extension](const char *known) { return strcasecmp(extension, known) == 0; });
}

// The same folder on the disk, however its path is written.
bool is_same_folder(const FOLDER &a, const FOLDER &b)
{
    // The written paths are compared first; the disk is asked only when they differ, which finds
    // one folder reached by two paths, for example through a link.
    if (a.same_path(b))
        return true;
    std::error_code error;
    // With the error argument a folder that cannot be examined gives false instead of an
    // exception.
    return std::filesystem::equivalent(a.native_path(), b.native_path(), error);
}

} // namespace

// Splits a file name into prefix, year and optional title. With the prefix "abc_", the name
// "abc_2021_rookie_year.png" gives 2021 and "rookie year", before capitalise_words() is applied.
// The card is written only on a match, and its person fields are left as the caller set them.
bool read_bb_card_name(const std::string &file_name, const std::string &prefix, int32_t latest_year,
                       BB_CARD_ENTRY *card)
{
    if (file_name.compare(0, prefix.size(), prefix) != 0)
        return false;
    size_t at = prefix.size();
    long year = 0;
    // The limit is tested before each digit is added, so year stays below 1000000 and cannot
    // overflow. The cast is needed because isdigit() is undefined for negative char values.
    // Afterwards at stands behind the last digit read.
    while (at < file_name.size() && std::isdigit(static_cast<unsigned char>(file_name[at])) && year < 100000)
        year = year * 10 + (file_name[at++] - '0');
    // A name without digits after the prefix leaves year at 0 and is refused here. A negative
    // latest_year means no upper limit; with 2030, a card of 2031 is left out.
    if (year <= 0 || (latest_year >= 0 && year > latest_year))
        return false;
    card->file_name = file_name;
    // The field has 16 bits, so 40000 is stored as 32767 instead of wrapping to a negative year.
    card->year = int16_t(std::min(year, 32767L));
    card->title.clear();
    // The search starts behind the year, so underscores in the person's name are not taken for the
    // start of the title.
    const size_t underscore = file_name.find('_', at);
    if (underscore != std::string::npos) {
        std::string title = file_name.substr(underscore + 1);
        // Four characters are cut from the end, as in "rookie.png" to "rookie". The test keeps the
        // unsigned subtraction from wrapping on a shorter rest.
        if (title.size() > 4)
            title.resize(title.size() - 4);
        std::replace(title.begin(), title.end(), '_', ' ');
        VOND_STRING words(title.c_str());
        words.trim();
        words.capitalise_words();
        card->title = words.c_str();
    }
    return true;
}

BB_CARDS_DIALOG::BB_CARDS_DIALOG(intptr_t help_code, int kind, int32_t id, int32_t latest, intptr_t close_code)
    : DIALOG_BASE(-1, -1, WIDTH, HEIGHT, "Baseball Cards", {"Help", 0, help_code, DIALOG_BUTTON_HELP},
                  {"Close", 0, close_code, DIALOG_BUTTON_NEGATIVE}, forward_to_page_handle),
      subject_kind(kind), subject_id(id), latest_year(latest)
{
    set_usage_id(BB_CARDS_DIALOG_ID);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // These four controls are kept in members because refresh() switches them on and off, so they
    // must exist before setup() runs.
    previous_control = add_button({"Previous", self, BB_CARDS_PREVIOUS, DIALOG_BUTTON_RIGHT_OTHER}, handle_callback);
    next_control = add_button({"Next", self, BB_CARDS_NEXT, 8}, handle_callback);
    delete_control = add_button({"Delete", self, BB_CARDS_DELETE, DIALOG_BUTTON_OTHER}, handle_callback);
    open_control = add_button({"Open", self, BB_CARDS_OPEN, DIALOG_BUTTON_OTHER}, handle_callback);
    // A team browser gets neither button: import_card() files a picture under subject_kind and
    // subject_id, which name no person there.
    if (subject_kind != BB_CARDS_SUBJECT_TEAM) {
        add_button({"New", self, BB_CARDS_NEW, DIALOG_BUTTON_OTHER}, handle_callback);
        add_button({"Import", self, BB_CARDS_IMPORT, DIALOG_BUTTON_OTHER}, handle_callback);
    }
    DATABASE *database = app_state.database;
    if (!database || !database->bb_cards_folder) {
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - invalid call");
        return;
    }
    card_folder = *database->bb_cards_folder;
    if (!load_files_list())
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - unable to load files list");
    if (!setup())
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - unable to setup");
}

// The person's card count is what the list holds when the browser closes.
BB_CARDS_DIALOG::~BB_CARDS_DIALOG()
{
    // A team's list mixes the cards of several people, so its size is no one's card count.
    if (subject_kind != BB_CARDS_SUBJECT_TEAM && app_state.database)
        if (PERSON *person = person_of(subject_kind, subject_id))
            person->bb_card_count = int16_t(std::min<size_t>(cards.size(), 32767));
}

// Works in two steps: it collects one file name prefix for each person, then tries each prefix on
// each folder entry. A file that fits two people with the same prefix is listed once for each. As
// current goes back to 0, a caller that wants to stay on a card has to find it again.
bool BB_CARDS_DIALOG::load_files_list()
{
    cards.clear();
    current = 0;
    // The card type is borrowed here: file_name holds the person's prefix, beside the kind and id
    // of the owner.
    std::vector<BB_CARD_ENTRY> prefixes;
    auto add_prefix = [&prefixes](const PERSON *person, uint8_t kind, int32_t id) {
        // Null is let through by the single-person branch when the id is not found; the list then
        // stays empty.
        if (person)
            prefixes.push_back({prefix_of(*person), kind, id, 0, {}});
    };
    DATABASE *database = app_state.database;
    if (subject_kind == BB_CARDS_SUBJECT_TEAM && database) {
        // The index is a place in the table and not an id, so null entries have to be passed over
        // as well as deleted people. The kinds stored are 0 for players, 1 for coaches and 2 for
        // human managers.
        for (int32_t i = 0; i < database->players_by_id.count(); ++i)
            if (const PLAYER *p = database->players_by_id.get(i); p && !p->deleted && p->team_id == subject_id)
                add_prefix(p, 0, p->player_id);
        for (int32_t i = 0; i < database->coaches.count(); ++i)
            if (const COACH *c = database->coaches.get(i); c && !c->deleted && c->team_id == subject_id)
                add_prefix(c, 1, c->player_id);
        for (int32_t i = 0; i < database->human_managers.count(); ++i)
            if (const HUMAN_MANAGER *m = database->human_managers.get(i);
                m && !m->deleted && m->team_id == subject_id)
                add_prefix(m, 2, m->player_id);
    } else if (subject_kind >= 0 && subject_kind < BB_CARDS_SUBJECT_TEAM) {
        // The range test before this keeps the kind small enough for its 8-bit field.
        add_prefix(person_of(subject_kind, subject_id), uint8_t(subject_kind), subject_id);
    }
    // Being stable, the sort keeps people with equal prefixes in the order they were collected:
    // players, then coaches, then managers.
    std::stable_sort(prefixes.begin(), prefixes.end(),
                     [](const BB_CARD_ENTRY &a, const BB_CARD_ENTRY &b) { return a.file_name < b.file_name; });
    std::vector<FOLDER_ITEM> files;
    list_folder_entries(card_folder, &files, false);
    for (const BB_CARD_ENTRY &prefix : prefixes)
        for (const FOLDER_ITEM &file : files) {
            // Copying the prefix entry brings the owner's kind and id along; a match then
            // overwrites file name, year and title.
            BB_CARD_ENTRY card = prefix;
            if (read_bb_card_name(file.name, prefix.file_name, latest_year, &card))
                cards.push_back(card);
        }
    return true;
}

bool BB_CARDS_DIALOG::setup()
{
    WM_MANAGER *holder = content();
    const WM_STYLE_SET *background = dialog_style("DIALOG_BACKGROUND");
    // A missing style or a negative spacing falls back to 8.
    const int spacing = background && background->y_spacing >= 0 ? background->y_spacing : 8;
    area_top = spacing + AREA_OFFSET;
    area_width = std::max(1, holder->width - 2);
    // A content height of 500 with a spacing of 8 leaves 500 - 1 - 8 - 100 = 391. The lower bound
    // of 1 keeps the picture size positive in a very small dialog.
    area_height = std::max(1, holder->height - 1 - spacing - AREA_OFFSET);
    for (int i = 0; i < 3; ++i) {
        // Made with a text, so the line takes the text's height.
        lines[i] = new WM_SCRIPT(dialog_style("BB_CARD_SCRIPT"), 0, LINE_TOPS[i], holder->width - 2, -1, "Xg");
        holder->add_child(lines[i], true);
    }
    // Made without a picture; refresh() supplies the first one, so the widget has to exist before
    // that call.
    image = new WM_IMAGE(0, nullptr, 0, area_top, nullptr, area_width, area_height, 0, IMAGE_MODE_FIT_CENTRED);
    holder->add_child(image, true);
    return refresh();
}

// Brings the three lines, the picture and four buttons in step with cards and current. It uses the
// widgets directly, so setup() must have made them.
bool BB_CARDS_DIALOG::refresh()
{
    IMAGE shown;
    bool loaded = false;
    if (cards.empty()) {
        lines[0]->set_text("No baseball card found");
        lines[1]->set_text("Click on 'New' to create one");
        lines[2]->set_text("Click on 'Import' to load an image file");
        FOLDER pictures;
        // If this folder or its picture is missing, loaded stays false and the area remains empty;
        // that is not treated as a failure.
        if (pictures.set_path("$MYCUSTDATA/pictures", false))
            loaded = shown.load_file(pictures, "default_bb_card.png");
    } else {
        // Valid only because the list is not empty here: std::clamp needs an upper bound that is
        // not below the lower one.
        current = std::clamp(current, 0, int(cards.size()) - 1);
        const BB_CARD_ENTRY &card = cards[size_t(current)];
        const PERSON *person = person_of(card.person_kind, card.person_id);
        // The person may no longer be found; the name line is then blank, but the picture is still
        // shown.
        lines[0]->set_text(person ? person->get_full_name().c_str() : "");
        lines[1]->set_text(std::to_string(card.year).c_str());
        lines[2]->set_text(card.title.c_str());
        loaded = shown.load_file(card_folder, card.file_name.c_str());
    }
    // The widget keeps its own copy; a picture that cannot be read shows
    // nothing.
    // A picture larger than the card area is scaled down to it, a smaller
    // one keeps its size; both stand in the area's centre.
    int shown_width = area_width, shown_height = area_height;
    // Both sides must fit. A picture too large in just one of them gets the whole area, and the
    // widget's mode does the scaling.
    if (loaded && shown.width <= area_width && shown.height <= area_height) {
        shown_width = shown.width;
        shown_height = shown.height;
    }
    WM_SCREEN_OBJECT *holder = content();
    image->resize(std::max(1, shown_width), std::max(1, shown_height), false);
    // The position includes the holder's own place. In an area of 700 by 391, a picture of 300 by
    // 200 stands 200 to the right and 95 below area_top.
    image->move_to(holder->x + (area_width - shown_width) / 2, holder->y + area_top + (area_height - shown_height) / 2);
    image->set_image(loaded ? &shown : nullptr);
    const bool has_card = !cards.empty(), several = cards.size() >= 2;
    delete_control->set_enabled(has_card);
    open_control->set_enabled(has_card);
    // Browsing does not wrap around: with three cards, Next is off at index 2 and Previous at
    // index 0.
    next_control->set_enabled(several && current + 1 < int(cards.size()));
    previous_control->set_enabled(several && current > 0);
    return true;
}

void BB_CARDS_DIALOG::previous_card()
{
    // At the first card no request is raised, so a key press there does not rebuild the page.
    if (current > 0) {
        --current;
        refresh_requested = true;
    }
}

void BB_CARDS_DIALOG::next_card()
{
    // The size is cast to int first; with an empty list the test is 1 < 0 and nothing happens.
    if (current + 1 < int(cards.size())) {
        ++current;
        refresh_requested = true;
    }
}

void BB_CARDS_DIALOG::open_card()
{
    // The range test also covers an empty list, where current is 0 but there is no entry.
    if (current >= 0 && current < int(cards.size()))
        shell_open(&card_folder, cards[size_t(current)].file_name.c_str());
}

// Only a listed card of this folder goes: the list holds names read from
// the folder that begin with a person's card prefix.
void BB_CARDS_DIALOG::delete_card()
{
    if (current < 0 || current >= int(cards.size()))
        return;
    const std::string name = cards[size_t(current)].file_name;
    if (name.find('/') != std::string::npos || !card_folder.file_exists(name.c_str()))
        return;
    // The file goes first: if the disk refuses, the list and the person's count are still
    // unchanged and agree with the folder.
    if (!card_folder.delete_file(name.c_str()))
        return;
    // Must come before the erase, after which the same index holds the next card, perhaps of
    // another person.
    if (PERSON *person = person_of(cards[size_t(current)].person_kind, cards[size_t(current)].person_id))
        if (person->bb_card_count > 0)
            --person->bb_card_count;
    cards.erase(cards.begin() + current);
    // Deleting the last of three cards moves current from 2 to 1. For an empty list the inner
    // maximum keeps the upper bound at 0 instead of -1.
    current = std::clamp(current, 0, std::max(0, int(cards.size()) - 1));
    // An emptied list is read again from the folder, while a shorter one only needs to be shown
    // anew.
    if (cards.empty())
        reload_requested = true;
    else
        refresh_requested = true;
}

// Takes the stem from the same call as prefix_of(), so that the new file and the prefix searched
// for agree on the person's name.
std::string BB_CARDS_DIALOG::make_card_file_name(const PERSON &person, int32_t year, const char *title)
{
    VOND_STRING stem;
    person.get_name_for_file_name(&stem);
    return card_file_name(stem.c_str(), year, title);
}

// For a team the person is the owner of the card on show, otherwise the browser's subject. With no
// card to go by, it returns null and leaves kind and id untouched.
PERSON *BB_CARDS_DIALOG::card_person(int *kind, int32_t *id) const
{
    if (subject_kind == BB_CARDS_SUBJECT_TEAM) {
        if (current < 0 || current >= int(cards.size()))
            return nullptr;
        *kind = cards[size_t(current)].person_kind;
        *id = cards[size_t(current)].person_id;
    } else {
        *kind = subject_kind;
        *id = subject_id;
    }
    return person_of(*kind, *id);
}

void BB_CARDS_DIALOG::create_card(const char *title, const char *template_name)
{
    DATABASE *database = app_state.database;
    int kind = 0;
    int32_t id = 0;
    const PERSON *person = database ? card_person(&kind, &id) : nullptr;
    if (!person)
        return;
    const int32_t year = database->world ? database->world->current_date.year : 0;
    const std::string name = make_card_file_name(*person, year, title);
    if (card_folder.file_exists(name.c_str())) {
        const std::string question = "Do you want to replace the existing baseball card " + name + "?";
        // Any answer but Yes, including Cancel, ends here with the existing card untouched.
        if (msgbox("Question", question.c_str(), MSGBOX_HELP_YES_NO_CANCEL, nullptr,
                   "replace_existing_baseball_card")
            != MSGBOX_ANSWER_YES)
            return;
    }
    const bool template_given = template_name && *template_name;
    // False means that no card was made; the user gets a message and the list stays as it was.
    if (!faces_card_link.create_person_bb_card(id, year, kind, title ? title : "",
                                               template_given ? template_name : nullptr, template_given)) {
        show_box(NOT_AVAILABLE_TITLE, NOT_AVAILABLE_TEXT, false);
        return;
    }
    load_files_list();
    // Reloading put current back to 0, so the new card is looked up by its name, ignoring case, to
    // be the one shown.
    const auto made = std::find_if(cards.begin(), cards.end(), [&name](const BB_CARD_ENTRY &card) {
        return strcasecmp(card.file_name.c_str(), name.c_str()) == 0;
    });
    if (made != cards.end()) {
        current = int(made - cards.begin());
    } else {
        // The reload passes over a card whose year is 0 or above latest_year. Such a card is added
        // by hand at the end, without a title, so that it can still be shown.
        cards.push_back({name, uint8_t(kind), id, int16_t(std::clamp(year, 0, 32767)), {}});
        current = int(cards.size()) - 1;
    }
    refresh_requested = true;
}

// Nothing is added to the list until the name, the picture and the copy have all passed, so a
// failed import leaves the browser as it was.
bool BB_CARDS_DIALOG::import_card(const FOLDER &folder, const char *file_name)
{
    if (!file_name || !folder.file_exists(file_name))
        return false;
    const std::string name = folder.existing_name(file_name);
    IMAGE picture;
    // The name is tested before the file is opened. Loading it then shows that the content is a
    // readable picture, which the extension alone does not prove.
    if (!is_card_picture_name(name.c_str()) || !picture.load_file(folder, name.c_str())) {
        error_msgbox(("The file '" + name + "' is no picture that can be used as a baseball card.").c_str());
        return false;
    }
    // A picture chosen from the card folder itself needs no copy, and copying would aim the file
    // at itself.
    if (!is_same_folder(folder, card_folder) && !folder.copy_file(name.c_str(), card_folder)) {
        error_msgbox(("Sorry, could not copy the file '" + name + "' into the baseball card folder.").c_str());
        return false;
    }
    // The imported file keeps its own name, which need not begin with the person's prefix, so the
    // entry is added directly instead of reloading. A latest_year of -1 is stored as 0.
    cards.push_back({name, uint8_t(std::clamp(subject_kind, 0, 2)), subject_id,
                     int16_t(std::clamp(latest_year, int32_t(0), int32_t(32767))), {}});
    current = int(cards.size()) - 1;
    refresh_requested = true;
    return true;
}

SELECT_FILE_DIALOG *BB_CARDS_DIALOG::open_chooser() const
{
    // Gives null when no chooser is remembered, and also when the remembered dialog is of another
    // type.
    return dynamic_cast<SELECT_FILE_DIALOG *>(chooser);
}

void BB_CARDS_DIALOG::open_create_dialog()
{
    auto *dialog = new CREATE_BB_CARD_DIALOG(this);
    // Registered before it is shown, because the OK action finds the dialog only through this
    // reference.
    dialog->remember_in(&create_dialog_reference);
    add_dialog_to_screen(dialog, this, false);
    dialog->show(true);
}

void BB_CARDS_DIALOG::open_file_chooser()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    build_standard_folders_list();
    auto *select = new SELECT_FILE_DIALOG("Locate the baseball card image file and click on OK...", card_folder,
                                          nullptr, SELECT_FILE_PICTURES | SELECT_FILE_RECENT, nullptr,
                                          BB_CARDS_CHOOSER_PURPOSE, self, BB_CARDS_CHOOSER_HELP, "OK", self,
                                          BB_CARDS_CHOOSER_OK, self, BB_CARDS_CHOOSER_CANCEL, handle_callback);
    if (!select)
        fatal_exit_with_message("BB_CARDS_DIALOG::handle_callback - unable to create select file dialog");
    // Without this the OK action would find no chooser and would close it without importing
    // anything.
    select->remember_in(&chooser);
    add_dialog_to_screen(select, this, false);
    select->show(true);
}

// The answer is not returned from here: it arrives later in handle_callback, where Yes comes as
// BB_CARDS_DELETE_YES. Code that depends on the answer belongs there.
void BB_CARDS_DIALOG::show_box(const char *title, const char *text, bool question)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    MESSAGE_BOX *box = nullptr;
    if (question) {
        const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, QUESTION_HELP, DIALOG_BUTTON_HELP},
                                            {"Yes", self, BB_CARDS_DELETE_YES, DIALOG_BUTTON_POSITIVE},
                                            {"Cancel", self, BB_CARDS_DELETE_CANCEL, DIALOG_BUTTON_NEGATIVE}};
        box = new MESSAGE_BOX(title, text, nullptr, specs, 3, handle_callback);
    } else {
        const DIALOG_BUTTON_SPEC ok = {"OK", self, BB_CARDS_NOT_AVAILABLE_OK, DIALOG_BUTTON_POSITIVE};
        box = new MESSAGE_BOX(title, text, nullptr, &ok, 1, handle_callback);
    }
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

int BB_CARDS_DIALOG::monitor()
{
    if (reload_requested) {
        // Both flags are cleared before the work, so a failure is reported once and not on every
        // pass. If both are set, the refresh waits for the next pass.
        reload_requested = false;
        if (!load_files_list() || !refresh()) {
            error_msgbox("BB_CARDS_DIALOG::monitor - unable to reload");
            return PMC_NOTHING;
        }
        return PMC_REBUILD_PAGE;
    }
    if (refresh_requested) {
        refresh_requested = false;
        if (!refresh()) {
            error_msgbox("BB_CARDS_DIALOG::monitor - unable to refresh");
            return PMC_NOTHING;
        }
        return PMC_REBUILD_PAGE;
    }
    // A hidden dialog leaves last_key alone, so another dialog can still receive the key.
    if (!visible)
        return DIALOG_BASE::monitor();
    switch (last_key) {
    case VK_F1:
        // Each key handled here is cleared, otherwise one press would move on by a card on every
        // pass.
        last_key = -1;
        open_help_page(this, 1, BB_CARDS_DIALOG_ID);
        return PMC_NOTHING;
    case VK_DOWN:
    case VK_RIGHT:
        last_key = -1;
        next_card();
        return PMC_NOTHING;
    case VK_UP:
    case VK_LEFT:
        last_key = -1;
        previous_card();
        return PMC_NOTHING;
    default: return DIALOG_BASE::monitor();
    }
}

// Static, so the browser comes in as an integer and both pointers are tested before use. The
// actions that return PMC_REMOVE_FROM_DIALOG_STACK come from dialogs opened over the browser; the
// browser's own buttons return PMC_NOTHING.
int BB_CARDS_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!source) {
        error_msgbox("BB_CARDS_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    auto *self = reinterpret_cast<BB_CARDS_DIALOG *>(dialog);
    if (!self) {
        error_msgbox("BB_CARDS_DIALOG::handle_callback - invalid dialog ptr1");
        return PMC_NOTHING;
    }
    // Tested before the switch, so a help button can carry its topic as the action and needs no
    // case of its own.
    if (is_help_topic_code(action)) {
        show_help_page(int32_t(action));
        return PMC_NOTHING;
    }
    switch (action) {
    case BB_CARDS_PREVIOUS: self->previous_card(); return PMC_NOTHING;
    case BB_CARDS_NEXT: self->next_card(); return PMC_NOTHING;
    case BB_CARDS_OPEN: self->open_card(); return PMC_NOTHING;
    case BB_CARDS_DELETE:
        self->show_box("Question", "Do you really want to delete this picture?", true);
        return PMC_NOTHING;
    case BB_CARDS_DELETE_YES: self->delete_card(); return PMC_REMOVE_FROM_DIALOG_STACK;
    case BB_CARDS_DELETE_CANCEL:
    case BB_CARDS_NOT_AVAILABLE_OK: return PMC_REMOVE_FROM_DIALOG_STACK;
    case BB_CARDS_NEW: self->open_create_dialog(); return PMC_NOTHING;
    case BB_CARDS_CREATE_OK: {
        // The card is asked for whatever the league's card setting says.
        DATABASE *database = app_state.database;
        // The league's setting is remembered here and raised only while the card is being made.
        const uint8_t enabled = database ? database->bb_cards_enabled : 0;
        if (database)
            database->bb_cards_enabled = 1;
        const CREATE_BB_CARD_DIALOG *dialog = open_create_bb_card_dialog();
        // Title and template are copied into strings, since the pointers lead into the creation
        // dialog's own data.
        const std::string title = dialog ? dialog->get_title_text() : "";
        const char *chosen = get_selected_bb_card_template();
        const std::string template_name = chosen ? chosen : "";
        self->create_card(title.c_str(), template_name.c_str());
        // create_card() has several early exits; restoring the setting here, after the call,
        // covers each of them.
        if (database)
            database->bb_cards_enabled = enabled;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case BB_CARDS_CREATE_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case BB_CARDS_IMPORT: self->open_file_chooser(); return PMC_NOTHING;
    case BB_CARDS_CHOOSER_HELP: open_help_page(self, 1, BB_CARDS_CHOOSER_HELP_ID); return PMC_NOTHING;
    case BB_CARDS_CHOOSER_OK:
        if (SELECT_FILE_DIALOG *select = self->open_chooser()) {
            select->store_recent_paths();
            // The chooser closes whether or not the import worked, as import_card() reports its
            // own failures about the picture or the copy.
            self->import_card(select->current_folder, select->get_selected_file());
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case BB_CARDS_CHOOSER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}

// The three buttons carry the browser's address and call the browser's handler, so the browser
// must live as long as this dialog. Only the controls made in setup() report to this class.
CREATE_BB_CARD_DIALOG::CREATE_BB_CARD_DIALOG(BB_CARDS_DIALOG *browser)
    : DIALOG_BASE(DIALOG_DEFAULT_WIDTH, DIALOG_DEFAULT_HEIGHT, "Create a new card",
                  {"Help", reinterpret_cast<intptr_t>(browser), QUESTION_HELP, DIALOG_BUTTON_HELP},
                  {"OK", reinterpret_cast<intptr_t>(browser), BB_CARDS_CREATE_OK, DIALOG_BUTTON_POSITIVE},
                  {"Cancel", reinterpret_cast<intptr_t>(browser), BB_CARDS_CREATE_CANCEL, DIALOG_BUTTON_NEGATIVE},
                  BB_CARDS_DIALOG::handle_callback)
{
    set_usage_id(CREATE_BB_CARD_DIALOG_ID);
    if (!setup())
        error_msgbox("CREATE_BB_CARD_DIALOG::CREATE_BB_CARD_DIALOG - unable to setup");
}

CREATE_BB_CARD_DIALOG::~CREATE_BB_CARD_DIALOG() = default;

bool CREATE_BB_CARD_DIALOG::get_template_folder(FOLDER *folder)
{
    VOND_STRING set(app_state.config.get_text("bb_cards_template_set").c_str());
    set.trim();
    // A setting that is missing or only blanks selects the default set.
    const char *name = set.length() > 0 ? set.c_str() : BB_CARDS_DEFAULT_TEMPLATE_SET;
    // The set is one folder inside the templates, never a path.
    if (std::strpbrk(name, "/\\") || std::strcmp(name, "..") == 0 || std::strcmp(name, ".") == 0)
        return false;
    // On failure the folder may already stand at the templates root, so a caller has to check the
    // result before using it.
    return folder->set_path("$MYCUSTDATA/bb_cards/templates", false) && folder->enter_subfolder(name, false);
}

std::vector<std::string> CREATE_BB_CARD_DIALOG::list_templates()
{
    std::vector<std::string> names;
    FOLDER folder;
    if (!get_template_folder(&folder))
        return names;
    std::vector<FOLDER_ITEM> files;
    list_folder_entries(folder, &files, false);
    // "classic.xml" becomes "classic". The length test drops a file named just ".xml", which would
    // leave an empty name.
    for (const FOLDER_ITEM &file : files)
        if (!file.is_folder && file.name.size() > 4 && strcasecmp(get_file_extension(file.name.c_str()), "xml") == 0)
            names.push_back(file.name.substr(0, file.name.size() - 4));
    // The order is by character code, so names in capitals come before those in small letters.
    std::sort(names.begin(), names.end());
    return names;
}

bool CREATE_BB_CARD_DIALOG::setup()
{
    template_names = list_templates();
    selected_template.clear();
    // Prefers the template named "default", then the first in order. Without any template the
    // string stays empty, which get_selected_bb_card_template() reports as null.
    if (std::find(template_names.begin(), template_names.end(), "default") != template_names.end())
        selected_template = "default";
    else if (!template_names.empty())
        selected_template = template_names.front();

    // The size must be settled first: the centring uses the new width and height, and the places
    // below are worked out from the content area.
    layout(CREATE_WIDTH, CREATE_HEIGHT);
    // A dialog 480 wide on a screen 1280 wide starts at 400. On a smaller screen it starts at 0,
    // never off the left or top edge.
    if (const IMAGE *screen = widget_target_image())
        move_to(std::max(0, (screen->width - width) / 2), std::max(0, (screen->height - height) / 2));

    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int row = control_height(), gap = vertical_gap();
    // Places are counted up from the bottom. With a content height of 180, rows of 24 and a gap of
    // 8, the template row starts at 156 and the title row at 124; the message gets the space
    // above.
    const int template_top = holder->height - row, title_top = template_top - gap - row;
    const WM_STYLE_SET *label_style = dialog_style("DIALOG_LABEL");
    const char *title_caption = "Enter a title (optional):", *template_caption = "Select template (optional):";
    // The wider caption sets the width for both labels, so the two controls line up.
    const int label_width = std::max(text_width(label_style, title_caption), text_width(label_style, template_caption));
    // A content width of 440 and labels of 170 give 440 - 1 - 170 - 12 = 257 for the controls,
    // which then start at 181.
    const int control_width = std::max(1, holder->width - 1 - label_width - LABEL_GAP);
    const int control_left = holder->width - 2 - control_width;

    message = new WM_SCRIPT(dialog_style("DIALOG_MESSAGE"), 0, 0, holder->width - 2, std::max(1, title_top - gap - 1),
                            CREATE_MESSAGE);
    message->draw_background = false;
    holder->add_child(message, true);
    auto add_label = [&](const char *caption, int top) {
        auto *label = new WM_SCRIPT(label_style, 0, top, label_width, top + row - 1, caption);
        label->draw_background = false;
        holder->add_child(label, true);
        return label;
    };
    title_label = add_label(title_caption, title_top);
    template_label = add_label(template_caption, template_top);

    // The field's height comes from its font: centred in its row.
    title_edit = new WM_TEXT_EDIT(self, handle_control, dialog_style("DIALOG_TEXT_EDIT"), control_left, title_top,
                                  control_width, BB_CARD_TITLE_LENGTH, "");
    holder->add_child(title_edit, true);
    // Half of the spare height goes above the field: one 20 high in a row of 24 moves down by 2.
    // This can be done only once the field exists and its height is known.
    title_edit->move_to(title_edit->x, holder->y + title_top + (row - title_edit->height) / 2);

    list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                           dialog_style("DIALOG_LIST_BOX_READOUT"), control_left, template_top,
                           control_left + control_width - 1, template_top + row - 1, handle_control, self, 0,
                           dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                           dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    // Each item's value is its index in template_names, which handle_control() uses to find the
    // name again. The vector must therefore not be changed or sorted while the list is in use.
    for (size_t i = 0; i < template_names.size(); ++i)
        list->append_item(template_names[i].c_str(), intptr_t(i));
    const auto chosen = std::find(template_names.begin(), template_names.end(), selected_template);
    if (chosen != template_names.end())
        list->select_item_by_value(intptr_t(chosen - template_names.begin()), true);
    holder->add_child(list, true);

    // OK is available at once, because title and template are both optional.
    set_button_enabled(true, DIALOG_BUTTON_POSITIVE);
    return true;
}

int CREATE_BB_CARD_DIALOG::monitor()
{
    // The title field, not the OK button, has the keyboard first.
    const int code = DIALOG_BASE::monitor();
    // Done a single time; repeating it on each pass would pull the keyboard back whenever the user
    // moved to another control.
    if (!has_focused_field && title_edit) {
        has_focused_field = true;
        title_edit->take_focus();
    }
    return code;
}

const char *CREATE_BB_CARD_DIALOG::get_title_text() const
{
    // The text belongs to the field, so a caller that needs it beyond the dialog's life has to
    // copy it.
    return title_edit ? title_edit->get_text() : "";
}

// Only the list is followed here. The title field reports to this function too, but its text is
// read when OK is chosen.
int CREATE_BB_CARD_DIALOG::handle_control(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t)
{
    auto *self = reinterpret_cast<CREATE_BB_CARD_DIALOG *>(dialog);
    if (!self || !source || source != self->list)
        return PMC_NOTHING;
    const int index = self->list->get_selected_index();
    const intptr_t value = self->list->get_selected_value();
    // Index and value are both checked before the lookup; with nothing selected the name becomes
    // empty, which means no template.
    self->selected_template = index >= 0 && value >= 0 && size_t(value) < self->template_names.size()
                                  ? self->template_names[size_t(value)]
                                  : std::string();
    return PMC_NOTHING;
}

// Null when no creation dialog is remembered, so callers must test the result.
CREATE_BB_CARD_DIALOG *open_create_bb_card_dialog()
{
    return dynamic_cast<CREATE_BB_CARD_DIALOG *>(create_dialog_reference);
}

const char *get_selected_bb_card_template()
{
    const CREATE_BB_CARD_DIALOG *dialog = open_create_bb_card_dialog();
    // The pointer leads into the dialog's own string: it holds only until the selection changes or
    // the dialog is deleted.
    return dialog && !dialog->selected_template.empty() ? dialog->selected_template.c_str() : nullptr;
}
