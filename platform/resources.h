// The program's resources: menus, string lists, the string table, dialog templates and
// accelerators, from the resource scripts compiled into the executable; each resource's
// statement is read once (from the compact form written while building, or parsed), when the
// resource is first asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Flags of a menu item, as the resource scripts spell them.
enum MenuItemFlags : unsigned {
    kMenuGrayed = 0x0001,
    kMenuInactive = 0x0002,
    kMenuChecked = 0x0008,
    kMenuSeparator = 0x0800,
    kMenuPopup = 0x0010,
    kMenuHelp = 0x4000,
};

struct MenuItem {
    int id = 0;                     // command id; 0 for separators and popups
    std::string text;               // UTF-8, "\t" separates the accelerator part; escapes as stored
    unsigned flags = 0;             // MenuItemFlags
    std::vector<MenuItem> children; // items of a popup
    bool operator==(const MenuItem&) const = default;
};

struct Menu {
    int number = 0;              // numeric resource id, 0 when named
    std::string name;            // resource name ("IDR_STR_1600"), empty when numbered
    std::vector<MenuItem> items; // top-level items in order
    bool operator==(const Menu&) const = default;
};

struct DialogControl {
    std::string kind; // CONTROL, LTEXT, EDITTEXT, PUSHBUTTON, DEFPUSHBUTTON, ...
    std::string text; // a numeric text (ICON 101) as its decimal digits
    int id = -1;
    std::string className;   // for CONTROL: "Button", "Edit", "msctls_trackbar32", ...
    unsigned long style = 0; // numeric and #defined style terms, or-ed
    unsigned long exStyle = 0;
    std::vector<std::string> styleNames;     // other style terms as written: "WS_TABSTOP",
                                             // "NOT WS_TABSTOP"; extended-style names too
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    bool operator==(const DialogControl&) const = default;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    std::string fontName;
    int fontSize = 8;
    unsigned long style = 0; // numeric and #defined style terms, or-ed
    unsigned long exStyle = 0;
    std::vector<std::string> styleNames; // other style terms as written, as for controls
    bool extended = false;               // DIALOGEX
    std::vector<DialogControl> controls;
    bool operator==(const DialogTemplate&) const = default;
};

struct Accelerator {
    int key = 0; // a character code, or a virtual-key code when virtKey
    int command = 0;
    bool virtKey = false, shift = false, control = false, alt = false;
    bool operator==(const Accelerator&) const = default;
};

struct AcceleratorTable {
    int id = 0;
    std::vector<Accelerator> entries;
    bool operator==(const AcceleratorTable&) const = default;
};

// A toolbar: the size of its button images and the commands of its entries (0 a separator).
struct ToolbarResource {
    int id = 0;
    int width = 0;
    int height = 0;
    std::vector<int> commands;
    bool operator==(const ToolbarResource&) const = default;
};

// A bitmap: a PNG or BMP file beside the script that names it.
struct BitmapResource {
    int id = 0;           // numeric resource id, 0 when named
    std::string name;     // resource name, empty when numbered
    std::string fileName; // as written in the script
    std::string script;   // the file name of the script
    std::string path;     // where the loader reads it (set when the resources are loaded)
    bool operator==(const BitmapResource&) const = default;
};

// Look-ups; nullptr or nullopt when the resource is missing.
const Menu* FindMenu(int number);
const Menu* FindMenu(const std::string& name);
std::optional<std::string> FindTableString(int id);
const DialogTemplate* FindDialog(int id);
const AcceleratorTable* FindAccelerators(int id);
const ToolbarResource* FindToolbar(int id);
const BitmapResource* FindBitmap(int id);
const BitmapResource* FindBitmap(const std::string& name); // in any case

// The parsed resources of one script text, for tests and for the loader.
struct ResourceSet {
    std::vector<Menu> menus;
    std::vector<std::pair<int, std::string>> strings;
    std::vector<DialogTemplate> dialogs;
    std::vector<AcceleratorTable> accelerators;
    std::vector<ToolbarResource> toolbars;
    std::vector<BitmapResource> bitmaps;
};

// Parses a resource script. On a syntax error returns false and sets *error to
// "<fileName>:<line>: <what>"; out is then unspecified. #include "resource_ids.h" (also
// written "resources/resource_ids.h") reads the header compiled into the program.
bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         std::string* error);

// Reads an included file by the last component of the name written in the script
// ("resource_ids.h" for "resources/resource_ids.h"); false when there is none.
using IncludeReader = std::function<bool(const std::string& name, std::string* text)>;

