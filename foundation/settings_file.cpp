// The settings file's writer over the platform store and the program's file replacement.
#include "foundation/settings_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "foundation/alerts.h"
#include "foundation/file_types.h"
#include "foundation/platform_file.h"
#include "foundation/string_list.h"
#include "platform/settings.h"

namespace {

// The string list that GetIndString reads; the SettingsMessage values are the positions in it, so
// the enum and the list must keep the same order.
constexpr int kSettingsMessages = 1610;
enum SettingsMessage {
    kMessageDamaged = 1,
    kMessageDamagedNotMoved = 2,
    kMessageUnreadable = 3,
    kMessageNotSaved = 4,
};

// The lock file beside the settings file: made exclusively, holding the holder's process id
// and host; removed when released. A lock whose holder on this host has ended, or that has
// been held for longer than kStaleAfter, is taken over.
class TSettingsLock {
public:
    // The lock's name is the settings path with ".lock" added: "/a/prefs" is guarded by
    // "/a/prefs.lock". Constructing the object touches no file; Take does that.
    explicit TSettingsLock(const std::string& settingsPath) : path(settingsPath + ".lock") {}
    TSettingsLock(const TSettingsLock&) = delete;
    TSettingsLock& operator=(const TSettingsLock&) = delete;
    ~TSettingsLock() {
        // Only a successful Take sets held, so an object that gave up with an error does not
        // delete a lock file belonging to another process.
        if (held) {
            ::unlink(path.c_str());
        }
    }

