// news_roster_mail.cpp - the defaults of the roster-move mails: none is sent.
#include "model/links/news.h"
#include "model/links/link_choice.h"

namespace {

void no_pick_mail(PLAYER *, TEAM *, TEAM *, int32_t) {}
void no_firing_mail(TEAM *, HUMAN_MANAGER *) {}

// One stub fills both compensation pick members, lost and received, as they share a signature. The
// firing stub must stay last to match its slot.
constexpr NEWS_ROSTER_MAIL_LINK DEFAULT_ROSTER_MAIL_LINK = {no_pick_mail, no_pick_mail, no_firing_mail};

} // namespace

NEWS_ROSTER_MAIL_LINK news_roster_mail_link = DEFAULT_ROSTER_MAIL_LINK;

// The link is copied member by member, so the caller's struct need not outlive the call.
void install_news_roster_mail_link(const NEWS_ROSTER_MAIL_LINK *link)
{
    const NEWS_ROSTER_MAIL_LINK &d = DEFAULT_ROSTER_MAIL_LINK;
    // A null link is turned into a null member before installed_or sees it, so link is not read
    // through when null.
    news_roster_mail_link.send_compensation_pick_lost_message =
        installed_or(link ? link->send_compensation_pick_lost_message : nullptr, d.send_compensation_pick_lost_message);
    news_roster_mail_link.send_compensation_pick_received_message = installed_or(
        link ? link->send_compensation_pick_received_message : nullptr, d.send_compensation_pick_received_message);
    news_roster_mail_link.send_gm_fired_message =
        installed_or(link ? link->send_gm_fired_message : nullptr, d.send_gm_fired_message);
}
