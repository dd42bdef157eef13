// Every services class's installed operations are named as the functions they forward to: a
// scan of the sources finds each class that derives from a services group and each override
// whose body only hands its parameters on to one free function, and compares the two names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/services_headers.h"

namespace {

namespace fs = std::filesystem;

// The text without its comments, and string and character literals emptied, so that braces
// and parentheses are the code's own.
std::string CodeOnly(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
            out += '\n';
        } else if (c == '/' && next == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
                ++i;
            }
            ++i;
            out += ' ';
        } else if (c == 'R' && next == '"') {
            const std::size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            i = text.find(close, open) + close.size() - 1;
            out += "\"\"";
        } else if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\') {
                    ++i;
                }
            }
            out += c;
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// The index just past the bracket that closes the one at `open`.
std::size_t PastClosing(const std::string& text, std::size_t open) {
    const char opening = text[open];
    const char closing = opening == '{' ? '}' : opening == '(' ? ')' : '>';
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) {
            ++depth;
        } else if (text[i] == closing && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\n");
    const std::size_t last = s.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The free function a body forwards to: one statement, `[return] [::]Name(arguments);`, each
// argument a parameter handed on as it is (a name, its member, its address, a cast of it).
// Empty when the body does more: an adapter that converts, combines or supplies is not a
// forward.
std::string ForwardedFunction(const std::string& rawBody) {
    std::string body = Trimmed(rawBody);
    if (body.empty() || body.back() != ';' || body.find(';') != body.size() - 1 ||
        body.find('{') != std::string::npos) {
        return {};
    }
    body = Trimmed(body.substr(0, body.size() - 1));
    if (body.rfind("return ", 0) == 0) {
        body = Trimmed(body.substr(7));
    }
    static const std::regex call(R"(^(?:::)?([A-Za-z_]\w*)\s*\()");
    std::smatch m;
    if (!std::regex_search(body, m, call)) {
        return {};
    }
    const std::string name = m[1].str();
    if (name == "static_cast" || name == "reinterpret_cast" || name == "const_cast") {
        return {};
    }
    const std::size_t open = static_cast<std::size_t>(m.length(0)) - 1;
    if (PastClosing(body, open) != body.size()) {
        return {}; // the call is part of a larger expression
    }
    static const std::regex handedOn(
        R"(^(?:[&*]?\w+(?:(?:\.|->)\w+)*|static_cast<[\w:\s]+>\(\w+\))$)");
    const std::string arguments = body.substr(open + 1, body.size() - open - 2);
    int depth = 0;
    std::string argument;
    for (std::size_t i = 0; i <= arguments.size(); ++i) {
        const char c = i < arguments.size() ? arguments[i] : ',';
        if (c == '(' || c == '<') {
            ++depth;
        } else if (c == ')' || c == '>') {
            --depth;
        }
        if (c == ',' && depth == 0) {
            const std::string a = Trimmed(argument);
            if (!a.empty() && !std::regex_match(a, handedOn)) {
                return {};
            }
            argument.clear();
        } else {
            argument += c;
        }
    }
    return name;
}

struct TSourceFile {
    std::string path;
    std::string code;
};

// One operation of an installed class: its group's library, its name and its body.
struct TInstalledOperation {
    std::string library;
    std::string className;
    std::string name;
    std::string body;
};

// The classes of `files` that derive, directly or through other classes, from one of the
// groups, and each override they define, in the class or out of line.
std::vector<TInstalledOperation>
InstalledOperations(const std::vector<TSourceFile>& files,
                    const std::map<std::string, std::string>& groupLibrary,
                    std::set<std::string>* installedGroups) {
    static const std::regex derived(
        R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*public\s+(\w+)\s*\{)");
    std::map<std::string, std::string> base;
    std::map<std::string, std::pair<const TSourceFile*, std::size_t>> bodyAt;
    for (const TSourceFile& file : files) {
        for (std::sregex_iterator it(file.code.begin(), file.code.end(), derived), end; it != end;
             ++it) {
            base[(*it)[1].str()] = (*it)[2].str();
            bodyAt[(*it)[1].str()] = {
                &file, static_cast<std::size_t>(it->position(0) + it->length(0) - 1)};
        }
    }
    std::vector<TInstalledOperation> operations;
    for (const auto& [className, at] : bodyAt) {
        std::string group = base[className];
        while (groupLibrary.count(group) == 0 && base.count(group) == 1) {
            group = base[group];
        }
        if (groupLibrary.count(group) == 0) {
            continue;
        }
        installedGroups->insert(group);
        const std::string& code = at.first->code;
        const std::string classBody =
            code.substr(at.second, PastClosing(code, at.second) - at.second);
        static const std::regex override(
            R"(\b(\w+)\s*\(([^;{}]*)\)\s*(?:const\s*)?override\s*([{;]))");
        for (std::sregex_iterator it(classBody.begin(), classBody.end(), override), end; it != end;
             ++it) {
            const std::string name = (*it)[1].str();
            std::string body;
            if ((*it)[3].str() == "{") {
                const std::size_t open = static_cast<std::size_t>(it->position(3));
                body = classBody.substr(open + 1, PastClosing(classBody, open) - open - 2);
            } else {
                const std::string outOfLine = className + "::" + name + "(";
                for (const TSourceFile& file : files) {
                    const std::size_t at = file.code.find(outOfLine);
                    if (at != std::string::npos) {
                        const std::size_t args = at + outOfLine.size() - 1;
                        const std::size_t open = file.code.find('{', PastClosing(file.code, args));
                        body = file.code.substr(open + 1, PastClosing(file.code, open) - open - 2);
                        break;
                    }
                }
            }
            operations.push_back({groupLibrary.at(group), className, name, body});
        }
    }
    return operations;
}

TEST(SeamNames, AForwardIsNamedAsItsAnswerer) {
    const struct {
        const char* body;
        const char* forwardsTo; // empty: an adapter, not checked
    } cases[] = {
        {" ::DrawDatumLines(rect, kind); ", "DrawDatumLines"},
        {"return DrawDownFloodingPoints(rect, kind);", "DrawDownFloodingPoints"},
        {"return ::DragPointOnAxis(mouse.x, mouse.y, through);", "DragPointOnAxis"},
        {"::InvalidateView(static_cast<std::int16_t>(view));", "InvalidateView"},
        {"SetupKNColumns();", "SetupKNColumns"},
        {"return ElementTableColour(element + 1);", ""},        // the index shifted
        {"return RunCalcLimitsDialog(aft, forward) == 1;", ""}, // the answer converted
        {"return IsPortPrinting(CurrentPort());", ""},          // an argument supplied
        {"return PrinterSettings().colour;", ""},
        {"GetScaleList().Load();", ""}, // a member of another object
        {"return true;", ""},
        {"InitPatterns(); Tick();", ""},
        {"if (a) { Draw(a); }", ""},
        {"return static_cast<int>(Count());", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(ForwardedFunction(c.body), c.forwardsTo);
    }
}

// The scan finds the classes of a group, through an intermediate class too, with their
// overrides in the class and out of line.
TEST(SeamNames, TheScanFindsEveryInstalledOperation) {
    const std::vector<TSourceFile> files = {
        {"a.h", CodeOnly(R"(
class TMiddle : public TLowRender { public: void Kept() override; };
class TProgram final : public TMiddle {
public:
    int DrawWater(const IntRect& rect, int kind) override { return ::DrawDownFlooding(rect, kind); }
    // a comment with braces } and Fake() override {
    void Text() override { Put("}"); }
};)")},
        {"a.cpp", CodeOnly("void TMiddle::Kept() {\n    KeptAnswer();\n}\n")},
    };
    std::set<std::string> found;
    const std::vector<TInstalledOperation> operations =
        InstalledOperations(files, {{"TLowRender", "Low"}}, &found);
    std::map<std::string, std::string> forwards;
    for (const TInstalledOperation& op : operations) {
        forwards[op.className + "." + op.name] = ForwardedFunction(op.body);
    }
    EXPECT_EQ(found, std::set<std::string>{"TLowRender"});
    const std::map<std::string, std::string> expected = {
        {"TMiddle.Kept", "KeptAnswer"},
        {"TProgram.DrawWater", "DrawDownFlooding"},
        {"TProgram.Text", ""},
    };
    EXPECT_EQ(forwards, expected);
}

TEST(SeamNames, EveryInstalledForwardIsNamedAsItsAnswerer) {
    const fs::path root(CORVALIND_SOURCE_DIR);
    auto read = [](const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return CodeOnly(text.str());
    };
    // The groups: the classes of the services headers that derive from nothing.
    std::map<std::string, std::string> groupLibrary;
    static const std::regex group(R"(\b(enum\s+)?class\s+(T\w+)\s*\{)");
    for (const testsupport::TServicesHeader& h : testsupport::ServicesHeaders()) {
        const std::string code = read(root / h.header);
        ASSERT_FALSE(code.empty()) << h.header;
        for (std::sregex_iterator it(code.begin(), code.end(), group), end; it != end; ++it) {
            const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
            const bool isVirtual =
                code.substr(open, PastClosing(code, open) - open).find("virtual") !=
                std::string::npos;
            if (!(*it)[1].matched && isVirtual) {
                groupLibrary[(*it)[2].str()] = h.library;
            }
        }
    }
    std::vector<TSourceFile> files;
    for (const char* folder :
         {"foundation", "engine", "geometry", "design", "trimming", "sections", "drawing",
          "framework", "document", "results", "graphs", "views", "render", "printing", "exchange",
          "tanks", "designdialogs", "stability", "app"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".h" || extension == ".cpp") {
                files.push_back({entry.path().string(), read(entry.path())});
            }
        }
    }
    std::set<std::string> installed;
    std::set<std::string> otherwise; // "Library.Operation -> Function"
    int forwards = 0;
    for (const TInstalledOperation& op : InstalledOperations(files, groupLibrary, &installed)) {
        const std::string answerer = ForwardedFunction(op.body);
        if (answerer.empty()) {
            continue;
        }
        ++forwards;
        if (answerer != op.name) {
            otherwise.insert(op.library + "." + op.name + " -> " + answerer);
        }
    }
    EXPECT_EQ(otherwise, std::set<std::string>{});
    for (const auto& [name, library] : groupLibrary) {
        EXPECT_EQ(installed.count(name), 1u) << name << " (" << library << ") has no installer";
    }
    EXPECT_GT(forwards, 100); // the scan read the installers
}

} // namespace
