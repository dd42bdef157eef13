// The analysis data fixtures of tests/document/data and the bytes of a file.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string DataPath(const std::string& name) {
    return std::string(CORVALIND_DOCUMENT_TEST_DATA) + "/" + name;
}

inline std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
