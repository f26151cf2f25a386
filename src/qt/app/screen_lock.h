// The full-screen saver's hold on the display: the keyboard and the pointer
// grabbed for its window, and its windows above every other window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

class QWidget;
class QWindow;

namespace snakes::qt {

class ScreenLock : public QObject, public QAbstractNativeEventFilter {
public:
    // saver: the full-screen window. Nothing happens before start().
    explicit ScreenLock(QWidget* saver);
    ~ScreenLock() override;

    // Grabs the keyboard and the pointer for the saver's window, trying
    // again every 100 ms while another program holds either, until both are
    // held. From now on:
    // - while it holds both, it raises the saver's windows whenever another
    //   window is mapped or stacked; a saver that does not hold the input
    //   (another copy of it does) leaves the top to the one that does, so
    //   that two never take turns raising themselves;
    // - one of the saver's windows that another program unmaps is mapped
    //   again at once, and the grabs, which the X server lets go with it,
    //   are taken back.
    void start();

    // While a prompt is up: both grabs stay held, but input reaches the
    // prompt's own controls, and the prompt stays above the saver and every
    // other window. nullptr: back to the saver alone.
    void setPrompt(QWidget* prompt);

    bool holdsKeyboard() const { return keyboard_; }
    bool holdsPointer() const { return pointer_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void grab();
    void raise();
    // Maps the window again when it is one of the saver's that another
    // program unmapped, and takes the input back.
    void keepMapped(quint32 window);
    bool ours(quint32 window) const;
    // The saver's outermost window, which stacks among other programs'.
    QWindow* topWindow() const;

    QWidget* saver_;
    QWidget* prompt_ = nullptr;
    QTimer retry_;
    bool started_ = false;
    bool keyboard_ = false;
    bool pointer_ = false;
};

}  // namespace snakes::qt
