#include "system/pam_check.h"

#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "system/pam_conversation.h"

namespace snakes::qt {

PamPasswordCheck::PamPasswordCheck(std::string service, std::string confDir)
    : service_(std::move(service)), confDir_(std::move(confDir)) {}

bool PamPasswordCheck::check(const std::string& user, const SecretText& password) const {
    if (user.empty()) return false;

    const pam_conv conversation{answerWithPassword, const_cast<SecretText*>(&password)};
    pam_handle_t* handle = nullptr;
    int status = confDir_.empty()
                     ? pam_start(service_.c_str(), user.c_str(), &conversation, &handle)
                     : pam_start_confdir(service_.c_str(), user.c_str(), &conversation,
                                         confDir_.c_str(), &handle);
    if (status == PAM_SUCCESS) status = pam_authenticate(handle, 0);
    if (handle != nullptr) pam_end(handle, status);
    return status == PAM_SUCCESS;
}

std::string currentUserName() {
    const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return found->pw_name;
}

}  // namespace snakes::qt
