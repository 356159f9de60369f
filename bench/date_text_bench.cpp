// date_text_bench.cpp - the per-line and per-cell costs: date and number
// texts, and date arithmetic over the spans the game uses.
#include <benchmark/benchmark.h>

#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

CALENDAR_DATE sample_date()
{
    CALENDAR_DATE date;
    date.set_date_time(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(5), 14, 30, 9);
    return date;
}

void BM_FormatDate(benchmark::State &state)
{
    const CALENDAR_DATE date = sample_date();
    const int style = static_cast<int>(state.range(0));
    DATE_TEXT_RING ring;
    for (auto _ : state)
        benchmark::DoNotOptimize(ring.get_date_string(date, style));
}
BENCHMARK(BM_FormatDate)->Arg(15)->Arg(8)->Arg(10);

void BM_NumberTexts(benchmark::State &state)
{
    int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(long_to_text(value));
        benchmark::DoNotOptimize(rate_to_text_3(value / 1000.0));
        ++value;
    }
}
BENCHMARK(BM_NumberTexts);

void BM_DaysBetween(benchmark::State &state)
{
    const CALENDAR_DATE from = sample_date();
    CALENDAR_DATE to = from;
    to.add_days(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(to.days_between(from));
}
BENCHMARK(BM_DaysBetween)->Arg(1)->Arg(365 * 40);

void BM_AddDays(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CALENDAR_DATE date = sample_date();
        date.add_days(count);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AddDays)->Arg(1)->Arg(365 * 40);

// A season walked a day at a time, 1 April to 30 September, as the counts
// of a team's game days since a date walk it.
void BM_SeasonDayByDay(benchmark::State &state)
{
    CALENDAR_DATE first;
    first.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    CALENDAR_DATE last;
    last.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(2026), CALENDAR_DAY(30));
    for (auto _ : state) {
        CALENDAR_DATE day = first;
        while (day.is_before(last))
            day.add_days(1);
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_SeasonDayByDay);

} // namespace
