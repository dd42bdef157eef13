// The resources compiled into the program as Qt resources, parsed at first use.
#include "platform/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/ascii_case.h"
#include "platform/qt_module_state.h"

namespace platform {
namespace {

// Where resources/CMakeLists.txt puts the scripts and the id header.
const char kResourceFolder[] = ":/corvalind/resources";

bool ReadEmbedded(const QString& path, std::string* text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    text->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// Included files are found by their last path component among the embedded files.
bool ReadEmbeddedInclude(const std::string& name, std::string* text) {
    const std::size_t slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return ReadEmbedded(QString(kResourceFolder) + "/" + QString::fromStdString(base), text);
}

struct Store {
    ResourceSet set;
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

// Indexes a set whose address stays fixed; a later set's resources take the place of
// earlier ones with the same key.
void IndexSet(Store* store, const ResourceSet& set) {
    for (const Menu& m : set.menus) {
        if (m.name.empty()) {
            store->menusByNumber[m.number] = &m;
        } else {
            store->menusByName[AsciiUpper(m.name)] = &m;
        }
    }
    for (const auto& [id, text] : set.strings) {
        store->strings[id] = &text;
    }
    for (const DialogTemplate& d : set.dialogs) {
        store->dialogs[d.id] = &d;
    }
    for (const AcceleratorTable& a : set.accelerators) {
        store->accelerators[a.id] = &a;
    }
    for (const ToolbarResource& t : set.toolbars) {
        store->toolbars[t.id] = &t;
    }
    for (const BitmapResource& b : set.bitmaps) {
        if (b.name.empty()) {
            store->bitmaps[b.id] = &b;
        } else {
            store->bitmapsByName[AsciiUpper(b.name)] = &b;
        }
    }
}

// Fills the store in place: its maps point into its own set.
void LoadStore(Store* storeOut) {
    Store& store = *storeOut;
    const QDir folder(kResourceFolder);
    const QStringList names = folder.entryList({"*.rc"}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "corvalind: no resource scripts are linked into this program\n");
        return;
    }
    std::vector<ResourceScript> scripts;
    for (const QString& name : names) {
        ResourceScript script;
        script.fileName = "resources/" + name.toStdString();
        if (!ReadEmbedded(folder.filePath(name), &script.text)) {
            std::fprintf(stderr, "corvalind: cannot read the resource script %s\n",
                         script.fileName.c_str());
            std::exit(EXIT_FAILURE);
        }
        scripts.push_back(std::move(script));
    }
    std::string error;
    if (!ParseResourceScripts(scripts, &store.set, &error, ReadEmbeddedInclude)) {
        std::fprintf(stderr, "corvalind: error in the resources: %s\n", error.c_str());
        std::exit(EXIT_FAILURE);
    }
    PlaceBitmaps(&store.set, kResourceFolder);
    IndexSet(&store, store.set);
}

Store& Mutable() {
    static Store* const store = [] {
        auto* loaded = new Store; // lives until the process ends
        LoadStore(loaded);
        return loaded;
    }();
    return *store;
}

// Scripts added by tests, by file name; the list keeps each set at its address.
// Never destroyed: the sets it holds live until the process ends, as the loaded resources do.
std::map<std::string, const ResourceSet*>& AddedScripts() {
    static auto* added = new std::map<std::string, const ResourceSet*>;
    return *added;
}

const Store& Loaded() {
    return Mutable();
}

template <typename Map, typename Key>
auto FindIn(const Map& map, const Key& key) -> typename Map::mapped_type {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

const ResourceSet& LoadedResources() {
    return Loaded().set;
}

const Menu* FindMenu(int number) {
    return FindIn(Loaded().menusByNumber, number);
}

const Menu* FindMenu(const std::string& name) {
    return FindIn(Loaded().menusByName, AsciiUpper(name));
}

std::optional<std::string> FindTableString(int id) {
    const std::string* text = FindIn(Loaded().strings, id);
    if (text == nullptr) {
        return std::nullopt;
    }
    return *text;
}

const DialogTemplate* FindDialog(int id) {
    return FindIn(Loaded().dialogs, id);
}

const AcceleratorTable* FindAccelerators(int id) {
    return FindIn(Loaded().accelerators, id);
}

const ToolbarResource* FindToolbar(int id) {
    return FindIn(Loaded().toolbars, id);
}

const BitmapResource* FindBitmap(int id) {
    return FindIn(Loaded().bitmaps, id);
}

const BitmapResource* FindBitmap(const std::string& name) {
    return FindIn(Loaded().bitmapsByName, AsciiUpper(name));
}

bool AddResourceScript(const std::string& path, std::string* error) {
    if (AddedScripts().count(path) != 0) {
        return true;
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": cannot be read";
        return false;
    }
    const QByteArray bytes = file.readAll();
    auto* set = new ResourceSet; // lives until the process ends, as the loaded resources do
    if (!ParseResourceScript(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             path, set, error, ReadEmbeddedInclude)) {
        delete set;
        return false;
    }
    PlaceBitmaps(set, QFileInfo(QString::fromStdString(path)).absolutePath());
    IndexSet(&Mutable(), *set);
    AddedScripts()[path] = set;
    return true;
}

bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         std::string* error) {
    return ParseResourceScript(text, fileName, out, error, ReadEmbeddedInclude);
}

} // namespace platform
