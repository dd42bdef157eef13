// A reader of the RenderMan text grammar for the tests: requests, strings, numbers and
// brackets, with comments skipped; and the checks every exported RIB file must pass.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

// Checks RIB text in three steps: RibTokens cuts it into tokens, RibRequests gathers them into
// requests with their arguments, and CheckRibRequests tests counts and nesting. The first two stop
// at the first problem, describe it in *error and return what they have so far. Neither clears
// *error on success, so the caller must pass an empty string and look at it before going on to the
// next step. The last step returns its message instead, and an empty one means that the requests
// passed.
struct TRibToken {
    enum Kind { request, string, number, open, close } kind;
    std::string text; // the request, or the string's value with its escapes undone
    double value = 0.0;
};

// The tokens of text; *error describes the first thing that is no token.
inline std::vector<TRibToken> RibTokens(const std::string& text, std::string* error) {
    std::vector<TRibToken> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // The cast matters: the character classification functions are undefined for negative
        // values, which a plain char above 127 can have.
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            // Stops on the line end without taking it; the next pass skips it as white space.
            while (i < text.size() && text[i] != '\n' && text[i] != '\r') {
                ++i;
            }
        } else if (c == '[' || c == ']') {
            tokens.push_back({c == '[' ? TRibToken::open : TRibToken::close, std::string(1, c)});
            ++i;
        } else if (c == '"') {
            std::string value;
            ++i;
            while (i < text.size() && text[i] != '"') {
                if (text[i] == '\n' || text[i] == '\r') {
                    *error = "a line end inside a string";
                    return tokens;
                }
                // Drops the backslash and takes the next character as it stands, so \" does not
                // close the string and \n gives the letter n. A backslash that is the very last
                // character is kept, and the string is then reported as unterminated.
                if (text[i] == '\\' && i + 1 < text.size()) {
                    ++i;
                }
                value += text[i++];
            }
            if (i >= text.size()) {
                *error = "an unterminated string";
                return tokens;
            }
            // Steps over the closing quote; the check above has made sure there is one.
            ++i;
            tokens.push_back({TRibToken::string, value});
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            std::string name;
            // The first character is a letter, but digits may follow. Any other character ends the
            // name and is looked at afresh by the outer loop.
            while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) {
                name += text[i++];
            }
            tokens.push_back({TRibToken::request, name});
        } else {
            char* end = nullptr;
            const double v = std::strtod(text.c_str() + i, &end);
            const std::size_t n = static_cast<std::size_t>(end - (text.c_str() + i));
            // The end of the text counts as a blank, so a number may come last. A number must be
            // followed by white space, a bracket or a quote: "0.5]" passes, while "12abc" stops
            // after two characters at the a and is refused.
            const char after = i + n < text.size() ? text[i + n] : ' ';
            if (n == 0 || !(std::isspace(static_cast<unsigned char>(after)) || after == '[' ||
                            after == ']' || after == '"')) {
                *error = "no number at " + text.substr(i, 20);
                return tokens;
            }
            tokens.push_back({TRibToken::number, text.substr(i, n), v});
            i += n;
        }
    }
    return tokens;
}

// One request with its arguments: numbers and strings outside brackets, and each bracketed
// array's numbers.
struct TRibRequest {
    std::string name;
    // In file order and without the brackets or the numbers inside them, so a position here does
    // not count arrays.
    std::vector<TRibToken> arguments;
    std::vector<std::vector<double>> arrays;
    std::vector<std::string> strings;
};

