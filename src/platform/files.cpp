#include "platform/files.h"

#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FailToWrite(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

void WriteAndSync(const fs::path& path, std::string_view content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) FailToWrite(path);
        if (written > 0) content.remove_prefix(written);
    }
    if (fsync(file.Get()) != 0) FailToWrite(path);
}

// The first name of <name>.unreadable-N that is free, or whose content `isSame` takes as what it would keep.
fs::path AsideName(const fs::path& file, const std::function<bool(const std::string&)>& isSame = {}) {
    fs::path aside;
    int number = 1;
    const auto holdsTheSame = [&] {
        if (!isSame) return false;
        const std::optional<std::string> kept = Files::Read(aside);
        return kept && isSame(*kept);
    };
    do {
        aside = file.string() + ".unreadable-" + std::to_string(number++);
    } while (fs::exists(aside) && !holdsTheSame());
    return aside;
}

void SyncFolder(const fs::path& path) {
    const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(folder.Get()) != 0 && errno != EINVAL) FailToWrite(path);
}

} // namespace

Files::Reading Files::ReadWhole(const fs::path& file) {
    std::optional<FileDescriptor> opened;
    try {
        opened.emplace(file, O_RDONLY);
    } catch (const std::system_error& error) {
        return {.error = error.code()};
    }
    std::string content;
    if (struct stat status{}; fstat(opened->Get(), &status) == 0 && status.st_size > 0) content.reserve(status.st_size);
    char buffer[1 << 16];
    while (true) {
        const ssize_t read = ::read(opened->Get(), buffer, sizeof buffer);
        if (read == 0) return {.content = std::move(content)};
        if (read > 0) content.append(buffer, read);
        // A folder in the file's place gives EISDIR here.
        if (read < 0 && errno != EINTR) return {.error = std::error_code(errno, std::generic_category())};
    }
}

std::optional<std::string> Files::Read(const fs::path& file) {
    return ReadWhole(file).content;
}

void Files::Replace(const fs::path& file, std::string_view content) {
    const fs::path temporary = fs::path(file) += ".tmp";
    unlink(temporary.c_str()); // left by a process that was killed
    try {
        WriteAndSync(temporary, content);
        if (rename(temporary.c_str(), file.c_str()) != 0) FailToWrite(file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(fs::absolute(file).parent_path());
}

std::filesystem::path Files::SetAside(const std::filesystem::path& file) {
    const fs::path aside = AsideName(file);
    fs::rename(file, aside);
    return aside;
}

std::filesystem::path Files::CopyAside(
    const std::filesystem::path& file, const std::function<void(const std::filesystem::path&, std::string_view)>& write,
    const std::function<bool(std::string_view copy, std::string_view content)>& holdsTheSame) {
    // Read from one opened file to its end, so that a replacement that lands meanwhile cannot cut the copy short.
    Reading read = ReadWhole(file);
    if (!read.content) throw std::system_error(read.error, "cannot read " + file.string());
    // Each start finds the same records until the first save writes over them, so a game that ends before that save,
    // start after start, would otherwise leave a copy at every start: one that holds the same already is kept.
    const std::string kept = std::move(*read.content);
    const fs::path aside = AsideName(
        file, [&](const std::string& copy) { return copy == kept || (holdsTheSame && holdsTheSame(copy, kept)); });
    if (!fs::exists(aside)) write(aside, kept);
    return aside;
}
