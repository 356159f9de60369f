// report_link.h - REPORT_LINK, one navigation link of a league website page:
// the string itself is the file name of the page the link opens, caption
// the text the link shows.
#pragma once

#include <utility>

#include "platform/vond_string.h"

class REPORT_LINK : public VOND_STRING {
public:
    // Both texts are copied into the record.
    REPORT_LINK(VOND_STRING link_caption, VOND_STRING target)
        : VOND_STRING(std::move(target)), caption(std::move(link_caption))
    {
    }

    const VOND_STRING &target() const { return *this; }

    VOND_STRING caption;
};
