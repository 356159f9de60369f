// browser_view.cpp - the installed HTML view link.
#include "panels/links/browser_view.h"

namespace {

BROWSER_VIEW_LINK installed;

}   // namespace

void install_browser_view_link(const BROWSER_VIEW_LINK &link)
{
    installed = link;
}

const BROWSER_VIEW_LINK &browser_view_link()
{
    return installed;
}
