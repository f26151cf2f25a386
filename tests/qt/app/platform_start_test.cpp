#include "app/platform_start.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <fstream>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace snakes::qt {
namespace {

// Puts an environment variable back as it was.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) value_ = qgetenv(name);
    }
    ~SavedVariable() {
        if (value_)
            qputenv(name_, *value_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> value_;
};

enum class RuntimeBus { NoRuntimeDir, Nothing, RegularFile, Socket };

// The user's own bus counts only where libdbus would use it: a socket named
// "bus" in XDG_RUNTIME_DIR. Anywhere else nothing may start a bus.
TEST(PlatformStart, NoSessionBusIsStartedWhereNoneIsKnown) {
    const struct {
        const char* name;
        std::optional<QByteArray> address;
        RuntimeBus runtime;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"address given", QByteArray("unix:path=/nowhere"), RuntimeBus::Nothing, QByteArray("unix:path=/nowhere")},
        {"user bus socket", std::nullopt, RuntimeBus::Socket, std::nullopt},
        {"no runtime folder", std::nullopt, RuntimeBus::NoRuntimeDir, QByteArray("disabled:")},
        {"empty runtime folder", std::nullopt, RuntimeBus::Nothing, QByteArray("disabled:")},
        {"a file named bus", std::nullopt, RuntimeBus::RegularFile, QByteArray("disabled:")},
        {"empty address", QByteArray(""), RuntimeBus::Nothing, QByteArray("disabled:")},
    };
    const SavedVariable address("DBUS_SESSION_BUS_ADDRESS");
    const SavedVariable runtime("XDG_RUNTIME_DIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string bus = dir.filePath(QStringLiteral("bus")).toStdString();
        int socketFd = -1;
        if (c.runtime == RuntimeBus::RegularFile) std::ofstream(bus) << "not a socket";
        if (c.runtime == RuntimeBus::Socket) {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un at{};
            at.sun_family = AF_UNIX;
            ASSERT_LT(bus.size(), sizeof at.sun_path);
            bus.copy(at.sun_path, bus.size());
            ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        }
        if (c.runtime == RuntimeBus::NoRuntimeDir)
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
        if (c.address)
            qputenv("DBUS_SESSION_BUS_ADDRESS", *c.address);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");

        startNoSessionBus();

        if (c.expected) {
            EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), *c.expected);
        } else {
            EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        }
        if (socketFd >= 0) ::close(socketFd);
    }
}

}  // namespace
}  // namespace snakes::qt
