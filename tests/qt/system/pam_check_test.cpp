// The PAM check against private stacks in a temporary configuration folder.
// pam_exec with expose_authtok hands whatever the conversation answered to a
// script, which compares it with the text the stack expects.
#include "system/pam_check.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace snakes::qt {
namespace {

class PamPasswordCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile script(dir_.path() + "/expects-open-sesame");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n[ \"$(/usr/bin/tr -d '\\000')\" = 'open sesame' ]\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void writeService(const QString& name, const QString& lines) {
        QFile file(dir_.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(lines).replace("%1", dir_.path() + "/expects-open-sesame").toUtf8());
    }

    std::string confDir() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

TEST_F(PamPasswordCheckTest, PassesOnlyWhenTheStackAccepts) {
    const struct {
        const char* name;
        const char* service;  // the stack, or none: no file for the service
        std::string typed;
        bool passes;
    } cases[] = {
        {"permit", "auth required pam_permit.so\n", "any text", true},
        {"deny", "auth required pam_deny.so\n", "any text", false},
        {"no service file", nullptr, "any text", false},
        {"prompt answered right", "auth required pam_exec.so expose_authtok %1\n", "open sesame", true},
        {"prompt answered wrong", "auth required pam_exec.so expose_authtok %1\n", "open sesame!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString service = QString("case-%1").arg(&c - cases);
        if (c.service) writeService(service, c.service);
        PamPasswordCheck check(service.toStdString(), confDir());
        SecretText typed;
        for (char ch : c.typed) typed.append(static_cast<char32_t>(ch));
        EXPECT_EQ(check.check(currentUserName(), typed), c.passes);
    }
}

}  // namespace
}  // namespace snakes::qt
