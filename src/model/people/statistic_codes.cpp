// statistic_codes.cpp - which field of a statistics line each code names.
#include "model/people/statistic_codes.h"

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"

namespace {

// Maps a numeric code to the value of one field of a batting, pitching or fielding line, and
// answers yes-or-no questions about the codes themselves. Each getter is one switch whose cases
// end in give, which widens the field to double and returns true; a code without a case returns
// false and writes nothing. is_player_statistic_code runs those same switches on
// default-constructed lines, so a case added to a getter is known there at once. The ascending and
// rate tests are number lists of their own and must be updated by hand when a code is added.
template <typename T> bool give(T field, double *value)
{
    *value = static_cast<double>(field);
    return true;
}

}   // namespace

// The range test is wider than this switch: 537 passes is_batting_code, yet it has no case and
// returns false here. Callers must therefore test the result before they read *value.
bool get_batting_statistic(const BATTING_STATS &line, int code, double *value)
{
    switch (code) {
    case 501: return give(line.g, value);
    case 502: return give(line.gs, value);
    case 503: return give(line.pa, value);
    case 504: return give(line.ab, value);
    case 505: return give(line.h, value);
    case 506: return give(line.k, value);
    case 507: return give(line.tb, value);
    case 508: return give(line.s, value);
    case 509: return give(line.d, value);
    case 510: return give(line.t, value);
    case 511: return give(line.hr, value);
    case 512: return give(line.sb, value);
    case 513: return give(line.cs, value);
    case 514: return give(line.rbi, value);
    case 515: return give(line.r, value);
    case 516: return give(line.bb, value);
    case 517: return give(line.ibb, value);
    case 518: return give(line.hp, value);
    case 519: return give(line.sh, value);
    case 520: return give(line.sf, value);
    case 521: return give(line.ci, value);
    case 522: return give(line.gdp, value);
    case 524: return give(line.ebh, value);
    case 525: return give(line.pitches_seen, value);
    case 526: return give(line.avg, value);
    case 527: return give(line.obp, value);
    case 528: return give(line.slg, value);
    case 529: return give(line.rc, value);
    case 530: return give(line.rc27, value);
    case 531: return give(line.iso, value);
    case 532: return give(line.woba, value);
    case 533: return give(line.ops, value);
    case 534: return give(line.sbp, value);
    case 535: return give(line.ws, value);
    case 536: return give(line.vorp, value);
    case 538: return give(line.war, value);
    default: return false;
    }
}

// Field names recur across the three kinds of line under different codes, so a case cannot be
// copied between the switches: s is 607 here but 508 in the batting line, and g is 601 here but
// 501 and 701 in the others.
bool get_pitching_statistic(const PITCHING_STATS &line, int code, double *value)
{
    switch (code) {
    case 601: return give(line.g, value);
    case 602: return give(line.gs, value);
    case 603: return give(line.w, value);
    case 604: return give(line.l, value);
    case 605: return give(line.winp, value);
    case 606: return give(line.svo, value);
    case 607: return give(line.s, value);
    case 608: return give(line.svp, value);
    case 609: return give(line.bs, value);
    case 610: return give(line.bsvp, value);
    case 611: return give(line.hld, value);
    case 612: return give(line.ip, value);
    case 613: return give(line.bf, value);
    case 614: return give(line.ab, value);
    case 615: return give(line.ha, value);
    case 616: return give(line.sa, value);
    case 617: return give(line.da, value);
    case 618: return give(line.ta, value);
    case 619: return give(line.hra, value);
    case 620: return give(line.tb, value);
    case 622: return give(line.r, value);
    case 623: return give(line.er, value);
    case 624: return give(line.bb, value);
    case 625: return give(line.k, value);
    case 626: return give(line.iw, value);
    case 627: return give(line.hp, value);
    case 628: return give(line.sh, value);
    case 629: return give(line.sf, value);
    case 630: return give(line.wp, value);
    case 631: return give(line.bk, value);
    case 632: return give(line.ci, value);
    case 633: return give(line.dp, value);
    case 634: return give(line.era, value);
    case 637: return give(line.avg, value);
    case 638: return give(line.obp, value);
    case 639: return give(line.slg, value);
    case 640: return give(line.ops, value);
    case 641: return give(line.babip, value);
    case 642: return give(line.whip, value);
    case 643: return give(line.kbb, value);
    case 644: return give(line.r9, value);
    case 645: return give(line.hr9, value);
    case 646: return give(line.h9, value);
    case 647: return give(line.bb9, value);
    case 648: return give(line.k9, value);
    case 649: return give(line.fip, value);
    case 650: return give(line.ws, value);
    case 651: return give(line.vorp, value);
    case 652: return give(line.ra, value);
    case 653: return give(line.gf, value);
    case 654: return give(line.gfp, value);
    case 655: return give(line.qs, value);
    case 656: return give(line.qsp, value);
    case 657: return give(line.cg, value);
    case 658: return give(line.cgp, value);
    case 659: return give(line.sho, value);
    case 660: return give(line.pig, value);
    case 661: return give(line.rs, value);
    case 662: return give(line.rsg, value);
    case 663: return give(line.pi, value);
    case 664: return give(line.gb, value);
    case 665: return give(line.fb, value);
    case 666: return give(line.gbfbp, value);
    case 667: return give(line.sb, value);
    case 668: return give(line.cs, value);
    case 670: return give(line.war, value);
    default: return false;
    }
}

