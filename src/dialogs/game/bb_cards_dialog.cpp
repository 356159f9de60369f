// bb_cards_dialog.cpp - browsing a person's baseball cards.
#include "dialogs/game/bb_cards_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "platform/file_ops.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "utilities/program_log.h"

namespace {

constexpr int WIDTH = 760, HEIGHT = 620, AREA_OFFSET = 100;
constexpr int LINE_TOPS[3] = {16, 49, 82};
constexpr int32_t QUESTION_HELP = 30000099;

const WM_STYLE_SET *style(const char *name)
{
    return get_style_set(nullptr, name);
}

std::string prefix_of(const PERSON &person)
{
    VOND_STRING name;
    person.get_name_for_file_name(&name);
    return std::string(name.c_str()) + "_";
}

PERSON *person_of(int kind, int32_t id)
{
    return DATABASE::get_person_by_id(id, kind);
}

} // namespace

bool read_bb_card_name(const std::string &file_name, const std::string &prefix, int32_t latest_year,
                       BB_CARD_ENTRY *card)
{
    if (file_name.compare(0, prefix.size(), prefix) != 0)
        return false;
    size_t at = prefix.size();
    long year = 0;
    while (at < file_name.size() && std::isdigit(static_cast<unsigned char>(file_name[at])) && year < 100000)
        year = year * 10 + (file_name[at++] - '0');
    if (year <= 0 || (latest_year >= 0 && year > latest_year))
        return false;
    card->file_name = file_name;
    card->year = int16_t(std::min(year, 32767L));
    card->title.clear();
    const size_t underscore = file_name.find('_', at);
    if (underscore != std::string::npos) {
        std::string title = file_name.substr(underscore + 1);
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
    previous_control = add_button({"Previous", self, BB_CARDS_PREVIOUS, DIALOG_BUTTON_RIGHT_OTHER}, handle_callback);
    next_control = add_button({"Next", self, BB_CARDS_NEXT, 8}, handle_callback);
    delete_control = add_button({"Delete", self, BB_CARDS_DELETE, DIALOG_BUTTON_OTHER}, handle_callback);
    open_control = add_button({"Open", self, BB_CARDS_OPEN, DIALOG_BUTTON_OTHER}, handle_callback);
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

BB_CARDS_DIALOG::~BB_CARDS_DIALOG() = default;

bool BB_CARDS_DIALOG::load_files_list()
{
    cards.clear();
    current = 0;
    std::vector<BB_CARD_ENTRY> prefixes;
    auto add_prefix = [&prefixes](const PERSON *person, uint8_t kind, int32_t id) {
        if (person)
            prefixes.push_back({prefix_of(*person), kind, id, 0, {}});
    };
    DATABASE *database = app_state.database;
    if (subject_kind == BB_CARDS_SUBJECT_TEAM && database) {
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
        add_prefix(person_of(subject_kind, subject_id), uint8_t(subject_kind), subject_id);
    }
    std::stable_sort(prefixes.begin(), prefixes.end(),
                     [](const BB_CARD_ENTRY &a, const BB_CARD_ENTRY &b) { return a.file_name < b.file_name; });
    std::vector<FOLDER_ITEM> files;
    list_folder_entries(card_folder, &files, false);
    for (const BB_CARD_ENTRY &prefix : prefixes)
        for (const FOLDER_ITEM &file : files) {
            BB_CARD_ENTRY card = prefix;
            if (read_bb_card_name(file.name, prefix.file_name, latest_year, &card))
                cards.push_back(card);
        }
    return true;
}

bool BB_CARDS_DIALOG::setup()
{
    WM_MANAGER *holder = content();
    const WM_STYLE_SET *background = style("DIALOG_BACKGROUND");
    const int spacing = background && background->y_spacing >= 0 ? background->y_spacing : 8;
    area_top = spacing + AREA_OFFSET;
    area_width = std::max(1, holder->width - 2);
    area_height = std::max(1, holder->height - 1 - spacing - AREA_OFFSET);
    for (int i = 0; i < 3; ++i) {
        // Made with a text, so the line takes the text's height.
        // The skin has no "BB_CARD_SCRIPT" style set yet; the dialog label
        // stands in for it.
        lines[i] = new WM_SCRIPT(style("DIALOG_LABEL"), 0, LINE_TOPS[i], holder->width - 2, -1, "Xg");
        holder->add_child(lines[i], true);
    }
    image = new WM_IMAGE(0, nullptr, 0, area_top, nullptr, area_width, area_height, 0, IMAGE_MODE_FIT_CENTRED);
    holder->add_child(image, true);
    return refresh();
}

bool BB_CARDS_DIALOG::refresh()
{
    IMAGE shown;
    bool loaded = false;
    if (cards.empty()) {
        lines[0]->set_text("No baseball card found");
        lines[1]->set_text("Click on 'New' to create one");
        lines[2]->set_text("Click on 'Import' to load an image file");
        FOLDER pictures;
        if (pictures.set_path("$MYCUSTDATA/pictures", false))
            loaded = shown.load_file(pictures, "default_bb_card.png");
    } else {
        current = std::clamp(current, 0, int(cards.size()) - 1);
        const BB_CARD_ENTRY &card = cards[size_t(current)];
        const PERSON *person = person_of(card.person_kind, card.person_id);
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
    if (loaded && shown.width <= area_width && shown.height <= area_height) {
        shown_width = shown.width;
        shown_height = shown.height;
    }
    WM_SCREEN_OBJECT *holder = content();
    image->resize(std::max(1, shown_width), std::max(1, shown_height), false);
    image->move_to(holder->x + (area_width - shown_width) / 2, holder->y + area_top + (area_height - shown_height) / 2);
    image->set_image(loaded ? &shown : nullptr);
    const bool has_card = !cards.empty(), several = cards.size() >= 2;
    delete_control->set_enabled(has_card);
    open_control->set_enabled(has_card);
    next_control->set_enabled(several && current + 1 < int(cards.size()));
    previous_control->set_enabled(several && current > 0);
    return true;
}

void BB_CARDS_DIALOG::previous_card()
{
    if (current > 0) {
        --current;
        refresh_requested = true;
    }
}

void BB_CARDS_DIALOG::next_card()
{
    if (current + 1 < int(cards.size())) {
        ++current;
        refresh_requested = true;
    }
}

void BB_CARDS_DIALOG::open_card()
{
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
    if (!card_folder.delete_file(name.c_str()))
        return;
    cards.erase(cards.begin() + current);
    current = std::clamp(current, 0, std::max(0, int(cards.size()) - 1));
    if (cards.empty())
        reload_requested = true;
    else
        refresh_requested = true;
}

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
    if (!visible)
        return DIALOG_BASE::monitor();
    switch (last_key) {
    case VK_F1:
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
    // Composing a card and choosing a picture file are not here yet.
    case BB_CARDS_NEW:
    case BB_CARDS_IMPORT:
        self->show_box("Function not available", "This function is not available in this version.", false);
        return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}
