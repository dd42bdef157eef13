// Build step: parses the resource scripts and fails the build with file and line on an error;
// then writes the index of the resources each script defines (by its file name without the
// folder) and where their statements lie, from which the program parses only the statement of
// a resource when it is first asked for.
// With them it writes the compact form of each statement, parsed alone as the program would.
// Usage: corvalind_resource_check <stamp.cpp> <index> <statements> <script.rc>...
// Included files are read from the folder of the including script.
#include "platform/resources.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

bool ReadFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    *text = bytes.str();
    return true;
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <stamp.cpp> <index> <statements> <script.rc>...\n",
                     argv[0]);
        return 2;
    }
    std::vector<platform::ResourceScript> scripts;
    for (int i = 4; i < argc; ++i) {
        platform::ResourceScript script;
        script.fileName = argv[i];
        if (!ReadFile(script.fileName, &script.text)) {
            std::fprintf(stderr, "%s: cannot read the file\n", argv[i]);
            return 1;
        }
        scripts.push_back(std::move(script));
    }
    const std::string folder = Folder(argv[4]);
    auto includes = [&folder](const std::string& name, std::string* text) {
        const std::size_t slash = name.find_last_of("/\\");
        return ReadFile(folder + "/" + (slash == std::string::npos ? name : name.substr(slash + 1)),
                        text);
    };
    platform::ResourceSet set;
    std::string error;
    if (!platform::ParseResourceScripts(scripts, &set, &error, includes)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<platform::IndexedScript> indexed;
    for (const platform::ResourceScript& script : scripts) {
        platform::IndexedScript entry;
        entry.fileName = BaseName(script.fileName);
        entry.size = script.text.size();
        entry.hash = platform::ResourceScriptHash(script.text);
        platform::ResourceSet own;
        if (!platform::ParseResourceScript(script.text, script.fileName, &own, &entry.layout,
                                           &error, includes)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        indexed.push_back(std::move(entry));
    }
    // Each statement parsed alone, under the name the program gives the script.
    std::vector<std::vector<std::string>> encoded;
    encoded.reserve(scripts.size()); // the views below point into its strings
    std::vector<platform::CompiledScript> compiled;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const platform::IndexedScript& entry = indexed[i];
        if (!entry.layout.complete) {
            continue;
        }
        std::vector<platform::ScriptSpan> statements;
        platform::LayoutStatements(entry.layout, &statements);
        platform::ResourceStatementParser parser(includes);
        std::vector<std::string>& bytes = encoded.emplace_back();
        for (const platform::ScriptSpan& span : statements) {
            platform::ResourceSet set;
            if (!parser.Parse(scripts[i].text, "resources/" + entry.fileName,
                              entry.layout.directives, span, &set, &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            bytes.push_back(platform::EncodeResourceSet(set));
        }
        platform::CompiledScript& script = compiled.emplace_back();
        script.fileName = entry.fileName;
        script.hash = entry.hash;
        script.statements.assign(bytes.begin(), bytes.end());
    }
    std::ofstream statementsFile(argv[3], std::ios::binary | std::ios::trunc);
    statementsFile << platform::CompiledScriptsBytes(compiled);
    if (!statementsFile.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
        return 1;
    }
    std::ofstream index(argv[2], std::ios::binary | std::ios::trunc);
    index << platform::ResourceIndexText(indexed);
    if (!index.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    std::ofstream stamp(argv[1], std::ios::trunc);
    stamp << "// Written by corvalind_resource_check once the resource scripts parsed.\n";
    return stamp ? 0 : 1;
}
