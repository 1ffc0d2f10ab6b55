// Ironhaul game binary: ironhaul <subcommand> [options]. Unknown flags or subcommands exit 2.
#include <cstdio>
#include <map>

#include "app/Command.h"

void AddCommonOptions(CLI::App& sub, CommonOptions& options) {
    sub.add_option("--save-dir", options.saveDir, "Directory of the saved progress (default: the per-user data folder)");
    sub.add_option("--seed", options.seed, "Seed of the game's random source");
}

int main(int argc, char** argv) {
    CLI::App app{"Ironhaul: lead an armoured train through hordes of zombies.", "ironhaul"};
    app.require_subcommand(1, 1);
    std::map<std::string, CommandRun> commands;
    commands["play"] = AddPlayCommand(app);
    commands["sim"] = AddSimCommand(app);
    commands["check-content"] = AddCheckContentCommand(app);
    commands["prefs"] = AddPrefsCommand(app);
    commands["bench"] = AddBenchCommand(app);
    commands["soak"] = AddSoakCommand(app);
    commands["balance"] = AddBalanceCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "ironhaul: %s\nRun 'ironhaul --help' for the subcommands and their options.\n", e.what());
        return 2;
    }
    for (auto* sub : app.get_subcommands())
        if (auto it = commands.find(sub->get_name()); it != commands.end()) return it->second();
    return 2;
}
