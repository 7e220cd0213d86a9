// decode of a C file: finding the configuration array must take time in
// proportion to the file. The hostile input is "configuration[" over and
// over with no "]" (each copy once made the search run to the end of the
// file); the others are what a 1 MiB C file more usually holds. Arg: size in
// KiB, so that a time growing faster than the size shows.

#include <benchmark/benchmark.h>

#include <string>

#include "files/HeaderWord.h"

namespace {

std::string Repeated(const std::string& piece, std::size_t size) {
    std::string text;
    while (text.size() + piece.size() <= size) text += piece;
    return text;
}

void Decode(benchmark::State& state, const std::string& piece) {
    const std::string text = Repeated(piece, static_cast<std::size_t>(state.range(0)) * 1024);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(nrf::ConfigurationArrayBytes(text, "bench.h"));
        } catch (const nrf::Error&) {
            // Every input here is refused in the end: the search is what is timed.
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void BM_OpenBracketsRepeated(benchmark::State& state) {
    Decode(state, "configuration[");
}
BENCHMARK(BM_OpenBracketsRepeated)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_DeclarationsRepeated(benchmark::State& state) {
    Decode(state, "extern const unsigned char configuration[15];\n");
}
BENCHMARK(BM_DeclarationsRepeated)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_OtherArraysRepeated(benchmark::State& state) {
    Decode(state, "const unsigned char table[] = { 0x01, 0x02, 0x03 };\n");
}
BENCHMARK(BM_OtherArraysRepeated)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
