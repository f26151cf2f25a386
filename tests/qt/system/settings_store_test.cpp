#include "system/settings_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "settings/ini_text.h"
#include "sim/memory_store.h"
#include "settings/settings.h"
#include "child_run.h"

namespace snakes::qt {
namespace {

const std::string kApp = "snakes-ladders.scr";

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

mode_t kindOf(const QString& path) {
    struct stat info {};
    return ::lstat(local(path).c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

const Settings kChanged{.boardColor = 2, .music = 1, .walk = 1, .gameType = 3, .one = 1,
                        .creator = "Bexlan", .winner = 0, .resultTime = 1, .backgroundColour = 9};

TEST(QtSettingsStore, KeepsTheNineSettingsAsText) {
    for (const std::string creator : {"", "  Korin  Vey  ", "J\u00fcrgen, \"Q\"; #1 = @x \\ %20"}) {
        SCOPED_TRACE(creator);
        QTemporaryDir dir;
        const Settings saved{.boardColor = 5, .music = 1, .walk = 2, .gameType = 4, .one = 1,
                             .creator = creator, .winner = 3, .resultTime = 2,
                             .backgroundColour = -14};
        QtSettingsStore writer(dir.path());
        ASSERT_TRUE(saveSettings(writer, kApp, saved));

        QtSettingsStore reader(dir.path());
        Settings loaded;
        loadSettings(reader, kApp, loaded);
        EXPECT_EQ(loaded, saved);

        const QByteArray text = fileText(dir.path() + "/" + QString::fromStdString(kApp) + ".ini");
        for (const char* line : {"[Settings]\n", "\nBoard_Color=5\n", "\nResult%20Time=2\n",
                                 "\nBackground%20Colour=-14\n"})
            EXPECT_TRUE(text.contains(line)) << line << " not in\n" << text.constData();
    }
}

TEST(QtSettingsStore, ReadsAFileWrittenByHand) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/" + QString::fromStdString(kApp) + ".ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nResult Time=1\nBackground%20Colour=7\nCreator=Smith, John\n");
    file.close();

    QtSettingsStore store(dir.path());
    EXPECT_EQ(store.get(kApp, "Settings", "Result Time", "0"), "1");
    EXPECT_EQ(store.get(kApp, "Settings", "Background Colour", "0"), "7");
    EXPECT_EQ(store.get(kApp, "Settings", "Creator", "Korin Vey"), "Smith, John");
}

TEST(QtSettingsStore, ReportsSuccessWhenAnOddFileWasWritten) {
    const struct {
        const char* name;
        QByteArray before;
    } cases[] = {
        {"hash comment", "# my settings\n[Settings]\nCreator=Vey\n"},
        {"byte-order mark", "\xEF\xBB\xBF[Settings]\nCreator=Vey\n"},
        {"stray line", "[Settings]\nCreator=Vey\nnot a setting\n[broken\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QFile file(dir.path() + "/" + QString::fromStdString(kApp) + ".ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.before);
        file.close();

        QtSettingsStore store(dir.path());
        const Settings saved{.boardColor = 2, .music = 1, .walk = 1, .gameType = 3, .one = 1,
                             .creator = "Bexlan", .winner = 0, .resultTime = 1,
                             .backgroundColour = 9};
        EXPECT_TRUE(saveSettings(store, kApp, saved));
        Settings loaded;
        loadSettings(store, kApp, loaded);
        EXPECT_EQ(loaded, saved);
    }
}

TEST(QtSettingsStore, GivesTheFallbackForAnAbsentKey) {
    const struct {
        const char* name;
        std::function<void(QtSettingsStore&)> before;
    } cases[] = {
        {"nothing stored", [](QtSettingsStore&) {}},
        {"another key", [](QtSettingsStore& s) { s.save(kApp, "Settings", "Music", "1"); }},
        {"another section", [](QtSettingsStore& s) { s.save(kApp, "Other", "Walk", "1"); }},
        {"another application", [](QtSettingsStore& s) { s.save("other.scr", "Settings", "Walk", "1"); }},
        {"key in lower case", [](QtSettingsStore& s) { s.save(kApp, "Settings", "walk", "1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QtSettingsStore store(dir.path());
        c.before(store);
        EXPECT_EQ(store.get(kApp, "Settings", "Walk", "fallback"), "fallback");
    }
}

TEST(QtSettingsStore, SeesWhatAnotherProcessSaved) {
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    ASSERT_TRUE(store.save(kApp, "Settings", "Music", "1"));
    ASSERT_EQ(store.get(kApp, "Settings", "Music", "0"), "1");

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        QtSettingsStore other(dir.path());
        _exit(other.save(kApp, "Settings", "Music", "2") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(store.get(kApp, "Settings", "Music", "0"), "2");
}

TEST(QtSettingsStore, ReportsAFolderThatCannotBeWritten) {
    QTemporaryDir dir;
    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    QtSettingsStore store(dir.path() + "/plain/snakes-ladders");
    EXPECT_FALSE(store.save(kApp, "Settings", "Music", "1"));
    EXPECT_EQ(store.get(kApp, "Settings", "Music", "0"), "0");
}

// What may be found where the settings file should be. Only a regular file
// is read; anything else reads as no file, at once, and OK puts a regular
// file in its place without opening what was there.
struct Squatter {
    const char* name;
    std::function<bool(const QString& dir, const QString& file)> make;  // false: cannot here
    mode_t kind;  // of what the settings file's name pointed at
};

const Squatter kSquatters[] = {
    {"named pipe", [](const QString&, const QString& f) { return mkfifo(local(f).c_str(), 0600) == 0; },
     S_IFIFO},
    {"link to a named pipe",
     [](const QString& d, const QString& f) {
         return mkfifo(local(d + "/pipe").c_str(), 0600) == 0 &&
                symlink(local(d + "/pipe").c_str(), local(f).c_str()) == 0;
     },
     S_IFIFO},
    {"link to a device",
     [](const QString& d, const QString& f) {
         // A device node of our own (the null device's numbers), so that a
         // fault could only ever replace this one. Needs root.
         return mknod(local(d + "/device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 &&
                symlink(local(d + "/device").c_str(), local(f).c_str()) == 0;
     },
     S_IFCHR},
    {"folder", [](const QString&, const QString& f) { return QDir().mkdir(f); }, S_IFDIR},
};

TEST(QtSettingsStore, OnlyARegularFileIsReadAndOkNeverWritesThroughWhatIsThere) {
    for (const auto& squatter : kSquatters) {
        SCOPED_TRACE(squatter.name);
        QTemporaryDir dir;
        QtSettingsStore store(dir.path());
        const QString file = store.fileFor(kApp);
        if (!squatter.make(dir.path(), file)) {
            std::printf("(%s: cannot be made here, left out)\n", squatter.name);
            continue;
        }
        EXPECT_TRUE(passesInTime([&] {
            Settings loaded;
            loadSettings(store, kApp, loaded);
            MemoryStore nothing;
            Settings defaults;
            loadSettings(nothing, kApp, defaults);
            return loaded == defaults;
        })) << "reading hung, or did not give the defaults";

        if (squatter.kind == S_IFDIR) {
            // A folder cannot be replaced by a file: OK says so.
            EXPECT_FALSE(saveSettings(store, kApp, kChanged));
            continue;
        }
        ASSERT_TRUE(passesInTime([&] { return saveSettings(store, kApp, kChanged); }))
            << "saving hung or failed";
        EXPECT_EQ(kindOf(file), S_IFREG);
        Settings loaded;
        loadSettings(store, kApp, loaded);
        EXPECT_EQ(loaded, kChanged);
        // What the link pointed at is as it was.
        const QString target = squatter.kind == S_IFIFO ? dir.path() + "/pipe" : dir.path() + "/device";
        if (QFile::exists(target)) {
            EXPECT_EQ(kindOf(target), squatter.kind);
        }
    }
}

// System calls that fail where a test asks them to, as a full disk, a quota
// or a failing disk would make them.
class FailingCalls final : public FileCalls {
public:
    enum Step { kOpen, kWrite, kWriteAfterPart, kFsync, kClose, kRename };
    FailingCalls(Step step, int error) : step_(step), error_(error) {}

    int open(const char* path, int flags, mode_t mode) override {
        return step_ == kOpen ? fail() : FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* bytes, std::size_t count) override {
        if (step_ == kWrite) return fail();
        if (step_ == kWriteAfterPart) {
            if (wrote_) return fail();
            wrote_ = true;
            return FileCalls::write(fd, bytes, count / 2);
        }
        return FileCalls::write(fd, bytes, count);
    }
    int fsync(int fd) override { return step_ == kFsync ? fail() : FileCalls::fsync(fd); }
    int close(int fd) override {
        const int rc = FileCalls::close(fd);
        return step_ == kClose ? fail() : rc;
    }
    int rename(const char* from, const char* to) override {
        return step_ == kRename ? fail() : FileCalls::rename(from, to);
    }

private:
    int fail() {
        errno = error_;
        return -1;
    }
    Step step_;
    int error_;
    bool wrote_ = false;
};

const QByteArray kOldFile =
    "[Settings]\nBoard_Color=4\nCreator=Korin\n\n[Other]\nkept=yes\n";

TEST(QtSettingsStore, AFailureAtAnyStepOfASaveLeavesTheOldFileAsItWas) {
    const struct {
        const char* name;
        FailingCalls::Step step;
        int error;
    } cases[] = {
        {"no room for a new file", FailingCalls::kOpen, ENOSPC},
        {"no permission", FailingCalls::kOpen, EACCES},
        {"disk full at once", FailingCalls::kWrite, ENOSPC},
        {"disk full midway", FailingCalls::kWriteAfterPart, ENOSPC},
        {"quota", FailingCalls::kWriteAfterPart, EDQUOT},
        {"flush fails", FailingCalls::kFsync, EIO},
        {"close reports a late error", FailingCalls::kClose, EIO},
        {"rename fails", FailingCalls::kRename, EXDEV},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        FailingCalls calls(c.step, c.error);
        QtSettingsStore store(dir.path(), calls);
        writeFile(store.fileFor(kApp), kOldFile);

        EXPECT_FALSE(saveSettings(store, kApp, kChanged));
        EXPECT_EQ(fileText(store.fileFor(kApp)), kOldFile);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QString::fromStdString(kApp) + ".ini"})
            << "the new file is left behind";
    }
}

TEST(QtSettingsStore, TheNineKeysAreOneWriteThatKeepsTheRestOfTheFile) {
    QTemporaryDir dir;
    struct CountingCalls final : FileCalls {
        int opens = 0, renames = 0;
        int open(const char* path, int flags, mode_t mode) override {
            ++opens;
            return FileCalls::open(path, flags, mode);
        }
        int rename(const char* from, const char* to) override {
            ++renames;
            return FileCalls::rename(from, to);
        }
    } calls;
    QtSettingsStore store(dir.path(), calls);
    writeFile(store.fileFor(kApp), kOldFile);
    ASSERT_EQ(::chmod(local(store.fileFor(kApp)).c_str(), 0640), 0);

    ASSERT_TRUE(saveSettings(store, kApp, kChanged));
    EXPECT_EQ(calls.opens, 1);
    EXPECT_EQ(calls.renames, 1);
    const QByteArray text = fileText(store.fileFor(kApp));
    EXPECT_TRUE(text.endsWith("\n\n[Other]\nkept=yes\n")) << text.constData();
    struct stat info {};
    ASSERT_EQ(::stat(local(store.fileFor(kApp)).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A real full disk: a small memory file system (needs root to mount).
TEST(QtSettingsStore, AFullDiskLeavesTheOldFileAsItWas) {
    QTemporaryDir dir;
    const std::string disk = local(dir.path());
    if (::mount("snakes-test", disk.c_str(), "tmpfs", 0, "size=32k,mode=0700") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};

    QtSettingsStore store(dir.path());
    // The old file with a section of its own of about two pages.
    const QByteArray old = "[Settings]\nCreator=Korin\n\n[Other]\nnotes=" + QByteArray(7000, 'n') + "\n";
    writeFile(store.fileFor(kApp), old);
    // Everything else filled up.
    {
        QFile filler(dir.path() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size() && filler.flush()) {
        }
    }

    EXPECT_FALSE(saveSettings(store, kApp, kChanged));
    EXPECT_EQ(fileText(store.fileFor(kApp)), old);
    EXPECT_EQ(store.get(kApp, "Settings", "Creator", ""), "Korin");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

    // With room again the same save goes through, the other section kept.
    ASSERT_TRUE(QFile::remove(dir.path() + "/filler"));
    ASSERT_TRUE(saveSettings(store, kApp, kChanged));
    Settings loaded;
    loadSettings(store, kApp, loaded);
    EXPECT_EQ(loaded, kChanged);
    EXPECT_EQ(iniValue(fileText(store.fileFor(kApp)).toStdString(), "Other/notes"), std::string(7000, 'n'));
}

// A file far beyond any real one: only its first part is read, and reading
// it again and again costs no more than that part.
TEST(QtSettingsStore, AHugeFileReadsItsFirstPartOnly) {
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    writeFile(store.fileFor(kApp), "[Settings]\nMusic=1\nCreator=" + QByteArray(10'000'000, 'c') +
                                       "\nWalk=2\n");
    Settings loaded;
    loadSettings(store, kApp, loaded);
    EXPECT_EQ(loaded.music, 1);
    EXPECT_EQ(loaded.creator, std::string(kStoredTextLimit, 'c'));
    EXPECT_EQ(loaded.walk, 0);  // beyond the part read

    ASSERT_TRUE(saveSettings(store, kApp, loaded));
    EXPECT_LT(fileText(store.fileFor(kApp)).size(), 1000);
    Settings again;
    loadSettings(store, kApp, again);
    EXPECT_EQ(again, loaded);
}

}  // namespace
}  // namespace snakes::qt