    // 0, or the errno value that keeps the lock file from being made.
    int Take() {
        // Polls until the file can be made. A steady clock measures the wait, so a change of the
        // system time neither shortens nor lengthens it.
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            // O_EXCL makes the test for an existing file and its creation one step, so two
            // processes cannot both succeed here.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                // Process id and host on two lines, in the order IsStale scans them.
                const std::string owner = std::to_string(::getpid()) + "\n" + HostName() + "\n";
                std::size_t done = 0;
                while (done < owner.size()) {
                    const ssize_t n = ::write(fd, owner.data() + done, owner.size() - done);
                    if (n < 0 && errno == EINTR) {
                        continue;
                    }
                    if (n <= 0) {
                        break;
                    }
                    // A write may take only part of the bytes, so the next round continues after
                    // those already written.
                    done += static_cast<std::size_t>(n);
                }
                ::close(fd);
                held = true;
                return 0;
            }
            if (errno == EINTR) {
                continue;
            }
            // EEXIST alone means another holder, which is worth waiting for. Other errors, such as
            // a folder that refuses new files, are returned at once.
            if (errno != EEXIST) {
                return errno;
            }
            if (IsStale(std::chrono::steady_clock::now() - start)) {
                ::unlink(path.c_str());
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

private:
    static constexpr auto kStaleAfter = std::chrono::seconds(10);

    static std::string HostName() {
        // The last byte is kept out of the call and stays zero, so a name cut to fit is still
        // terminated.
        char name[256] = {};
        return ::gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
    }

    // The argument is how long this caller has waited since its Take began, not the age of the
    // lock file. A lock is thus judged by its holder first and by the ten-second limit last.
    bool IsStale(std::chrono::steady_clock::duration waited) const {
        if (waited > kStaleAfter) {
            return true;
        }
        std::FILE* in = std::fopen(path.c_str(), "re");
        if (in == nullptr) {
            return false; // released meanwhile: the next try takes it
        }
        long pid = 0;
        char host[256] = {};
        const int got = std::fscanf(in, "%ld %255s", &pid, host);
        std::fclose(in);
        if (got != 2) {
            return waited > std::chrono::seconds(1); // a holder that is still writing it
        }
        // Signal 0 delivers nothing and only tests whether the process exists. ESRCH means it has
        // ended; EPERM means it runs under another user, so the lock stands. The host is compared
        // first because a process id means nothing on another machine.
        return host == HostName() && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
               errno == ESRCH;
    }

    std::string path;
    bool held = false;
};

// The file's text into *text ("" when there is none). 0 or a file error code.
int ReadSettingsText(const std::string& path, std::string* text) {
    TPlatformFile file;
    const int opened = file.OpenForReading(path);
    if (opened == kFileNotFound) {
        return kFileNoError;
    }
    if (opened != kFileNoError) {
        return opened;
    }
    char buffer[65536];
    for (;;) {
        std::uint32_t got = 0;
        if (const int code = file.Read(buffer, sizeof buffer, &got); code != kFileNoError) {
            return code;
        }
        if (got == 0) {
            break;
        }
        text->append(buffer, got);
    }
    return file.Close();
}

int WriteSettingsText(const std::string& path, const std::string& text) {
    TPlatformFile file;
    if (const int code = file.OpenForWriting(path, true, false); code != kFileNoError) {
        return code;
    }
    std::uint32_t written = 0;
    if (const int code = file.Write(text.data(), static_cast<std::uint32_t>(text.size()), &written);
        code != kFileNoError) {
        return code;
    }
    // The result of closing is passed on, so an error that shows up only then also counts as a
    // failed save.
    return file.Close();
}

// A file error's message for the settings file, without its closing blanks.
std::string FileMessage(int code, const std::string& path) {
    int unlisted = 0;
    std::string text = FileErrorText(code, &unlisted);
    SubstituteParamMarkers(&text, path, "", "", "");
    // Callers add ". " and a further sentence, so a trailing blank would leave a gap before the
    // full stop.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

// The order matters: the folder is made before the lock file that goes into it, and the text is
// read only once the lock is held. The lock lasts until the function returns, covering read, merge
// and write, so another copy's changes cannot slip in between and be lost.
int FlushSettingsFile() {
    const std::string path = platform::SettingsFilePath();
    if (!platform::SettingsChanged()) {
        return kFileNoError;
    }
    if (const int error = platform::SettingsReadError(); error != 0) {
        return FileErrorFromErrno(error, path); // never replaced: the changes cannot be kept
    }
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
    const std::string target = ResolvedFilePath(path); // a symbolic link's target
    if (made || target.empty()) {
        return made ? FileErrorFromErrno(made.value(), path) : kPathNotFound;
    }
    // Named after the resolved target, so copies that reach the same file through different links
    // wait on the same lock.
    TSettingsLock lock(target);
    if (const int error = lock.Take(); error != 0) {
        return FileErrorFromErrno(error, target);
    }
    std::string now;
    if (const int code = ReadSettingsText(target, &now); code != kFileNoError) {
        return code;
    }
    const std::string merged = platform::MergedSettingsText(now);
    // When the file already holds the merged text it is left alone, yet the store is still told
    // below. A failed write returns before that call.
    if (merged != now) {
        if (const int code = WriteSettingsText(target, merged); code != kFileNoError) {
            return code;
        }
    }
    platform::SettingsWritten(merged);
    return kFileNoError;
}

std::string SettingsWriteErrorText(int code) {
    return FileMessage(code, platform::SettingsFilePath()) + ". " +
           GetIndString(kSettingsMessages, kMessageNotSaved);
}

void TellSettingsLoadProblem() {
    // Fetched once and kept in a local, since the kind, the paths and the error all have to come
    // from the same report.
    const platform::SettingsLoadProblem problem = platform::TakeSettingsLoadProblem();
    std::string text;
    switch (problem.kind) {
    case platform::SettingsLoadProblem::Kind::kNone:
        return;
    case platform::SettingsLoadProblem::Kind::kDamaged:
        text = GetIndString(kSettingsMessages, kMessageDamaged);
        SubstituteParamMarkers(&text, problem.path, problem.aside, "", "");
        break;
    case platform::SettingsLoadProblem::Kind::kDamagedNotMoved:
        text = GetIndString(kSettingsMessages, kMessageDamagedNotMoved);
        SubstituteParamMarkers(&text, problem.path, "", "", "");
        break;
    case platform::SettingsLoadProblem::Kind::kUnreadable:
        // problem.error is an errno value, so it is turned into a file error code before
        // FileMessage can look up its text.
        text = FileMessage(FileErrorFromErrno(problem.error, problem.path), problem.path) + ". " +
               GetIndString(kSettingsMessages, kMessageUnreadable);
        break;
    }
    ShowMessageBox(text, kAlertOk, kAlertExclamation);
}
