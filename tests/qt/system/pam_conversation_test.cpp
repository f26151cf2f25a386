#include "system/pam_conversation.h"

#include "system/secret_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace snakes::qt {
namespace {

struct Asked {
    std::vector<int> styles;
    int result;
    std::vector<std::optional<std::string>> replies;  // when it succeeds
};

TEST(AnswerWithPassword, AnswersHiddenPromptsAndNothingElse) {
    const Asked cases[] = {
        {{PAM_PROMPT_ECHO_OFF}, PAM_SUCCESS, {"pass word"}},
        {{PAM_TEXT_INFO, PAM_PROMPT_ECHO_OFF, PAM_ERROR_MSG, PAM_PROMPT_ECHO_OFF},
         PAM_SUCCESS,
         {std::nullopt, "pass word", std::nullopt, "pass word"}},
        {{PAM_PROMPT_ECHO_ON}, PAM_CONV_ERR, {}},
        {{PAM_PROMPT_ECHO_OFF, PAM_PROMPT_ECHO_ON}, PAM_CONV_ERR, {}},
        {{}, PAM_CONV_ERR, {}},
    };
    SecretText password;
    for (char c : std::string("pass word")) password.append(static_cast<char32_t>(c));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.styles));
        std::vector<pam_message> messages;
        for (int style : c.styles) messages.push_back({style, "Question"});
        std::vector<const pam_message*> pointers;
        for (const auto& m : messages) pointers.push_back(&m);

        pam_response* replies = nullptr;
        const int result = answerWithPassword(static_cast<int>(pointers.size()), pointers.data(),
                                              &replies, &password);
        ASSERT_EQ(result, c.result);
        if (result != PAM_SUCCESS) {
            EXPECT_EQ(replies, nullptr);
            continue;
        }
        ASSERT_NE(replies, nullptr);
        for (std::size_t i = 0; i < c.replies.size(); ++i) {
            if (c.replies[i])
                EXPECT_STREQ(replies[i].resp, c.replies[i]->c_str()) << i;
            else
                EXPECT_EQ(replies[i].resp, nullptr) << i;
            std::free(replies[i].resp);
        }
        std::free(replies);
    }
}

}  // namespace
}  // namespace snakes::qt
