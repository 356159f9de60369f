// commish_password_prompt.cpp - the commissioner password prompt.
#include "dialogs/league_setup/commish_password_prompt.h"

#include "dialogs/league_setup/manager_login.h"
#include "model/world/world.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/text_edit.h"

// Opens the masked password prompt, checks what was typed and tells whether a prompt is needed at
// all. The returned prompt is what the pass check takes once ok_command arrives. EDIT_PASSWORD is
// set before the prompt is shown, so no typed letter appears in plain form.
ENTER_TEXT_DIALOG *open_commish_password_prompt(WM_PAGE_BASE *page, int32_t ok_command)
{
    auto *prompt = new ENTER_TEXT_DIALOG(nullptr, "Enter Commish Password", nullptr, "Password:", "",
                                         COMMISH_PASSWORD_LENGTH, 0, {"OK", ok_command, 0, DIALOG_BUTTON_POSITIVE},
                                         {"Cancel", COMMISH_PASSWORD_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
                                         page_owner_callback);
    prompt->text_field()->edit_flags |= EDIT_PASSWORD;
    if (page)
        page->open_dialog(prompt, false);
    prompt->show(true);
    return prompt;
}

bool commish_password_prompt_passes(ENTER_TEXT_DIALOG *prompt, const WORLD &world)
{
    if (!prompt)
        return false;
    // The answer is kept in a local because the wipe that follows empties the text it was judged
    // on.
    const bool passes = world.check_password(prompt->get_text());
    wipe_typed_text(prompt->text_field());
    return passes;
}

bool commish_gate_is_open(const WORLD *world)
{
    return !world || !world->online_league || !world->has_password() || world->pass_accepted;
}
