// ironhaul prefs [--save-dir DIR] list | get KEY | set KEY VALUE | delete KEY
// Reads and edits the saved progress (prefs.sqlite) for players and testers.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Command.h"
#include "app/SaveDirectory.h"
#include "platform/SqliteKeyValueStore.h"

namespace {
// Target of the parsed arguments. The four pointers belong to the CLI app, which must outlive the
// run, and are asked with parsed() which command the user gave.
struct PrefsOptions {
    CommonOptions common;
    std::string key;
    std::string value;
    CLI::App* list = nullptr;
    CLI::App* get = nullptr;
    CLI::App* set = nullptr;
    CLI::App* remove = nullptr;
};

// True only when the whole text is an int. from_chars takes a minus sign but no plus, so a leading
// plus is skipped by hand: +5 gives 5, while 2147483648 is out of range and 5x leaves characters
// over.
bool ParseInt32(const std::string& text, int& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && begin != end;
}

// Keys are what the game writes: printable text, bounded. A control character (a newline) would
// let a key forge lines of `prefs list`.
constexpr size_t MaxKeyBytes = 200;
std::string KeyProblem(const std::string& key) {
    if (key.empty()) return "a key cannot be empty";
    if (key.size() > MaxKeyBytes) return "a key has at most " + std::to_string(MaxKeyBytes) + " bytes";
    for (unsigned char c : key)
        if (c < 0x20 || c == 0x7f) return "a key has no control characters (newline, tab...)";
    return {};
}

// A key as listed: control characters of keys written by older builds or other tools are escaped,
// so every key is one line.
std::string Printable(const std::string& key) {
    std::string out;
    for (unsigned char c : key) {
        if (c == '\\') out += "\\\\";
        else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else out += static_cast<char>(c);
    }
    return out;
}

// Status 2 marks a bad value or an absent key; a store that can't be used returns 1 instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "ironhaul prefs: %s\n", message.c_str());
    return 2;
}

int RunPrefs(const PrefsOptions& o) {
    int value = 0;
    if (!o.list->parsed())
        if (const std::string problem = KeyProblem(o.key); !problem.empty()) return Fail("'" + Printable(o.key) + "': " + problem);
    if (o.set->parsed() && !ParseInt32(o.value, value))
        return Fail("'" + o.value + "' is not a 32-bit integer (the value for key '" + o.key + "')");
    auto store = SqliteKeyValueStore::Open(SaveDirectory(o.common));
    const bool writes = o.set->parsed() || o.remove->parsed();
    if (!store->IsPersistent() && (writes || !store->IsReadOnly())) {
        std::fprintf(stderr, "ironhaul prefs: cannot %s the store in %s (see the error above)\n", writes ? "write" : "open",
                     SaveDirectory(o.common).c_str());
        return 1;
    }
    if (o.list->parsed()) {
        for (const auto& [key, v] : store->All()) std::printf("%s=%d\n", Printable(key).c_str(), v);
    } else if (o.get->parsed()) {
        if (!store->HasKey(o.key)) return Fail("no key '" + o.key + "' in " + store->Path());
        std::printf("%d\n", store->GetInt(o.key));
    } else if (o.set->parsed()) {
        store->SetInt(o.key, value);
    } else if (o.remove->parsed()) {
        if (!store->HasKey(o.key)) return Fail("no key '" + o.key + "' in " + store->Path());
        store->DeleteKey(o.key);
    }
    // A refused commit (a full disk) is an error: the value is not in the save.
    if (writes && store->LastCommitFailed()) {
        std::fprintf(stderr, "ironhaul prefs: cannot write the store in %s (see the error above)\n", SaveDirectory(o.common).c_str());
        return 1;
    }
    if (o.set->parsed()) std::printf("%s=%d\n", o.key.c_str(), value);
    return 0;
}
}  // namespace

CommandRun AddPrefsCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("prefs", "List, read and edit the saved progress (integer values by key)");
    auto o = std::make_shared<PrefsOptions>();
    AddCommonOptions(*sub, o->common);
    // Lets common options follow the nested command, as in get KEY --save-dir DIR. It must come
    // before the nested commands are added, since CLI11 copies the setting to them on creation.
    sub->fallthrough();
    sub->require_subcommand(1, 1);
    o->list = sub->add_subcommand("list", "Print every key=value, sorted by key");
    o->get = sub->add_subcommand("get", "Print the value of KEY");
    // All KEY arguments share one field, which works because exactly one nested command is
    // accepted.
    o->get->add_option("KEY", o->key, "Key")->required();
    o->set = sub->add_subcommand("set", "Store VALUE (a 32-bit integer) under KEY");
    o->set->add_option("KEY", o->key, "Key")->required();
    // Taken as text so that a bad number gets our own message.
    o->set->add_option("VALUE", o->value, "Value")->required();
    o->remove = sub->add_subcommand("delete", "Remove KEY");
    o->remove->add_option("KEY", o->key, "Key")->required();
    return [o] { return RunPrefs(*o); };
}
