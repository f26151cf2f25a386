// The Linux saver's password check: the user's own password, asked of PAM.
//
// The service is "snakes-ladders", described by /etc/pam.d/snakes-ladders
// (installed from snakes-ladders.pam beside this file). Without that file PAM
// falls back to the "other" service, which on Debian also includes
// common-auth.
#pragma once

#include <string>

#include "system/secret_text.h"

namespace snakes::qt {

class PamPasswordCheck {
public:
    // confDir, when given, is the only folder PAM reads the service from
    // (pam_start_confdir); tests use it with a private configuration.
    explicit PamPasswordCheck(std::string service = "snakes-ladders", std::string confDir = {});

    // True when PAM accepts password for user. PAM's password prompts are
    // answered with password; its information and error messages are ignored.
    // No copy of the password is made here; the copy PAM is handed it wipes
    // itself. The caller wipes password when it is done with it.
    bool check(const std::string& user, const SecretText& password) const;

private:
    std::string service_;
    std::string confDir_;
};

// The name of the user running the saver; empty when it cannot be found.
std::string currentUserName();

}  // namespace snakes::qt
