// page_factory.h - the page factory: a page made again from a PAGE_LINK (a
// bookmark, a recent page, the starting page), by the constructor each page
// registers for its page id.
#pragma once

#include <cstdint>

class PAGE_LINK;
class PAGE_MANAGER;
class WM_PAGE_BASE;

// Builds a page from the values its write_to_page_link appended to a link,
// read from the link's start. The caller owns the page until it installs it.
using PAGE_LINK_CONSTRUCTOR = WM_PAGE_BASE *(*)(PAGE_MANAGER *manager, PAGE_LINK &link);

// A second registration of an id replaces the first; null removes it.
void register_page_constructor(int32_t page_id, PAGE_LINK_CONSTRUCTOR constructor);
// Every page the pages area can make from a link (install_all_links calls it).
void register_page_constructors();
// Some page registered a constructor for the id.
bool has_page_constructor(int32_t page_id);
// The page the link names, built from its values; null for an id no page
// registered.
WM_PAGE_BASE *create_page_from_link(PAGE_MANAGER *manager, PAGE_LINK &link);
