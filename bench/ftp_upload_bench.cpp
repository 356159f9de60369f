// ftp_upload_bench.cpp - what the frame pays for the background uploads
// when there is nothing to send: no engine, and an engine with an empty
// queue.
#include <benchmark/benchmark.h>

#include "online/ftp/ftp_upload_engine.h"

namespace {

void BM_MonitorWithoutEngine(benchmark::State &state)
{
    delete_ftp_upload_engine();
    for (auto _ : state)
        monitor_ftp_upload_engine();
}
BENCHMARK(BM_MonitorWithoutEngine);

void BM_MonitorEmptyQueue(benchmark::State &state)
{
    create_ftp_upload_engine();
    for (auto _ : state)
        monitor_ftp_upload_engine();
    delete_ftp_upload_engine();
}
BENCHMARK(BM_MonitorEmptyQueue);

} // namespace
