// box_texts.h - every message box a test has seen since it last looked:
// the ones its presenter logged, the ones still open on the screen and the
// ones a headless run answered at once.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"

// The logged texts (taken out of logged), then the open boxes' oldest
// first, then those the back end answered after the first answered_before
// (which moves on to its count). Every open dialog is closed.
inline std::vector<std::string> take_box_texts(std::vector<std::string> *logged, const HEADLESS_BACKEND &headless,
                                               size_t *answered_before)
{
    std::vector<std::string> texts = std::move(*logged);
    logged->clear();
    for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
        if (auto *box = dynamic_cast<MESSAGE_BOX *>(dialog))
            texts.push_back(box->message_label() && box->message_label()->get_text() ? box->message_label()->get_text()
                                                                                       : "");
    while (!wm_toolkit.dialog_stack.empty())
        remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    const auto &answered = headless.message_boxes();
    for (size_t i = *answered_before; i < answered.size(); ++i)
        texts.push_back(answered[i].text_utf8);
    *answered_before = answered.size();
    return texts;
}
