// Test helper: a locale built with localedef from the system's locale sources into a
// temporary folder and made the user's for the life of the scope (LOCPATH and LC_ALL), so
// that a test needs no locale installed on the machine. The process locale, which the toolkit
// may set from the environment, is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class GeneratedLocale {
public:
    // name as LC_ALL names it ("de_DE.UTF-8"), built from its source and charmap
    GeneratedLocale(const std::string& name, const std::string& source,
                    const std::string& charmap) {
        const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "locales";
        std::filesystem::create_directories(folder);
        const std::string command = "localedef -i " + source + " -f " + charmap + " '" +
                                    (folder / name).string() + "' >/dev/null 2>&1";
        usable = std::system(command.c_str()) == 0;
        Save("LOCPATH", &savedPath);
        Save("LC_ALL", &savedAll);
        setenv("LOCPATH", folder.c_str(), 1);
        setenv("LC_ALL", name.c_str(), 1);
        processLocale = std::setlocale(LC_ALL, nullptr);
    }
    ~GeneratedLocale() {
        Restore("LOCPATH", savedPath);
        Restore("LC_ALL", savedAll);
        std::setlocale(LC_ALL, processLocale.c_str());
    }
    GeneratedLocale(const GeneratedLocale&) = delete;
    GeneratedLocale& operator=(const GeneratedLocale&) = delete;

    bool usable = false; // false when localedef or the locale's sources are missing

private:
    static void Save(const char* name, std::optional<std::string>* value) {
        const char* v = std::getenv(name);
        *value = v != nullptr ? std::optional<std::string>(v) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> savedPath, savedAll;
    std::string processLocale;
};

// The German locale the comma tests run under: a decimal comma, country Germany, metric.
class GermanLocale : public GeneratedLocale {
public:
    GermanLocale() : GeneratedLocale("de_DE.UTF-8", "de_DE", "UTF-8") {}
};
