/*
 * Describes the command line with CLI11, parses it, and then runs one command. Each subcommand has
 * its own options struct, filled during the parse, and a callback that puts the matching Run call
 * into a shared `command` variable. That variable starts out holding the game, so a line without a
 * subcommand plays it. Parsing finishes before anything runs, which keeps a bad command line
 * (status 2) apart from a command that failed (status 1).
 */
#include "app/App.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include <CLI/CLI.hpp>

#include "app/AutoplayCommand.h"
#include "app/CommandLine.h"
#include "app/GameCommand.h"
#include "app/LevelInfoCommand.h"
#include "app/RunCommand.h"
#include "app/ScreenshotCommand.h"
#include "app/ToolContext.h"

#ifndef HEXPOP_VERSION
// Used when the build defines no version: --version then prints "hexpop unknown".
#define HEXPOP_VERSION "unknown"
#endif

namespace hexpop {
namespace {

// "usage: hexpop screenshot --scene NAME --out FILE [OPTIONS]": what must be given, from the
// definitions themselves.
std::string Usage(const CLI::App& app, const std::string& name) {
    std::string u = "usage: " + name;
    for (const CLI::Option* o : app.get_options()) {
        // Optional settings are covered by the closing [OPTIONS], so only what the user must
        // supply is spelled out.
        if (!o->get_required()) continue;
        u += " ";
        // A positional argument is given without a name, so level-info's usage reads "hexpop
        // level-info PATH [OPTIONS]".
        if (!o->get_positional()) u += o->get_name() + " ";
        u += o->get_type_name();
    }
    u += " [OPTIONS]";
    // The root app has no parent, so the command placeholder appears in its usage and not in a
    // subcommand's.
    if (&app == app.get_parent() || !app.get_parent()) u += " [COMMAND]";
    return u + "\n'" + name + " --help' lists every option";
}

// CLI11 adds a validator's description to the option's type name, which Usage and the help print.
// The empty description keeps that name a plain WxH.
CLI::Validator SizeCheck() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            int w = 0, h = 0;
            // w and h are looked at only once ParseSize has succeeded. "8192x1" passes; "0x960"
            // and "8193x960" are refused.
            if (!ScreenshotCommand::ParseSize(s, w, h) || w < 1 || h < 1 || w > 8192 || h > 8192)
                return "needs WIDTHxHEIGHT in pixels (1 to 8192 each), got \"" + s + "\"";
            // To CLI11 an empty string means the value is accepted; other text is the error
            // message.
            return {};
        },
        "");
}

}  // namespace

// Skips the program's name, so argc must be at least 1.
int App::Main(int argc, char** argv) {
    return Run({argv + 1, argv + argc});
}

