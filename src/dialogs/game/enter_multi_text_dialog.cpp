// enter_multi_text_dialog.cpp - the rows of ENTER_MULTI_TEXT_DIALOG and how
// their values are read back.
#include "dialogs/game/enter_multi_text_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

// Builds a dialog of labelled rows, each a text field, a password field or a check box, and hands
// their values back by index. Rows are first queued with add_entry() or add_text_entry(); setup()
// then turns the queue into a grid and notes each control in its entry. get_entry_value() reads
// the control, not the queued value, so it yields nothing before setup() has run. Password text is
// blanked once it has been read and again when the dialog ends. The pointer below lets
// add_observes_dst_entry() append a row without being handed a dialog.
ENTER_MULTI_TEXT_DIALOG *observes_dst_dialog = nullptr;

namespace {

constexpr int ENTER_MULTI_TEXT_DEFAULT_WIDTH = 500, ENTER_MULTI_TEXT_DEFAULT_HEIGHT = 400;
constexpr int ENTER_MULTI_TEXT_ROW_HEIGHT = 20;
// Fields and check boxes are numbered separately in the order they are built: the first field gets
// 1000 and the first box 2000, whatever rows lie between them.
constexpr int32_t FIRST_FIELD_ID = 1000, FIRST_BOX_ID = 2000;

DIALOG_BUTTON_SPEC button(const char *caption, intptr_t data, intptr_t extra, int kind)
{
    DIALOG_BUTTON_SPEC spec;
    spec.caption = caption;
    spec.user_data = data;
    spec.extra = extra;
    spec.kind = kind;
    return spec;
}

}  // namespace

// A width or height of zero or less selects the default, so passing 0, 0 gives a dialog of 500 by
// 400. The rows are not built here; setup() has to be called once the entries are queued.
ENTER_MULTI_TEXT_DIALOG::ENTER_MULTI_TEXT_DIALOG(int dialog_width, const char *title_text,
                                                 int dialog_height, intptr_t help_data,
                                                 intptr_t help_extra, intptr_t ok_data,
                                                 intptr_t ok_extra, intptr_t cancel_data,
                                                 intptr_t cancel_extra, WM_CALLBACK callback)
    : DIALOG_BASE(dialog_width > 0 ? dialog_width : ENTER_MULTI_TEXT_DEFAULT_WIDTH,
                  dialog_height > 0 ? dialog_height : ENTER_MULTI_TEXT_DEFAULT_HEIGHT, title_text,
                  button("Help", help_data, help_extra, DIALOG_BUTTON_HELP),
                  button("OK", ok_data, ok_extra, DIALOG_BUTTON_POSITIVE),
                  button("Cancel", cancel_data, cancel_extra, DIALOG_BUTTON_NEGATIVE), callback)
{
    set_usage_id(ENTER_MULTI_TEXT_DIALOG_ID);
}

// The wiping is done in this body because the entries and the controls they point to still exist
// at this point. The global is cleared only if it names this dialog, so a different dialog
// registered there stays registered.
ENTER_MULTI_TEXT_DIALOG::~ENTER_MULTI_TEXT_DIALOG()
{
    wipe_passwords();
    if (observes_dst_dialog == this)
        observes_dst_dialog = nullptr;
}

// Typed passwords do not outlive the dialog in its memory: each field's text
// is overwritten in place before the controls go.
void ENTER_MULTI_TEXT_DIALOG::wipe_passwords()
{
    for (auto &entry : entries) {
        if (entry->type != MULTI_TEXT_PASSWORD)
            continue;
        if (entry->edit != nullptr) {
            // Spaces of the same length go in first so that they cover every character typed;
            // setting the empty text straight away could leave the old characters in the buffer.
            const std::string blank(static_cast<size_t>(entry->edit->get_length()), ' ');
            entry->edit->set_text(blank.c_str());
            entry->edit->set_text("");
        }
        // The starting value queued for the field is a second copy of the password. It is zeroed
        // before clear(), because clearing a string need not erase its bytes.
        if (entry->value.length() > 0) {
            std::memset(entry->value.data(), 0, static_cast<size_t>(entry->value.length()));
            entry->value.clear();
        }
    }
}

