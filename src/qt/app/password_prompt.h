// The prompt over the running saver that asks for the user's password.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QLabel;

namespace snakes::qt {

class PasswordPrompt : public QDialog {
    Q_OBJECT
public:
    explicit PasswordPrompt(const QString& user, QWidget* parent = nullptr);

    // Shows the prompt and waits. On OK, moves what was typed into password
    // and clears the field; returns false when cancelled or left unanswered.
    bool ask(std::string& password);

private:
    QLineEdit* field_;
};

}  // namespace snakes::qt
