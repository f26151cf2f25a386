#include "app/password_prompt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace snakes::qt {

namespace {
// An unanswered prompt goes away by itself and the saver plays on.
constexpr int kUnansweredMs = 30000;
}  // namespace

// The field the password is typed into. Unlike a line edit it keeps no text
// of its own, no undo history and no input-method state: every character
// goes straight into one SecretText, and the field shows only a bullet per
// character.
class PasswordField : public QWidget {
public:
    explicit PasswordField(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("password"));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setMinimumSize(260, fontMetrics().height() + 10);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    SecretText text;
    std::function<void()> edited;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                e->ignore();  // the dialog's OK and Cancel
                return;
            case Qt::Key_Backspace:
                if (e->modifiers() & Qt::ControlModifier)
                    text.clear();
                else
                    text.removeLast();
                break;
            default: {
                if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
                    if (e->key() == Qt::Key_U && (e->modifiers() & Qt::ControlModifier)) {
                        text.clear();
                        break;
                    }
                    e->ignore();
                    return;
                }
                // The event's own text, read in place, one code point at a
                // time.
                const QString& typed = e->text();
                bool any = false;
                for (qsizetype i = 0; i < typed.size(); ++i) {
                    char32_t c = typed.at(i).unicode();
                    if (QChar::isHighSurrogate(c) && i + 1 < typed.size() &&
                        typed.at(i + 1).isLowSurrogate()) {
                        c = QChar::surrogateToUcs4(typed.at(i).unicode(), typed.at(i + 1).unicode());
                        ++i;
                    }
                    if (c < 0x20 || c == 0x7F) continue;
                    any = text.append(c) || any;
                }
                if (!any) {
                    e->ignore();
                    return;
                }
            }
        }
        if (edited) edited();
        update();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0x00, 0x00, 0xC0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int d = qMax(4, height() / 3);
        const int step = d + 3;
        const int fits = qMax(0, (width() - 10) / step);
        const int shown = static_cast<int>(qMin<std::size_t>(text.length(), fits));
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < shown; ++i) p.drawEllipse(5 + i * step, (height() - d) / 2, d, d);
        if (hasFocus()) {
            p.setPen(Qt::black);
            const int x = 5 + shown * step;
            p.drawLine(x, 4, x, height() - 5);
        }
    }

    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
};

PasswordPrompt::PasswordPrompt(const QString& user, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Snakes and Ladders: password"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::X11BypassWindowManagerHint);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("The screen saver is locked.\nEnter the password of %1 to stop it.").arg(user));
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    field_ = new PasswordField(this);
    layout->addWidget(field_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setStyleSheet(QStringLiteral(
        "QDialog { background: #ffe0c0; border: 2px solid #0000c0; }"
        "QLabel { color: #0000c0; font-weight: bold; }"));
}

PasswordPrompt::~PasswordPrompt() = default;  // the field wipes its text

const SecretText& PasswordPrompt::secret() const { return field_->text; }

void PasswordPrompt::wipe() {
    field_->text.clear();
    field_->update();
}

bool PasswordPrompt::ask() {
    wipe();
    setResult(QDialog::Rejected);
    QTimer unanswered;
    unanswered.setSingleShot(true);
    connect(&unanswered, &QTimer::timeout, this, &QDialog::reject);
    field_->edited = [&unanswered] { unanswered.start(kUnansweredMs); };
    unanswered.start(kUnansweredMs);
    QEventLoop answered;
    connect(this, &QDialog::finished, &answered, &QEventLoop::quit);
    show();
    activateWindow();
    field_->setFocus();
    if (shown) shown(*this);
    if (isVisible()) answered.exec();
    field_->edited = nullptr;
    return result() == QDialog::Accepted;
}

void PasswordPrompt::type(QKeyEvent& key) {
    if (!isVisible()) return;
    // To the field; what it leaves (Return, Escape) goes on to the dialog's
    // buttons.
    key.accept();
    QCoreApplication::sendEvent(field_, &key);
}

}  // namespace snakes::qt