// Null texts are stored as empty ones. Each entry is held by its own pointer, so the returned
// reference stays valid when later calls make the list grow.
ENTER_MULTI_TEXT_ENTRY &ENTER_MULTI_TEXT_DIALOG::add_entry(const char *label, const char *value,
                                                           int32_t type)
{
    auto entry = std::make_unique<ENTER_MULTI_TEXT_ENTRY>();
    entry->label = label ? label : "";
    entry->value = value ? value : "";
    entry->type = type;
    entries.push_back(std::move(entry));
    return *entries.back();
}

void ENTER_MULTI_TEXT_DIALOG::add_text_entry(const char *heading, const char *label,
                                             ENTER_MULTI_TEXT_DIALOG *dialog, const char *value,
                                             int32_t selector)
{
    if (dialog == nullptr)
        return;
    // Any selector other than MULTI_TEXT_PASSWORD gives a plain field, so a check box cannot be
    // made this way; add_entry() has to be called with that type.
    ENTER_MULTI_TEXT_ENTRY &entry = dialog->add_entry(
        label, value, selector == MULTI_TEXT_PASSWORD ? MULTI_TEXT_PASSWORD : MULTI_TEXT_FIELD);
    entry.heading = heading ? heading : "";
}

// Can be called again after more entries are queued: the old grid is removed and all rows are
// rebuilt from the queued values. An entry with a heading takes two rows. If the first of two
// entries has one, the heading is row 0, its field row 1 and the second entry row 2, though their
// indexes remain 0 and 1.
bool ENTER_MULTI_TEXT_DIALOG::setup()
{
    WM_MANAGER *holder = content();
    if (grid != nullptr) {
        // The controls are cells of the old grid, so the entries let go of them before it is
        // removed. An entry that gets no control this time then reads as missing instead of
        // pointing into the old grid.
        for (auto &entry : entries) {
            entry->edit = nullptr;
            entry->check_box = nullptr;
        }
        holder->remove_child(grid, true, false);
        grid = nullptr;
    }
    const WM_STYLE_SET *cell_style = get_style_set(nullptr, "GRID_DEFAULT_ONLY_USED");
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2) - 1,
                       std::max(1, holder->height - 2) - 1, ENTER_MULTI_TEXT_ROW_HEIGHT, 1, nullptr,
                       cell_style, get_style_set(nullptr, "TABLE_SCROLLBAR"));
    const int16_t halves[] = {1, 1};
    const WM_STYLE_SET *label_style = get_style_set(nullptr, "GRID_ENTRY_LEFT");
    WM_STYLE_SET *edit_style = get_style_set(nullptr, "DIALOG_TEXT_EDIT");
    const WM_STYLE_SET *box_style = get_style_set(nullptr, "DIALOG_CHECK_BOX");
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int row = 0;
    int32_t field_id = FIRST_FIELD_ID, box_id = FIRST_BOX_ID;
    for (auto &owned : entries) {
        ENTER_MULTI_TEXT_ENTRY &entry = *owned;
        // An entry without a label gets no row, not even for its heading, but keeps its index.
        // get_entry_value() returns false for it.
        if (entry.label.length() == 0)
            continue;
        if (entry.heading.length() > 0) {
            // Column widths are set anew before each row: one column lets the heading span the
            // grid, and two equal ones follow for label and control.
            grid->set_column_widths(1, nullptr);
            auto *paragraph = new HYPER_TEXT("GRID", std::max(1, grid->width - 1), 0);
            paragraph->set_text(entry.heading.c_str());
            int paragraph_height = paragraph->content_height();
            if (paragraph_height <= 0)
                paragraph_height = WM_STYLE_SET_METRICS::get_row_height(grid->get_cell_style());
            // The row holds the whole paragraph inside the cell's gaps.
            const WM_STYLE_SET &cells = grid->get_cell_style();
            // Negative gaps count as 0. A paragraph of 35 with gaps of 2 and 2 and a spacing of 1
            // gets a row of 40. The height is put back to 20 straight after, so the rows that
            // follow keep the normal size.
            grid->set_row_height(paragraph_height + std::max<int>(0, cells.cell_top_gap)
                                 + std::max<int>(0, cells.cell_bottom_gap)
                                 + std::max<int>(0, cells.y_spacing));
            if (!grid->set_cell(0, row, paragraph))
                delete paragraph;
            grid->set_row_height(ENTER_MULTI_TEXT_ROW_HEIGHT);
            ++row;
        }
        grid->set_column_widths(2, halves);
        grid->set_cell_text(0, row, entry.label.c_str(), label_style);
        if (entry.type == MULTI_TEXT_CHECK_BOX) {
            auto *box = new WM_CHECK_BOX(self, handle_callback, 0, 0, box_style, "", box_id++);
            // Only the exact text "1" ticks the box; an empty value or any other text leaves it
            // clear. get_entry_value() writes the same "1" and "0" back.
            box->set_checked(std::strcmp(entry.value.c_str(), "1") == 0);
            if (grid->set_cell(1, row, box))
                entry.check_box = box;
            else
                delete box;
        } else {
            // The password look is the style's while the field is made.
            const uint32_t kept_flags = edit_style ? edit_style->extended_flags : 0;
            if (edit_style && entry.type == MULTI_TEXT_PASSWORD)
                edit_style->extended_flags |= SSEF_TE_PASSWORD;
            auto *edit = new WM_TEXT_EDIT(self, handle_callback, edit_style, 0, 0, 1,
                                          ENTER_MULTI_TEXT_MAXIMUM_LENGTH, entry.value.c_str(),
                                          field_id++);
            if (edit_style)
                edit_style->extended_flags = kept_flags;
            // The entry notes the control only if the grid took it. A refused one is deleted here,
            // and the entry's pointer stays null.
            if (grid->set_cell(1, row, edit))
                entry.edit = edit;
            else
                delete edit;
        }
        ++row;
    }
    holder->add_child(grid, true);
    return true;
}

