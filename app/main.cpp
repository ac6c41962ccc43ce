/*
 * Runs the game on an engine set up for the platform of this build, and turns an exception from
 * setting up or running into a message and a failing exit code.
 */
#include "Application.h"
#include "BuildSettings.h"
#include "engine/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

int main() try {
    engine::SystemClock clock;
    engine::Engine engine(
        {
            .title = "Kav",
            .platform = kav::BuildSettings::PLATFORM == "phone" ? engine::Platform::Phone : engine::Platform::Pc,
            .dataFolder = engine::userDataFolder("kav"),
            .resourceFolder = engine::resourceFolderBesideProgram(),
            .randomSeed = std::random_device{}(),
        },
        clock);
    // Declared after the engine, so it is destroyed before the engine it uses.
    kav::Application application(engine);
    application.start();
    engine.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kav: %s\n", error.what());
    return EXIT_FAILURE;
}
