// page_link.h - PAGE_LINK, a page described for navigation: the page id, a
// title and the state the page writes into the message stream it extends.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/vond_string.h"

class PAGE_LINK : public MESSAGE {
public:
    PAGE_LINK() = default;
    ~PAGE_LINK() override = default;

    int32_t page_id = 0;
    VOND_STRING title;   // no text when built
};