// Returns false and leaves out untouched for a null argument, an index out of range or an entry
// without a control. The index counts entries in the order they were added, not grid rows.
bool ENTER_MULTI_TEXT_DIALOG::get_entry_value(VOND_STRING *out, ENTER_MULTI_TEXT_DIALOG *dialog,
                                              int32_t index)
{
    if (out == nullptr || dialog == nullptr || index < 0 || index >= dialog->entry_count())
        return false;
    ENTER_MULTI_TEXT_ENTRY &entry = *dialog->entries[static_cast<size_t>(index)];
    if (entry.type == MULTI_TEXT_CHECK_BOX) {
        if (entry.check_box == nullptr)
            return false;
        *out = entry.check_box->is_checked() ? "1" : "0";
        return true;
    }
    if (entry.edit == nullptr)
        return false;
    *out = entry.edit->get_text();
    // A password can be read once: the field is overwritten and emptied after the copy, so a
    // second call succeeds but gives an empty text. The caller's copy is then the caller's to
    // erase.
    if (entry.type == MULTI_TEXT_PASSWORD) {
        const std::string blank(static_cast<size_t>(entry.edit->get_length()), ' ');
        entry.edit->set_text(blank.c_str());
        entry.edit->set_text("");
    }
    return true;
}

// Typing and ticking need no action here, because values are fetched from the controls on request.
// Bad arguments are reported, and the result is PMC_NOTHING in every case.
int ENTER_MULTI_TEXT_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t)
{
    if (source == nullptr) {
        error_msgbox("ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    if (dialog == 0)
        error_msgbox("ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid dialog ptr1");
    return PMC_NOTHING;
}

// Does nothing while no dialog is registered. Otherwise the row goes to the end of the queue and
// appears when setup() next runs.
void add_observes_dst_entry(bool observes)
{
    if (observes_dst_dialog != nullptr)
        observes_dst_dialog->add_entry("Observes DST", observes ? "1" : "0", MULTI_TEXT_CHECK_BOX);
}
