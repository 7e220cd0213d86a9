#pragma once
// TForm1, the program's one window, rendered in Qt Widgets from the
// window's description (form/FormDescription.h): each row a widget with the
// design's object name, bound to the presenter, which holds the behaviour.
// What stays here is Qt's: the fonts, the limited edits, the focus-left
// events, the default button, the memo and the dropped files.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "form/FormPresenter.h"
#include "form/FormView.h"
#include "form/Platform.h"

class QAction;
class QMenu;

namespace nrf::ui {

class TFocusExitWatcher;
class TDefaultButton;
class TFileDropWatcher;

class TForm1 : public QMainWindow, public form::IFormView {
    Q_OBJECT

public:
    // The platform answers the boxes and dialogs; it must outlive the window.
    explicit TForm1(form::IPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    // The control, menu item or menu with this design name; nullptr for
    // none, or for one of another class.
    QWidget* Control(std::string_view id) const;
    template <class T>
    T* Control(std::string_view id) const {
        return qobject_cast<T*>(Control(id));
    }
    QAction* Action(std::string_view id) const;
    QMenu* Menu(std::string_view id) const;

    form::TFormPresenter& Presenter() noexcept { return presenter_; }
    const form::TFormPresenter& Presenter() const noexcept { return presenter_; }

    // The presenter's, for the callers that hold the window.
    TRadioSettings ReadSettings() const { return presenter_.ReadSettings(); }
    void ShowSettings(const TRadioSettings& settings) { presenter_.ShowSettings(settings); }
    void GenerateCodeClick() { presenter_.GenerateCodeClick(); }
    void File_NewClick() { presenter_.File_NewClick(); }
    std::uint16_t ChannelByte() const noexcept { return presenter_.ChannelByte(); }
    const form::TFileDialog& SaveDialog1() const noexcept { return presenter_.SaveDialog1(); }
    const form::TFileDialog& OpenDialog1() const noexcept { return presenter_.OpenDialog1(); }
    const form::TFileDialog& SaveDialog2() const noexcept { return presenter_.SaveDialog2(); }

    // A file named on the command line, opened as File > Open configuration
    // ... opens it, from the event loop once the window is up; errors go to
    // the top-level report as from the menu command.
    void OpenConfigurationLater(const QString& path);

    // form::IFormView
    std::string Text(std::string_view id) const override;
    void SetText(std::string_view id, const std::string& text) override;
    bool Checked(std::string_view id) const override;
    void SetChecked(std::string_view id, bool checked) override;
    void Focus(std::string_view id) override;
    void SelectAll(std::string_view id) override;

private:
    void CreateControls();
    void CreateMenu();
    void SetTabOrder();
    void Bind();

    form::TFormPresenter presenter_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    TFocusExitWatcher* focusExit_ = nullptr;
    TDefaultButton* defaultButton_ = nullptr;
    TFileDropWatcher* fileDrop_ = nullptr;
};

}  // namespace nrf::ui
