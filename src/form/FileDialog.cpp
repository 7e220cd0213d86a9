/*
 * Runs a save or open dialog through the platform and remembers the path it gave. Execute
 * completes the chosen path with the default suffix and stores it as the name to offer next time.
 * CheckFolderExists is not called here but handed to the platform inside the settings, for the
 * rows that ask for it.
 */
#include "FileDialog.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace nrf::form {

namespace {

// Paths are UTF-8 on every platform the window runs on.
std::filesystem::path FromUtf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string ToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool IsSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

}  // namespace

TFileDialog::TFileDialog(TDialogKind kind, TFileDialogSettings settings)
    : kind_(kind), settings_(std::move(settings)) {}

TFileDialog::TFileDialog(const TDialogRow& row)
    : TFileDialog(row.Kind, {row.Title, row.Filters, row.DefaultSuffix, row.FileName, false,
                             row.ChecksFolder ? TPathCheck(CheckFolderExists) : TPathCheck()}) {}

std::optional<std::string> TFileDialog::Execute(IPlatform& platform) {
    std::optional<std::string> chosen = kind_ == TDialogKind::Save ? platform.GetSaveFileName(settings_)
                                                                   : platform.GetOpenFileName(settings_);
    // Cancelling leaves the remembered name as it was.
    if (!chosen) return std::nullopt;
    // The native dialogs do not all add the suffix themselves.
    std::string path = WithDefaultSuffix(*chosen, settings_.DefaultSuffix);
    settings_.FileName = path;
    return path;
}

std::string WithDefaultSuffix(const std::string& path, const std::string& suffix) {
    if (suffix.empty() || path.empty() || IsSeparator(path.back())) return path;
    // The dot is looked for in the last component alone: with "nrf", "a.b/name" becomes
    // "a.b/name.nrf", while "name." already has its dot and stays.
    std::size_t name = path.size();
    while (name > 0 && !IsSeparator(path[name - 1])) --name;
    if (path.find('.', name) != std::string::npos) return path;
    return path + '.' + suffix;
}

std::string CheckFolderExists(const std::string& path) {
    std::error_code error;
    // A bare name such as "x.nrf" has no parent path; made absolute, it gets the current folder.
    std::filesystem::path absolute = std::filesystem::absolute(FromUtf8(path), error);
    if (error) absolute = FromUtf8(path);
    const std::filesystem::path folder = absolute.lexically_normal().parent_path();
    // With an error code these calls return false on failure instead of throwing, so a folder that
    // cannot be examined ends in the last message.
    if (std::filesystem::is_directory(folder, error)) return {};
    if (std::filesystem::exists(folder, error))
        return ToUtf8(folder.lexically_normal().make_preferred()) +
               "\nThis is a file, not a folder. Check the path and try again.";
    return ToUtf8(folder.lexically_normal().make_preferred()) +
           "\nThe folder does not exist. Check the path and try again.";
}

}  // namespace nrf::form
