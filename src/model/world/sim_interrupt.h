// sim_interrupt.h - the simulation interrupt: one process-wide record through
// which any part of the program stops a multi-day simulation and sends the
// user to the page where he must act.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// Page ids the interrupt sends the user to, as the page factory numbers them.
constexpr int32_t SIM_INTERRUPT_NO_PAGE = 0;
constexpr int32_t SIM_INTERRUPT_TEAM_PAGE = 3;
constexpr int32_t SIM_INTERRUPT_DRAFT_PAGE = 28;
constexpr int32_t SIM_INTERRUPT_RULE_5_DRAFT_PAGE = 35;
constexpr int32_t SIM_INTERRUPT_SCHEDULE_EDITOR_PAGE = 38;
constexpr int32_t SIM_INTERRUPT_MAIL_PAGE = 6;   // a mail's arrival

struct SIM_INTERRUPT {
    bool raised = false;   // every multi-day loop stops and the day is refused
    VOND_STRING message;   // shown to the user
    int32_t page = SIM_INTERRUPT_NO_PAGE;
    int32_t page_argument = 0;   // the team page's view, the editor's league id
};

// Raises or lowers the interrupt. Only a change of the raised state takes
// effect: it stores the state, the message and the page, and the page
// argument only when raising. A second request while one is raised, or a
// lowering while none is, changes nothing, so the first reason stands until
// the page that handles it lowers it.
void request_sim_interrupt(bool raise, VOND_STRING message, int32_t page, int32_t page_argument);

const SIM_INTERRUPT &get_sim_interrupt();
inline bool is_sim_interrupt_raised() { return get_sim_interrupt().raised; }