inline std::vector<TRibRequest> RibRequests(const std::vector<TRibToken>& tokens,
                                            std::string* error) {
    std::vector<TRibRequest> requests;
    // Brackets do not nest in this grammar, so one flag is enough instead of a depth.
    bool inArray = false;
    for (const TRibToken& t : tokens) {
        if (t.kind == TRibToken::request) {
            if (inArray) {
                *error = "a request inside an array";
                return requests;
            }
            requests.push_back({t.text, {}, {}, {}});
            continue;
        }
        if (requests.empty()) {
            *error = "an argument before the first request";
            return requests;
        }
        // Arguments belong to the latest request. The reference holds for this pass only, since
        // adding a request may move the vector's elements.
        TRibRequest& r = requests.back();
        if (t.kind == TRibToken::open) {
            if (inArray) {
                *error = "nested arrays";
                return requests;
            }
            inArray = true;
            // Added at the opening bracket, so an empty pair [] still counts as an array, with no
            // numbers.
            r.arrays.emplace_back();
        } else if (t.kind == TRibToken::close) {
            if (!inArray) {
                *error = "a ] without [";
                return requests;
            }
            inArray = false;
        } else if (inArray && t.kind == TRibToken::number) {
            r.arrays.back().push_back(t.value);
        } else {
            // Takes every token outside brackets and also a string inside them, because only
            // numbers go into the array.
            r.arguments.push_back(t);
            if (t.kind == TRibToken::string) {
                r.strings.push_back(t.text);
            }
        }
    }
    if (inArray) {
        *error = "an open array at the end";
    }
    return requests;
}

// Empty when the requests of a RIB file hold together: Polygon "P" with 12 numbers, NuPatch
// with its knots and 4 x nu x nv numbers in "Pw", AttributeBegin/End and WorldBegin/End
// balanced; otherwise what is wrong.
inline std::string CheckRibRequests(const std::vector<TRibRequest>& requests) {
    int attributes = 0;
    int worlds = 0;
    for (const TRibRequest& r : requests) {
        if (r.name == "AttributeBegin" || r.name == "WorldBegin") {
            ++(r.name == "WorldBegin" ? worlds : attributes);
        } else if (r.name == "AttributeEnd" || r.name == "WorldEnd") {
            int& depth = r.name == "WorldEnd" ? worlds : attributes;
            // Checked at each end, so an end placed before its begin is caught even when the
            // totals match. The two counters are independent: how attribute and world blocks
            // interleave is not compared.
            if (--depth < 0) {
                return r.name + " without its begin";
            }
        } else if (r.name == "Polygon") {
            // Twelve numbers are four corners of x, y and z.
            if (r.strings != std::vector<std::string>{"P"} || r.arrays.size() != 1 ||
                r.arrays[0].size() != 12) {
                return "a Polygon without 12 numbers in P";
            }
        } else if (r.name == "NuPatch") {
            // nu uorder [knots] umin umax nv vorder [knots] vmin vmax "Pw" [points]
            if (r.arrays.size() != 3 || r.arguments.size() != 9 || r.strings.size() != 1 ||
                r.strings[0] != "Pw") {
                return "a NuPatch of the wrong shape";
            }
            // Positions skip the three arrays: nu 0, uorder 1, umin 2, umax 3, nv 4, vorder 5,
            // vmin 6, vmax 7 and "Pw" 8. The size check above makes them valid.
            const int nu = static_cast<int>(r.arguments[0].value);
            const int ku = static_cast<int>(r.arguments[1].value);
            const int nv = static_cast<int>(r.arguments[4].value);
            const int kv = static_cast<int>(r.arguments[5].value);
            // A knot vector has as many entries as points plus order, and each point has x, y, z
            // and w. A patch of 4 x 4 points with order 4 both ways needs 8 and 8 knots and 64
            // numbers.
            if (static_cast<int>(r.arrays[0].size()) != nu + ku ||
                static_cast<int>(r.arrays[1].size()) != nv + kv ||
                static_cast<int>(r.arrays[2].size()) != 4 * nu * nv) {
                return "a NuPatch whose knots or points do not match its counts";
            }
        }
    }
    // Only positive counts get here, each a begin that was never ended.
    if (attributes != 0 || worlds != 0) {
        return "unbalanced AttributeBegin or WorldBegin";
    }
    return std::string();
}