// Fields that the pitching line also has carry their own codes here: ip is 714 instead of 612, and
// er is 716 instead of 623.
bool get_fielding_statistic(const FIELDING_STATS &line, int code, double *value)
{
    switch (code) {
    case 701: return give(line.g, value);
    case 702: return give(line.gs, value);
    case 703: return give(line.tc, value);
    case 704: return give(line.a, value);
    case 705: return give(line.po, value);
    case 706: return give(line.e, value);
    case 707: return give(line.dp, value);
    case 708: return give(line.tp, value);
    case 709: return give(line.pct, value);
    case 710: return give(line.range, value);
    case 711: return give(line.sba, value);
    case 712: return give(line.rto, value);
    case 713: return give(line.rtop, value);
    case 714: return give(line.ip, value);
    case 715: return give(line.pb, value);
    case 716: return give(line.er, value);
    case 717: return give(line.cera, value);
    case 719: return give(line.eff, value);
    case 720: return give(line.zr, value);
    default: return false;
    }
}

// The range tests pick the getter, and the getter decides. For 621 the pitching range matches but
// the switch has no case, so the answer is false; for 622 it finds r and the answer is true.
bool is_player_statistic_code(int code)
{
    // The getters need somewhere to write; only their return value is used here.
    double ignored = 0;
    if (is_batting_code(code))
        return get_batting_statistic(BATTING_STATS(), code, &ignored);
    if (is_pitching_code(code))
        return get_pitching_statistic(PITCHING_STATS(), code, &ignored);
    if (is_fielding_code(code))
        return get_fielding_statistic(FIELDING_STATS(), code, &ignored);
    // Codes between or outside the ranges, such as 600 or 721, end here.
    return false;
}

// For a code that answers true, passing the result to compare_values as ascending puts 3.0 ahead
// of 4.0. Each code listed here is also a rate code below, so the playing-time minimum can keep
// lines with hardly any play from leading a smaller-first list.
bool is_ascending_statistic_code(int code)
{
    // 643 (kbb) and 648 (k9) are the gaps in the ranges: they stay larger first although their
    // neighbours are smaller first.
    return code == 634 || (code >= 637 && code <= 642) || (code >= 644 && code <= 647) || code == 649
           || code == 717;
}

bool is_batting_rate_code(int code)
{
    // 529 (rc) is the gap between the two ranges, and 534 (sbp) lies just past the second, so
    // neither is held to a minimum.
    return (code >= 526 && code <= 528) || (code >= 530 && code <= 533);
}

bool is_pitching_rate_code(int code)
{
    // This is wider than the ascending list: 605, 643 and 648 need a minimum but still rank larger
    // first.
    return code == 605 || code == 634 || (code >= 637 && code <= 649);
}

bool is_fielding_rate_code(int code, bool career_list)
{
    // Only 719 depends on the list: it is a rate code when career_list is false and not one when
    // it is true. The other four codes ignore the flag.
    return code == 709 || code == 710 || code == 713 || code == 717 || (!career_list && code == 719);
}
