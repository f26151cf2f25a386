// Reading and replacing the saver's small per-user text files (the settings
// file and desktop.ini) so that nothing found in their place can hang the
// saver and no failure can leave a file half written.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace snakes::qt {

struct FileText {
    enum Status {
        kRead,        // text holds the file's first bytes
        kAbsent,      // nothing there, or something that is no regular file
        kUnreadable,  // a regular file that could not be read
    } status = kAbsent;
    std::string text;
};

// The first `limit` bytes of the file at path. Only a regular file (or a
// link to one) is read: a named pipe, a device, a socket or a folder reads
// as absent, at once. The file is opened without blocking and checked after
// it is open, so nothing swapped in meanwhile is read either.
FileText readSmallFile(const std::string& path, std::size_t limit);

// The system calls a replacement makes, one place for tests to make any of
// them fail. Each behaves as its namesake: -1 and errno on failure.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* bytes, std::size_t count);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The real system calls.
FileCalls& systemFileCalls();

// Puts text in place of the file at path as one change: it is written whole
// to a new file beside it, flushed to the disk, then renamed over path. On
// success path holds text (a link at path is replaced by the file, never
// written through); on failure at any step (no space, no permission, an
// error on the disk) path is left exactly as it was, the new file is
// removed, and false comes back with errno telling why. A regular file
// replaced keeps its permission bits.
bool replaceFile(const std::string& path, std::string_view text, FileCalls& calls = systemFileCalls());

}  // namespace snakes::qt
