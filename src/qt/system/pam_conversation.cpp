#include "system/pam_conversation.h"

#include <cstdlib>
#include <cstring>

#include "system/secret_text.h"

namespace snakes::qt {

namespace {

void dropReplies(pam_response* replies, int count) {
    for (int i = 0; i < count; ++i) {
        if (char* text = replies[i].resp) {
            explicit_bzero(text, std::strlen(text));
            std::free(text);
        }
    }
    std::free(replies);
}

}  // namespace

int answerWithPassword(int count, const pam_message** messages, pam_response** replies,
                       void* password) {
    if (count <= 0 || count > PAM_MAX_NUM_MSG || messages == nullptr || replies == nullptr ||
        password == nullptr)
        return PAM_CONV_ERR;
    const auto& text = *static_cast<const SecretText*>(password);
    auto* answers = static_cast<pam_response*>(std::calloc(count, sizeof(pam_response)));
    if (answers == nullptr) return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        switch (messages[i]->msg_style) {
            case PAM_PROMPT_ECHO_OFF:
                // PAM takes this copy over and wipes it before freeing it.
                answers[i].resp = strdup(text.c_str());
                if (answers[i].resp == nullptr) {
                    dropReplies(answers, i);
                    return PAM_BUF_ERR;
                }
                break;
            case PAM_TEXT_INFO:
            case PAM_ERROR_MSG:
                break;
            default:  // a visible prompt or binary data: nothing we can answer
                dropReplies(answers, i);
                return PAM_CONV_ERR;
        }
    }
    *replies = answers;
    return PAM_SUCCESS;
}

}  // namespace snakes::qt
