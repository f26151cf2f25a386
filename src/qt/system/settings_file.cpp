#include "system/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace snakes::qt {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::write(int fd, const void* bytes, std::size_t count) { return ::write(fd, bytes, count); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }

FileCalls& systemFileCalls() {
    static FileCalls calls;
    return calls;
}

FileText readSmallFile(const std::string& path, std::size_t limit) {
    // A first look spares opening what is plainly no file (opening some
    // devices has effects of its own); the check after the open is the one
    // that counts.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileText::kAbsent : FileText::kUnreadable, {}};
    if (!S_ISREG(info.st_mode)) return {FileText::kAbsent, {}};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {errno == ENOENT ? FileText::kAbsent : FileText::kUnreadable, {}};
    FileText file{FileText::kRead, {}};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.status = FileText::kAbsent;
    } else {
        file.text.resize(limit);
        std::size_t have = 0;
        while (have < limit) {
            const ssize_t n = ::read(fd, file.text.data() + have, limit - have);
            if (n > 0) {
                have += static_cast<std::size_t>(n);
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                file.status = FileText::kUnreadable;
                break;
            }
        }
        file.text.resize(file.status == FileText::kRead ? have : 0);
    }
    ::close(fd);
    return file;
}

namespace {

bool writeAll(FileCalls& calls, int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = calls.write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushes the folder, so that the rename itself reaches the disk. A folder
// that cannot be flushed changes nothing: the new file is in place.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view text, FileCalls& calls) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    // The new file: a name of its own beside the old one, never an existing
    // file or a link.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/." + name + '.' + std::to_string(::getpid()) + '.' +
                    std::to_string(attempt) + ".new";
        fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    auto fail = [&](bool open) {
        const int reason = errno;
        if (open) calls.close(fd);
        calls.unlink(temporary.c_str());
        errno = reason;
        return false;
    };
    if (!writeAll(calls, fd, text)) return fail(true);
    if (calls.fsync(fd) != 0) return fail(true);
    if (calls.close(fd) != 0) return fail(false);
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) return fail(false);
    syncFolder(folder);
    return true;
}

}  // namespace snakes::qt