// The script syntax, a subset of the classic resource-script language:
//   #include "file", #define NAME integer-expression, #pragma (ignored), // and /* */ comments;
//   name-or-id MENU BEGIN items END, items: MENUITEM "text", id [, GRAYED|INACTIVE|CHECKED|HELP]
//     | MENUITEM SEPARATOR | POPUP "text" [, flags] BEGIN items END;
//   STRINGTABLE BEGIN id, "text" ... END;
//   id DIALOG|DIALOGEX x, y, cx, cy [, help] [STYLE s] [EXSTYLE s] [CAPTION "c"]
//     [FONT size, "face" [, weight, italic, charset]] BEGIN controls END;
//   id ACCELERATORS BEGIN "key"|code, command [, VIRTKEY|ASCII|SHIFT|CONTROL|ALT|NOINVERT] END;
//   id TOOLBAR width, height BEGIN BUTTON command | SEPARATOR ... END; id-or-name BITMAP "file".
// BEGIN/END may be { and }. A name that is #defined is its number; an undefined name in front
// of MENU names the resource, anywhere else it is an error. Texts keep \', \" and \\ as
// written (the string lists reduce them), \t and \n become tab and line feed, "" becomes ".
bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         std::string* error, const IncludeReader& includes);

// One script of several parsed together.
struct ResourceScript {
    std::string fileName;
    std::string text;
};

// Parses the scripts in order into one set; each script has its own #defines. A resource
// defined twice (also across scripts) is an error naming both places.
bool ParseResourceScripts(const std::vector<ResourceScript>& scripts, ResourceSet* out,
                          std::string* error, const IncludeReader& includes);

// The keys of the resources of a set, one each, as the duplicate check names them:
// "menu#128", "menu:IDR_STR_350" (names in upper case), "string#57344", "dialog#5118",
// "accel#128", "toolbar#128", "bitmap#130", "bitmap:NAME".
std::vector<std::string> ResourceKeys(const ResourceSet& set);

// Bytes [begin, end) of a script, the first of them on line `line`.
struct ScriptSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    int line = 0;
    bool operator==(const ScriptSpan&) const = default;
};

// Where the parts of a script lie: its directives (#define, #include, #pragma) in order, and
// for each resource key (in the order of the statements) the statement that defines it; the
// keys of one string table share its statement.
struct ScriptLayout {
    bool complete = true; // false when an included file holds statements: parse it whole
    std::vector<ScriptSpan> directives;
    std::vector<std::pair<std::string, ScriptSpan>> keys;
};

// Parses a whole script as ParseResourceScript does and notes its layout.
bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         ScriptLayout* layout, std::string* error, const IncludeReader& includes);

// Parses statements of one script whose layout is known (the same text, file name and
// directives each time): for each, the directives that lie before it, then the statement,
// which must fill its span. Errors name the file and line as a whole parse would; *out holds
// that statement's resources, as the whole parse gives them. The directives one statement
// needs are read once for all the statements after them.
class ResourceStatementParser {
public:
    explicit ResourceStatementParser(IncludeReader includes);
    ~ResourceStatementParser();
    ResourceStatementParser(const ResourceStatementParser&) = delete;
    ResourceStatementParser& operator=(const ResourceStatementParser&) = delete;

    bool Parse(std::string_view text, const std::string& fileName,
               const std::vector<ScriptSpan>& directives, const ScriptSpan& statement,
               ResourceSet* out, std::string* error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The statements of a layout, each once in the order of its first key, and for each key the
// position of its statement among them.
std::vector<int> LayoutStatements(const ScriptLayout& layout, std::vector<ScriptSpan>* statements);

// The resources of a set in a compact form, written while building so that the program takes
// a statement's resources without parsing it. Decoding gives the set encoded; false (and an
// empty set) on bytes not in the form.
std::string EncodeResourceSet(const ResourceSet& set);
bool DecodeResourceSet(std::string_view bytes, ResourceSet* out);

// The compact forms of the statements of each script (as LayoutStatements orders them),
// written while building beside the index, with the hash of the script they were parsed from.
struct CompiledScript {
    std::string fileName;
    std::uint64_t hash = 0;
    std::vector<std::string_view> statements; // into the bytes they are read from
};
std::string CompiledScriptsBytes(const std::vector<CompiledScript>& scripts);
bool ReadCompiledScripts(std::string_view bytes, std::vector<CompiledScript>* scripts);

// A script as the index knows it. Without a complete layout only its keys are known (no size,
// hash or spans), and the program parses it whole.
struct IndexedScript {
    std::string fileName;
    std::size_t size = 0;
    std::uint64_t hash = 0; // ResourceScriptHash of its text
    ScriptLayout layout;
};

std::uint64_t ResourceScriptHash(std::string_view text);

// The index of the scripts compiled into the program, written while building: per script a
// line with its file name, size and hash (16 hex digits), then after two spaces a line
// "# begin end line" per directive and "key begin end line" per resource key. A script whose
// layout is not complete has the name alone on its line and its keys alone on theirs.
std::string ResourceIndexText(const std::vector<IndexedScript>& scripts);
// The scripts in order. False on a line that is not in the index's form.
bool ParseResourceIndex(const std::string& text, std::vector<IndexedScript>* scripts);

// The resources compiled into the program, every script parsed whole at the first call (a
// malformed script stops the program with its file and line). Empty when the program links no
// resources.
const ResourceSet& LoadedResources();

// Tests: parses the script file at path and adds its resources to the loaded ones, in place of
// those with the same type and id (dialogs, strings, menus and accelerators are keyed apart).
// A path added before is not read again. False and *error on a syntax error or an unreadable
// file; the loaded resources then stay as they were.

} // namespace platform
