// The prompt over the running saver that asks for the user's password.
#pragma once

#include <QDialog>
#include <functional>

#include "system/secret_text.h"

namespace snakes::qt {

class PasswordField;

class PasswordPrompt : public QDialog {
    Q_OBJECT
public:
    explicit PasswordPrompt(const QString& user, QWidget* parent = nullptr);
    ~PasswordPrompt() override;

    // Called once the prompt is on screen, before it waits (the saver moves
    // its hold on the input to it here).
    std::function<void(PasswordPrompt&)> shown;

    // Shows the prompt and waits. True when what was typed was confirmed
    // (Return or OK); false when cancelled, closed or left unanswered for
    // 30 s. What was typed stays in secret() until wipe() or the prompt's
    // end. The prompt is not modal: the saver's own windows pass every key
    // they receive on to type(), and take no other input while it is up.
    bool ask();
    // A key another of the saver's windows received: handled as if typed
    // into the prompt.
    void type(QKeyEvent& key);
    const SecretText& secret() const;
    // Overwrites what was typed.
    void wipe();

private:
    PasswordField* field_;
};

}  // namespace snakes::qt
