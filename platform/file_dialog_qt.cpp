// The open and save file dialogs over QFileDialog.
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/answers.h"
#include "platform/qt_application.h"
#include "platform/qt_window.h"

namespace platform {
namespace {

std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const std::string::size_type bar = text.find('|', start);
        if (bar == std::string::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

std::string Trimmed(const std::string& text) {
    const std::string::size_type first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "*.a;*.b" as the dialog's space-separated list; "*.*" (every file) is "*" here.
std::string DialogPatterns(const std::string& patterns) {
    std::string out;
    std::string::size_type start = 0;
    while (start <= patterns.size()) {
        std::string::size_type semicolon = patterns.find(';', start);
        if (semicolon == std::string::npos) {
            semicolon = patterns.size();
        }
        std::string one = Trimmed(patterns.substr(start, semicolon - start));
        if (one == "*.*") {
            one = "*";
        }
        if (!one.empty()) {
            out += (out.empty() ? "" : " ") + one;
        }
        start = semicolon + 1;
    }
    return out;
}

bool HasExtension(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    const std::string::size_type dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

} // namespace

std::vector<std::string> FileDialogFilters(const std::string& filter) {
    std::vector<std::string> entries;
    const std::vector<std::string> parts = SplitBars(filter);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) {
            break; // the closing "||"
        }
        std::string description = parts[i];
        const std::string::size_type open = description.rfind('(');
        if (open != std::string::npos && description.back() == ')') {
            description.erase(open);
        }
        description = Trimmed(description);
        entries.push_back(description + " (" + DialogPatterns(parts[i + 1]) + ")");
    }
    return entries;
}

bool RunFileDialog(const FileDialogRequest& request, std::string* path) {
    const std::string kind = request.open ? "open" : "save";
    ModalAnswer answer;
    if (TakeAnswer(kind, request.title.empty() ? kind : request.title, &answer)) {
        if (answer.fill) {
            FileDialogRequest shown = request;
            answer.fill(&shown);
        }
        if (answer.text.empty()) {
            return false;
        }
        *path = answer.text;
        if (!request.open && !request.defaultExtension.empty() && !HasExtension(*path)) {
            *path += "." + request.defaultExtension;
        }
        return true;
    }
    if (QtApplication() == nullptr) {
        return false;
    }
    QFileDialog dialog(ModalOwnerWidget(), QString::fromStdString(request.title),
                       QString::fromStdString(request.initialFolder));
    QStringList filters;
    for (const std::string& entry : FileDialogFilters(request.filter)) {
        filters << QString::fromStdString(entry);
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.defaultExtension.empty()) {
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    }
    if (!request.fileName.empty() && request.fileName.find('*') == std::string::npos) {
        dialog.selectFile(QString::fromStdString(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    *path = dialog.selectedFiles().first().toStdString();
    return true;
}

} // namespace platform
