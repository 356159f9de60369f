// interrupt_pages.h - the pages a simulation interrupt sends the user to:
// the manager's team page, and the pages registered by page id (the draft,
// the Rule 5 draft, the schedule editor, the mailbox).
#pragma once

#include <cstdint>
#include <string>

// (argument) -> the page-manager code of the page it opened.
using INTERRUPT_PAGE_OPENER = int (*)(int32_t argument);

// A second registration of an id replaces the first; null removes it.
void register_interrupt_page_opener(int32_t page_id, INTERRUPT_PAGE_OPENER opener);

// The game UI's two hooks: the raised interrupt taken (and lowered), and
// the page it names opened; PMC_NOTHING for a page without an opener.
bool take_raised_sim_interrupt(std::string *message, int32_t *page_id, int32_t *argument);
int open_interrupt_page(int32_t page_id, int32_t argument);
