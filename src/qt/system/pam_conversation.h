// The conversation the password check holds with PAM.
#pragma once

#include <security/pam_appl.h>

namespace snakes::qt {

// A pam_conv function. password points to the SecretText to give: every
// PAM_PROMPT_ECHO_OFF is answered with it, PAM_TEXT_INFO and PAM_ERROR_MSG
// get no reply (nothing is shown), and any other message fails the whole
// conversation with PAM_CONV_ERR. On success *replies holds one reply per
// message, allocated with malloc as PAM requires (PAM frees them); on failure
// nothing is handed over and every copy of the password made here is wiped.
int answerWithPassword(int count, const pam_message** messages, pam_response** replies,
                       void* password);

}  // namespace snakes::qt
