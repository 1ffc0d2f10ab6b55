// Ironhaul game binary: ironhaul <subcommand> [options]. Unknown flags or subcommands exit 2.
#include <cstdio>
#include <map>
#include <set>

#include "app/Command.h"
#include "app/ContentRootOption.h"
#include "app/OptionChecks.h"
// On Android, SDL's activity calls SDL_main: this header renames main so; elsewhere it changes nothing.
#include <SDL_main.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <initializer_list>

// Sanitizer builds only: the system libraries that SDL and the GL driver load and unload at run time
// (the bus client, Mesa's GLX/EGL and its software driver) stay mapped for the whole run. Unloaded,
// their allocations could not be told from the game's in LeakSanitizer's report; mapped, the leaks
// inside them are named and suppressed by library (.ci/lsan.supp).
[[gnu::constructor]] static void KeepSystemLibrariesMapped() {
    for (const char* name : {"libdbus-1.so.3", "libGLX_mesa.so.0", "libEGL_mesa.so.0",
                             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(name, RTLD_LAZY | RTLD_NODELETE);
}
#endif

void AddSaveDirOption(CLI::App& sub, std::string& saveDir) {
    sub.add_option("--save-dir", saveDir, "Directory of the saved progress (default: the per-user data folder)")
        ->check(OptionChecks::NonEmpty());
}

void AddCommonOptions(CLI::App& sub, CommonOptions& options) {
    AddSaveDirOption(sub, options.saveDir);
    sub.add_option("--seed", options.seed, "Seed of the game's random source")->check(OptionChecks::Seed());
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
    // The subcommands that read content; each chooses the content folder once, before it runs.
    const std::set<std::string> readContent = {"play", "sim", "balance", "check-content", "soak"};
    std::string contentDir;
    for (const std::string& name : readContent) ContentRootOption::Add(*app.get_subcommand(name), contentDir);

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
    for (auto* sub : app.get_subcommands()) {
        if (readContent.count(sub->get_name()) && !ContentRootOption::Choose(contentDir)) return 2;
        if (auto it = commands.find(sub->get_name()); it != commands.end()) return it->second();
    }
    return 2;
}
