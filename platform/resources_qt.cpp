// The resources compiled into the program as Qt resources, each resource's statement read
// (from its compact form, or parsed) when the resource is first asked for.
#include "platform/resources.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/ascii_case.h"
#include "platform/qt_application.h"
#include "platform/qt_module_state.h"

namespace platform {
namespace {

// Where resources/CMakeLists.txt puts the scripts and the id header.
const char kResourceFolder[] = ":/corvalind/resources";

// The bytes of an embedded file: in the program's data when stored uncompressed (as
// resources/CMakeLists.txt stores them), else unpacked into *storage.
std::optional<std::string_view> EmbeddedBytes(const QString& path, std::string* storage) {
    const QResource resource(path);
    if (!resource.isValid()) {
        return std::nullopt;
    }
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return std::string_view(reinterpret_cast<const char*>(resource.data()),
                                static_cast<std::size_t>(resource.size()));
    }
    const QByteArray bytes = resource.uncompressedData();
    storage->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return std::string_view(*storage);
}

bool ReadEmbedded(const QString& path, std::string* text) {
    std::string storage;
    const std::optional<std::string_view> bytes = EmbeddedBytes(path, &storage);
    if (!bytes) {
        return false;
    }
    text->assign(bytes->data(), bytes->size());
    return true;
}

// Included files are found by their last path component among the embedded files.
bool ReadEmbeddedInclude(const std::string& name, std::string* text) {
    const std::size_t slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return ReadEmbedded(QString(kResourceFolder) + "/" + QString::fromStdString(base), text);
}

// The look-up tables of sets whose addresses stay fixed; a later set's resources take the
// place of earlier ones with the same key.
struct Tables {
    std::map<int, const Menu*> menusByNumber;
    std::map<std::string, const Menu*> menusByName; // upper case
    std::map<int, const std::string*> strings;
    std::map<int, const DialogTemplate*> dialogs;
    std::map<int, const AcceleratorTable*> accelerators;
    std::map<int, const ToolbarResource*> toolbars;
    std::map<int, const BitmapResource*> bitmaps;
    std::map<std::string, const BitmapResource*> bitmapsByName; // upper case
};

// Bitmap files lie beside the script that names them.
void PlaceBitmaps(ResourceSet* set, const QString& folder) {
    for (BitmapResource& b : set->bitmaps) {
        b.path = (folder + "/" + QString::fromStdString(b.fileName)).toStdString();
    }
}

void IndexSet(Tables* tables, const ResourceSet& set) {
    for (const Menu& m : set.menus) {
        if (m.name.empty()) {
            tables->menusByNumber[m.number] = &m;
        } else {
            tables->menusByName[AsciiUpper(m.name)] = &m;
        }
    }
    for (const auto& [id, text] : set.strings) {
        tables->strings[id] = &text;
    }
    for (const DialogTemplate& d : set.dialogs) {
        tables->dialogs[d.id] = &d;
    }
    for (const AcceleratorTable& a : set.accelerators) {
        tables->accelerators[a.id] = &a;
    }
    for (const ToolbarResource& t : set.toolbars) {
        tables->toolbars[t.id] = &t;
    }
    for (const BitmapResource& b : set.bitmaps) {
        if (b.name.empty()) {
            tables->bitmaps[b.id] = &b;
        } else {
            tables->bitmapsByName[AsciiUpper(b.name)] = &b;
        }
    }
}

// One compiled-in script: its statements as the index places them, parsed one by one when
// their resources are first asked for, or the whole script.
struct Script {
    std::string fileName;                           // in the embedded folder
    std::optional<std::string_view> text;           // read at the first parse
    std::string storage;                            // of a compressed text
    bool located = false;                           // the index's layout fits the text
    IndexedScript index;                            // size, hash, directives
    std::vector<ScriptSpan> statements;             // of the indexed keys, distinct
    std::vector<std::string_view> compiled;         // their compact forms, when written
    std::vector<std::unique_ptr<ResourceSet>> sets; // per statement; null until parsed
    std::unique_ptr<ResourceSet> whole;             // null until parsed whole
    std::unique_ptr<ResourceStatementParser> parser; // of its statements, made at the first
};

// The compiled-in scripts and the scripts tests add, whose resources come first. Lives until
// the process ends.
struct Store {
    std::mutex lock; // the engine's thread reads its texts too
    std::vector<Script> scripts;
    // Resource key -> script and statement (-1: the script is parsed whole); empty without
    // a usable index.
    std::unordered_map<std::string, std::pair<int, int>> keys;
    Tables loaded;
    Tables added;
    std::map<std::string, std::unique_ptr<ResourceSet>> addedSets; // by path
    std::unique_ptr<ResourceSet> whole;                            // LoadedResources()
    std::map<std::string, std::optional<std::string>> includes;    // read once, by name
    std::string compiled; // the statements' compact forms when stored compressed
};

// The embedded files the scripts include, each read once: every statement of a script reads
// the headers its directives include.
IncludeReader CachedIncludes(Store* store) {
    return [store](const std::string& name, std::string* text) {
        auto [at, added] = store->includes.try_emplace(name);
        if (added) {
            std::string read;
            if (ReadEmbeddedInclude(name, &read)) {
                at->second = std::move(read);
            }
        }
        if (!at->second) {
            return false;
        }
        *text = *at->second;
        return true;
    };
}

// The statements' compact forms of the scripts they fit (the same text and statements).
void OpenCompiled(Store* store) {
    const std::optional<std::string_view> bytes =
        EmbeddedBytes(QString(kResourceFolder) + "/resource_statements.bin", &store->compiled);
    std::vector<CompiledScript> compiled;
    if (!bytes || !ReadCompiledScripts(*bytes, &compiled)) {
        return;
    }
    std::size_t next = 0; // both lists follow the scripts' order
    for (CompiledScript& c : compiled) {
        while (next < store->scripts.size() && store->scripts[next].fileName != c.fileName) {
            ++next;
        }
        if (next == store->scripts.size()) {
            return;
        }
        Script& script = store->scripts[next];
        if (script.index.layout.complete && c.hash == script.index.hash &&
            c.statements.size() == script.statements.size()) {
            script.compiled = std::move(c.statements);
        }
    }
}

// Reads the script list and the index; without an index (or one of other scripts) every
// script is parsed whole at the first look-up.
void OpenStore(Store* store) {
    std::vector<std::string> names;
    for (const QString& name : EmbeddedFolderNames(kResourceFolder)) {
        if (name.endsWith(".rc")) {
            names.push_back(name.toStdString());
        }
    }
    if (names.empty()) {
        std::fprintf(stderr, "corvalind: no resource scripts are linked into this program\n");
        return;
    }
    std::sort(names.begin(), names.end());
    for (std::string& name : names) {
        store->scripts.emplace_back().fileName = std::move(name);
    }
    std::string indexText;
    std::vector<IndexedScript> indexed;
    if (!ReadEmbedded(QString(kResourceFolder) + "/resource_index.txt", &indexText) ||
        !ParseResourceIndex(indexText, &indexed) || indexed.size() != store->scripts.size()) {
        return;
    }
    for (std::size_t i = 0; i < indexed.size(); ++i) {
        if (indexed[i].fileName != store->scripts[i].fileName) {
            return;
        }
    }
    for (std::size_t i = 0; i < indexed.size(); ++i) {
        Script& script = store->scripts[i];
        script.index = std::move(indexed[i]);
        const bool complete = script.index.layout.complete;
        const std::vector<int> statements = LayoutStatements(script.index.layout, &script.statements);
        for (std::size_t k = 0; k < statements.size(); ++k) {
            store->keys.emplace(std::move(script.index.layout.keys[k].first),
                                std::make_pair(static_cast<int>(i), complete ? statements[k] : -1));
        }
        if (!complete) {
            script.statements.clear();
        }
        script.index.layout.keys.clear();
        script.sets.resize(script.statements.size());
    }
    OpenCompiled(store);
}

[[noreturn]] void StopOnScriptError(const std::string& error) {
    std::fprintf(stderr, "corvalind: error in the resources: %s\n", error.c_str());
    std::exit(EXIT_FAILURE);
}

// The script's text, read once; an unreadable script stops the program.
std::string_view ScriptText(Script* script) {
    if (!script->text) {
        script->text = EmbeddedBytes(
            QString(kResourceFolder) + "/" + QString::fromStdString(script->fileName),
            &script->storage);
        if (!script->text) {
            std::fprintf(stderr, "corvalind: cannot read the resource script resources/%s\n",
                         script->fileName.c_str());
            std::exit(EXIT_FAILURE);
        }
        script->located = script->index.layout.complete &&
                          script->text->size() == script->index.size &&
                          ResourceScriptHash(*script->text) == script->index.hash;
    }
    return *script->text;
}

void AddParsed(Store* store, std::unique_ptr<ResourceSet>* slot, std::unique_ptr<ResourceSet> set) {
    PlaceBitmaps(set.get(), kResourceFolder);
    IndexSet(&store->loaded, *set);
    *slot = std::move(set);
}

// A malformed script stops the program with its file and line.
void ParseWhole(Store* store, Script* script) {
    if (script->whole != nullptr) {
        return;
    }
    const std::string text(ScriptText(script));
    auto set = std::make_unique<ResourceSet>();
    std::string error;
    if (!ParseResourceScript(text, "resources/" + script->fileName, set.get(), &error,
                             CachedIncludes(store))) {
        StopOnScriptError(error);
    }
    AddParsed(store, &script->whole, std::move(set));
}

// Takes the statement's resources from its compact form, or parses the statement (the whole
// script when the index does not place it).
void ParseStatement(Store* store, Script* script, int statement) {
    if (script->whole != nullptr) {
        return;
    }
    const std::string_view text = ScriptText(script);
    if (statement < 0 || !script->located) {
        ParseWhole(store, script);
        return;
    }
    std::unique_ptr<ResourceSet>& slot = script->sets[static_cast<std::size_t>(statement)];
    if (slot != nullptr) {
        return;
    }
    if (!script->compiled.empty()) {
        auto set = std::make_unique<ResourceSet>();
        if (DecodeResourceSet(script->compiled[static_cast<std::size_t>(statement)], set.get())) {
            AddParsed(store, &slot, std::move(set));
            return;
        }
    }
    if (script->parser == nullptr) {
        script->parser = std::make_unique<ResourceStatementParser>(CachedIncludes(store));
    }
    auto set = std::make_unique<ResourceSet>();
    std::string error;
    if (!script->parser->Parse(text, "resources/" + script->fileName,
                               script->index.layout.directives,
                               script->statements[static_cast<std::size_t>(statement)], set.get(),
                               &error)) {
        StopOnScriptError(error);
    }
    AddParsed(store, &slot, std::move(set));
}

void ParseAllScripts(Store* store) {
    for (Script& script : store->scripts) {
        ParseWhole(store, &script);
    }
}

Store& TheStore() {
    static Store* const store = [] {
        auto* opened = new Store; // lives until the process ends
        OpenStore(opened);
        return opened;
    }();
    return *store;
}

template <typename Map, typename Key>
auto FindIn(const Map& map, const Key& key) -> typename Map::mapped_type {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// The resource of the key in the tables' map (an added script's first), parsing the statement
// that defines it on the first look-up.
template <typename Map, typename Key>
auto Find(Map Tables::*map, const Key& key, const std::string& indexKey) ->
    typename Map::mapped_type {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    if (auto added = FindIn(store.added.*map, key)) {
        return added;
    }
    if (auto loaded = FindIn(store.loaded.*map, key)) {
        return loaded;
    }
    if (store.keys.empty()) {
        ParseAllScripts(&store);
    } else if (const auto found = store.keys.find(indexKey); found != store.keys.end()) {
        ParseStatement(&store, &store.scripts[static_cast<std::size_t>(found->second.first)],
                       found->second.second);
    }
    return FindIn(store.loaded.*map, key);
}

} // namespace

// The entries as the resource tree holds them: a listing through the file system layer would
// look each entry up again in every embedded tree the process holds.
QStringList EmbeddedFolderNames(const QString& folder) {
    struct Folder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    return Folder(folder).children();
}

const ResourceSet& LoadedResources() {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    if (store.whole == nullptr) {
        ParseAllScripts(&store);
        store.whole = std::make_unique<ResourceSet>();
        ResourceSet& whole = *store.whole;
        for (const Script& script : store.scripts) {
            const std::unique_ptr<ResourceSet>& set = script.whole;
            whole.menus.insert(whole.menus.end(), set->menus.begin(), set->menus.end());
            whole.strings.insert(whole.strings.end(), set->strings.begin(), set->strings.end());
            whole.dialogs.insert(whole.dialogs.end(), set->dialogs.begin(), set->dialogs.end());
            whole.accelerators.insert(whole.accelerators.end(), set->accelerators.begin(),
                                      set->accelerators.end());
            whole.toolbars.insert(whole.toolbars.end(), set->toolbars.begin(),
                                  set->toolbars.end());
            whole.bitmaps.insert(whole.bitmaps.end(), set->bitmaps.begin(), set->bitmaps.end());
        }
    }
    return *store.whole;
}

std::vector<std::string> ParsedResourceScripts() {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    std::vector<std::string> names;
    for (const Script& script : store.scripts) {
        if (script.whole != nullptr ||
            std::any_of(script.sets.begin(), script.sets.end(),
                        [](const std::unique_ptr<ResourceSet>& set) { return set != nullptr; })) {
            names.push_back(script.fileName);
        }
    }
    return names;
}

std::vector<std::string> ParsedResourceKeys() {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    std::set<std::string> keys;
    for (const Script& script : store.scripts) {
        for (const std::unique_ptr<ResourceSet>& set : script.sets) {
            if (set != nullptr) {
                for (std::string& key : ResourceKeys(*set)) {
                    keys.insert(std::move(key));
                }
            }
        }
        if (script.whole != nullptr) {
            for (std::string& key : ResourceKeys(*script.whole)) {
                keys.insert(std::move(key));
            }
        }
    }
    return {keys.begin(), keys.end()};
}

const Menu* FindMenu(int number) {
    return Find(&Tables::menusByNumber, number, "menu#" + std::to_string(number));
}

const Menu* FindMenu(const std::string& name) {
    const std::string upper = AsciiUpper(name);
    return Find(&Tables::menusByName, upper, "menu:" + upper);
}

std::optional<std::string> FindTableString(int id) {
    const std::string* text = Find(&Tables::strings, id, "string#" + std::to_string(id));
    if (text == nullptr) {
        return std::nullopt;
    }
    return *text;
}

const DialogTemplate* FindDialog(int id) {
    return Find(&Tables::dialogs, id, "dialog#" + std::to_string(id));
}

const AcceleratorTable* FindAccelerators(int id) {
    return Find(&Tables::accelerators, id, "accel#" + std::to_string(id));
}

const ToolbarResource* FindToolbar(int id) {
    return Find(&Tables::toolbars, id, "toolbar#" + std::to_string(id));
}

const BitmapResource* FindBitmap(int id) {
    return Find(&Tables::bitmaps, id, "bitmap#" + std::to_string(id));
}

const BitmapResource* FindBitmap(const std::string& name) {
    const std::string upper = AsciiUpper(name);
    return Find(&Tables::bitmapsByName, upper, "bitmap:" + upper);
}

bool AddResourceScript(const std::string& path, std::string* error) {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    if (store.addedSets.count(path) != 0) {
        return true;
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": cannot be read";
        return false;
    }
    const QByteArray bytes = file.readAll();
    auto set = std::make_unique<ResourceSet>();
    if (!ParseResourceScript(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             path, set.get(), error, ReadEmbeddedInclude)) {
        return false;
    }
    PlaceBitmaps(set.get(), QFileInfo(QString::fromStdString(path)).absolutePath());
    IndexSet(&store.added, *set);
    store.addedSets[path] = std::move(set);
    return true;
}

bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         std::string* error) {
    return ParseResourceScript(text, fileName, out, error, ReadEmbeddedInclude);
}

} // namespace platform