int App::Run(std::vector<std::string> args) {
    // CLI11 keeps references to the option variables below, and the lambdas capture them by
    // reference. They all have to live until command() returns, which is why the whole setup stays
    // in this one function.
    CLI::App app{"hexpop: a bubble-shooter puzzle game. With no command, the game itself.", "hexpop"};
    app.set_version_flag("--version", std::string("hexpop ") + HEXPOP_VERSION);
    // At most one subcommand; the minimum of 0 is what lets the bare program start the game.
    app.require_subcommand(0, 1);
    std::function<int()> command;

    GameCommand::Options game;
    CommandLine::AddScene(app, game.scene, "the scene to play (default: the map, or the game with --level)");
    CommandLine::AddLevel(app, game.level, "the level to play (stored as the open level)");
    CommandLine::AddData(app, game.data);
    CommandLine::AddPrefs(app, game.prefs, "the preferences folder (default: the player's)");
    app.add_flag("--headless", game.headless, "run without a window or sound until stopped");
    CommandLine::AddVerbose(app);
    CommandLine::AddClock(app);
    CommandLine::AddSafeArea(app);
    // The default choice. A subcommand's final callback overwrites it, and only when that
    // subcommand was given.
    command = [&] { return GameCommand::Run(game); };

    RunCommand::Options run;
    CLI::App* runCmd =
        app.add_subcommand("run", "runs a scene headless following a script of shots and picks");
    CommandLine::AddScene(*runCmd, run.scene, "the scene to run: game (the default) or map");
    CommandLine::AddLevel(*runCmd, run.level, "the level to play (default: the stored one)");
    CommandLine::AddSeed(*runCmd, run.seed);
    runCmd
        ->add_option("--script", run.script,
                     "commands, one a line: aim X Y, release, shoot DEG, swap, wait S, settle [MAX], "
                     "check, key K, boost KIND, buy KIND, click PATH, pick N, clock SECONDS, pause, resume, restart, "
                     "prefs, state, screenshot FILE; '-' reads standard input")
        ->type_name("FILE|-")
        ->check(CommandLine::ReadableFile(true));
    CommandLine::AddPrefs(*runCmd, run.prefs, "the preferences folder (default: a temporary one)");
    CommandLine::AddFrameTime(*runCmd, run.frameTime);
    CommandLine::AddData(*runCmd, run.data);
    CommandLine::AddVerbose(*runCmd);
    CommandLine::AddClock(*runCmd);
    CommandLine::AddSafeArea(*runCmd);
    std::string runSize = "1080x1920";
    runCmd->add_option("--size", runSize, "the screen's size in pixels")
        ->type_name("WxH")
        ->check(SizeCheck())
        ->capture_default_str();
    // The size can be split only after parsing, when runSize holds the user's text or the default.
    // ParseSize's result is not needed here because SizeCheck has already refused bad input.
    runCmd->final_callback([&] {
        ScreenshotCommand::ParseSize(runSize, run.width, run.height);
        command = [&] { return RunCommand::Run(run); };
    });

    AutoplayCommand::Options autoplay;
    CLI::App* autoCmd =
        app.add_subcommand("autoplay", "a bot plays the level and reports wins, stars, score, shots");
    CommandLine::AddLevel(*autoCmd, autoplay.level, "the level to play")->required();
    // The lower bound of 1 matters: AutoplayCommand divides its totals by the number of games.
    // Games count from 0, so --games 3 --seed 5 plays seeds 5, 6 and 7.
    autoCmd->add_option("--games", autoplay.games, "games to play, game g on seed S + g")
        ->type_name("K")
        ->check(CLI::Range(1, 10000).description(""))
        ->capture_default_str();
    CommandLine::AddSeed(*autoCmd, autoplay.seed);
    autoCmd->add_option("--screenshot", autoplay.screenshot, "draw the end of the last game into this PNG")
        ->type_name("FILE");
    CommandLine::AddPrefs(*autoCmd, autoplay.prefs, "the preferences folder (default: a temporary one)");
    CommandLine::AddFrameTime(*autoCmd, autoplay.frameTime);
    CommandLine::AddData(*autoCmd, autoplay.data);
    CommandLine::AddVerbose(*autoCmd);
    CommandLine::AddClock(*autoCmd);
    autoCmd->final_callback([&] { command = [&] { return AutoplayCommand::Run(autoplay); }; });

    ScreenshotCommand::Options shot;
    std::string size = "540x960";
    CLI::App* shotCmd =
        app.add_subcommand("screenshot", "runs a scene headless and writes its last frame as a PNG");
    CommandLine::AddScene(*shotCmd, shot.scene, "the scene to draw")->required();
    CommandLine::AddLevel(*shotCmd, shot.level, "the level a game scene plays");
    CommandLine::AddSeconds(*shotCmd, "--after", shot.after, 0, 3600,
                            "seconds of game time before the picture");
    shotCmd->add_option("--size", size, "the picture's size in pixels")
        ->type_name("WxH")
        ->check(SizeCheck())
        ->capture_default_str();
    shotCmd->add_option("--out", shot.out, "the PNG file to write")->type_name("FILE")->required();
    CommandLine::AddSeed(*shotCmd, shot.seed);
    CommandLine::AddFrameTime(*shotCmd, shot.frameTime);
    CommandLine::AddData(*shotCmd, shot.data);
    CommandLine::AddPrefs(*shotCmd, shot.prefs, "the preferences folder (default: a temporary one)");
    CommandLine::AddVerbose(*shotCmd);
    CommandLine::AddClock(*shotCmd);
    CommandLine::AddSafeArea(*shotCmd);
    // Width and height reach the options here, before the stored command reads them.
    shotCmd->final_callback([&] {
        ScreenshotCommand::ParseSize(size, shot.width, shot.height);
        command = [&] { return ScreenshotCommand::Run(shot); };
    });

    LevelInfoCommand::Options info;
    CLI::App* infoCmd =
        app.add_subcommand("level-info", "prints what the game reads from a level file, as JSON");
    infoCmd->add_option("PATH", info.path, "the level file")
        ->type_name("PATH")
        ->required()
        ->check(CommandLine::ReadableFile());
    CommandLine::AddSeed(*infoCmd, info.seed);
    infoCmd->add_flag("--mode-only", info.modeOnly, "only the level's mode, as the map reads it");
    CommandLine::AddVerbose(*infoCmd);
    CommandLine::AddClock(*infoCmd);
    infoCmd->final_callback([&] { command = [&] { return LevelInfoCommand::Run(info); }; });

    // CLI11 takes arguments from the back of the vector, so the first one has to be last.
    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive as exceptions, with exit code 0. CLI11 prints their
        // text and the status stays 0.
        if (e.get_exit_code() == 0) return app.exit(e);
        const CLI::App* failed = &app;
        std::string name = "hexpop";
        // Lists the subcommands met before the error, at most one here. The message and usage then
        // belong to "hexpop screenshot", say, and not to the whole program.
        for (const CLI::App* sub : app.get_subcommands()) {
            failed = sub;
            name += " " + sub->get_name();
        }
        std::fprintf(stderr, "%s: %s\n%s\n", name.c_str(), CommandLine::Printable(e.what()).c_str(),
                     Usage(*failed, name).c_str());
        return 2;
    }
    try {
        // Runs outside the parse block. Only ToolContext::Failure becomes status 1; other
        // exceptions pass on to the caller.
        return command();
    } catch (const ToolContext::Failure& e) {
        // The game has no subcommand, so its failures are reported under an empty name.
        std::string name = app.get_subcommands().empty() ? "" : app.get_subcommands().front()->get_name();
        ToolContext::Report(name, e.what());
        return 1;
    }
}

}  // namespace hexpop
