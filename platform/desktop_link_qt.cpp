// Web addresses and local files through QDesktopServices.
#include "platform/desktop_link.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/answers.h"
#include "platform/qt_application.h"

namespace platform {

bool IsWebAddress(const std::string& text) {
    std::string head = text.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t schemeLength = head.rfind("https://", 0) == 0  ? 8
                                     : head.rfind("http://", 0) == 0 ? 7
                                                                     : 0;
    if (schemeLength == 0 || text.size() == schemeLength) {
        return false;
    }
    return std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        return false;
    }
    ModalAnswer answer;
    if (TakeAnswer("open-link", address, &answer)) {
        return answer.button == 1;
    }
    QtApplication();
    // Strict mode refuses a malformed address instead of repairing it, so the desktop gets the
    // address as given or not at all.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool OpenFileWithDesktop(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failing lookup as false instead of throwing; a folder is
    // refused too.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    ModalAnswer answer;
    if (TakeAnswer("open-file", path, &answer)) {
        return answer.button == 1;
    }
    QtApplication();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace platform
