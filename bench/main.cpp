// Machines are noisy, so every goal is a ratio within this one run, each side at its best repetition.

#include "bench/BusyScene.h"
#include "bench/Replay.h"
#include "client/net/Frames.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace kav {
namespace {

/// A process has one rig at a time, and a scene takes a while to set up.
std::unique_ptr<BusyScene> currentScene;
/// The floor of the scene of scale 1, recorded once as soon as the scene is set up, so that it is the same picture
/// whatever ran before.
std::unique_ptr<Replay> currentFloor;

BusyScene& sceneOf(int scale) {
    if (!currentScene || currentScene->scale != scale) {
        currentFloor.reset();
        currentScene.reset();
        currentScene = std::make_unique<BusyScene>(scale);
        if (scale == 1)
            currentFloor =
                std::make_unique<Replay>(currentScene->rig.engine().graphics(), [] { currentScene->paint(); });
    }
    return *currentScene;
}

void paint(benchmark::State& state) {
    BusyScene& scene = sceneOf(static_cast<int>(state.range()));
    for (auto _ : state)
        scene.paint();
}

void floor(benchmark::State& state) {
    sceneOf(1);
    for (auto _ : state)
        currentFloor->draw();
    state.counters["quads"] = currentFloor->quadCount();
}

void step(benchmark::State& state) {
    BusyScene& scene = sceneOf(static_cast<int>(state.range()));
    for (auto _ : state) {
        state.PauseTiming();
        scene.queueMoves();
        state.ResumeTiming();
        scene.rig.stepUnpainted(1);
    }
}

constexpr std::array<uint8_t, 7> KEY{0x5A, 0x13, 0xC4, 0x07, 0x99, 0x21, 0x6E};

/// A megabyte as a busy map brings it: mostly moves, now and then a chat line or an icon. Each run of it is a whole
/// number of keys long.
Bytes traffic() {
    myWriter stream;
    while (stream.bytes().size() < 1'000'000 || stream.bytes().size() % KEY.size() != 0) {
        for (int i = 0; i < 22; ++i) {
            const Bytes payload(i < 20 ? 8 : 60);
            stream.writeByte(i < 20 ? Cmd::PLAYER_MOVE : Cmd::CHAT_MAP);
            stream.writeShort(std::ssize(payload));
            stream.write(payload);
        }
        stream.write(Bytes{static_cast<uint8_t>(Cmd::REQUEST_ICON), 0x80, 0x88, 0x80});
        stream.write(Bytes(0x800));
    }
    Bytes keyed = *stream.getData();
    KeyStream({KEY.begin(), KEY.end()}).apply(keyed);
    return keyed;
}

void decode(benchmark::State& state) {
    constexpr std::size_t READ_SIZE = 16 * 1024;
    const Bytes stream = traffic();
    FrameReader reader(true);
    reader.keyStream = KeyStream({KEY.begin(), KEY.end()});
    for (auto _ : state) {
        for (std::size_t at = 0; at < stream.size(); at += READ_SIZE) {
            reader.append(ByteView(stream).subspan(at, std::min(READ_SIZE, stream.size() - at)));
            while (auto message = reader.next())
                benchmark::DoNotOptimize(message);
        }
    }
    if (reader.isBroken())
        state.SkipWithError("the stream did not decode");
}

void bareXor(benchmark::State& state) {
    Bytes stream = traffic();
    std::size_t keyLength = KEY.size();
    benchmark::DoNotOptimize(keyLength); // A real key's length is not known in advance.
    for (auto _ : state) {
        std::size_t position = 0;
        for (uint8_t& byte : stream) {
            byte ^= KEY.data()[position];
            position = position + 1 == keyLength ? 0 : position + 1;
        }
        benchmark::ClobberMemory();
    }
}

/// Each repetition has a warm-up of its own; options given on the command line come later and win.
constexpr std::array<const char*, 2> DEFAULT_OPTIONS{"--benchmark_min_time=0.3", "--benchmark_min_warmup_time=0.1"};

/// What is compared runs in turns, a repetition of each in every round, so that a machine that slows down or speeds up
/// meanwhile weighs on both sides alike. A group shares one scene, which takes a while to set up.
constexpr int ROUNDS = 5;

void registerInRounds() {
    for (int round = 0; round < ROUNDS; ++round) {
        benchmark::RegisterBenchmark("paint", paint)->Arg(1);
        benchmark::RegisterBenchmark("floor", floor);
        benchmark::RegisterBenchmark("step", step)->Arg(1);
    }
    for (int round = 0; round < ROUNDS; ++round) {
        benchmark::RegisterBenchmark("paint", paint)->Arg(4);
        benchmark::RegisterBenchmark("step", step)->Arg(4);
    }
    for (int round = 0; round < ROUNDS; ++round) {
        benchmark::RegisterBenchmark("decode", decode);
        benchmark::RegisterBenchmark("bareXor", bareXor);
    }
}

class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            double& best = times_.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// In the default time unit; not a number when it was filtered out.
    double best(const std::string& name) const { return times_.contains(name) ? times_.at(name) : std::nan(""); }
    double ratio(const std::string& a, const std::string& b) const { return best(a) / best(b); }

private:
    std::map<std::string, double> times_;
};

/// The in-process sandbox is counted too.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What frames with all three tabs running draw, beyond what the shown tab paints.
double hiddenDrawCalls(BusyScene& scene) {
    engine::Graphics& graphics = scene.rig.engine().graphics();
    const Client* shown = &Client::current();
    int hidden = 0;
    graphics.onQuad = [&](const engine::Quad&) { hidden += &Client::current() != shown; };
    scene.rig.step(50);
    graphics.onQuad = nullptr;
    return hidden;
}

void report(const char* measure, double value, double limit, bool isUpperLimit = true) {
    const bool isMet = isUpperLimit ? value <= limit : value >= limit;
    std::printf("%-46s %8.3f   at %-5s %-5g %s\n", measure, value, isUpperLimit ? "most" : "least", limit,
                std::isnan(value) ? "not run"
                : isMet           ? "met"
                                  : "NOT MET");
}

} // namespace
} // namespace kav

int main(int argc, char** argv) {
    using namespace kav;
    std::vector<char*> options{argv[0]};
    for (const char* option : DEFAULT_OPTIONS)
        options.push_back(const_cast<char*>(option));
    options.insert(options.end(), argv + 1, argv + argc);
    int count = static_cast<int>(options.size());
    benchmark::Initialize(&count, options.data());
    registerInRounds();
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);

    const double hidden = hiddenDrawCalls(sceneOf(1));
    const double resident = residentMegabytes();
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    currentFloor.reset();
    currentScene.reset();

    std::printf("\n");
    report("painting the busy frame / floor", times.ratio("paint/1", "floor"), 1.25);
    report("a step of three busy clients / floor", times.ratio("step/1", "floor"), 0.1);
    report("draw calls of hidden tabs", hidden, 0);
    report("four times the objects: update", times.ratio("step/4", "step/1"), 5);
    report("four times the objects: paint", times.ratio("paint/4", "paint/1"), 5);
    report("speed of decoding frames / bare XOR", times.ratio("bareXor", "decode"), 0.5, false);
    report("megabytes resident, three busy tabs, headless", resident, 120);
    // What the real program's frames are compared with (bench/run).
    std::printf("\nthe floor in ms: %.3f\n", times.best("floor") / 1000);
}
