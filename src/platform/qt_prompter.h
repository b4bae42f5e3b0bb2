// The Prompter of the desktop program: Qt message boxes, the input box, the
// file dialogs and our own modal dialogs (date check, header form, option
// buttons). The prompt line and the progress bar belong to the main window,
// which receives them through the hooks below; a hook left empty is ignored.
//
// Every dialog is modal to the parent widget given (or the active window);
// when one of that widget's own windows (a form) is the active window, the
// dialog stands over that one, so that the focus goes back to it afterwards.
// While a dialog is up the pointer is the normal arrow; the busy pointer is
// put back afterwards if it was on.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "interfaces/prompter.h"
#include "platform/progress_gate.h"

namespace gorvane {

struct PrompterHooks {
    std::function<void(const QString&)> prompt;  // the prompt line
    std::function<void()> showProgress;          // show the progress bar (value 0)
    std::function<void(int percent)> setProgress;
    std::function<void()> hideProgress;
};

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr);
    ~QtPrompter() override;

    void setParentWidget(QWidget* parent) { parent_ = parent; }
    QWidget* parentWidget() const { return parent_; }

    PrompterHooks hooks;

    MessageAnswer message(std::string_view text, std::string_view caption, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override;
    MessageAnswer messageWithDefault(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageAnswer defaultAnswer) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view caption,
                                     std::string_view defaultText) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    DateCheckResult dateCheck(std::string_view message, std::string_view proposed) override;
    bool headerForm(HeaderFields& fields) override;
    int choice(const ChoiceRequest& request) override;
    void prompt(std::string_view text) override;
    void busy(bool on) override;
    void progress(long long done, long long total) override;

    bool isBusy() const { return busy_; }

private:
    class NormalPointer;
    static constexpr qint64 kRepaintIntervalMs = 100;

    QWidget* dialogParent() const;
    void repaintIfDue();

    QPointer<QWidget> parent_;
    bool busy_ = false;
    ProgressGate gate_;
    QElapsedTimer clock_;
    QElapsedTimer repaintClock_;
};

}  // namespace gorvane
