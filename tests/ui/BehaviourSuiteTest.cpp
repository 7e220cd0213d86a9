// The behaviour suite (tests/behaviour/scenarios) played on the Qt window
// offscreen: keys and mouse clicks as QTest delivers them to the widget
// under the keyboard focus or the mouse, menus opened by a click in the menu
// bar and their items chosen with Enter; boxes and file dialogs answered by
// the scenario
// (ScriptedPlatform.h).

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "Player.h"
#include "ScriptedPlatform.h"
#include "TempDir.h"
#include "Unit1.h"
#include "form/FormDescription.h"

using nrf::behaviour::IScenarioWindow;
using nrf::behaviour::TModals;
using nrf::behaviour::TScenario;
using nrf::behaviour::TScriptedPlatform;
using nrf::ui::TForm1;

namespace {

class TQtWindow final : public IScenarioWindow {
public:
    explicit TQtWindow(TModals& modals) : platform_(modals), form_(platform_) {
        form_.show();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            throw std::runtime_error("the window did not become active");
    }

    void Type(const std::string& control, const std::string& text) override {
        if (Focused() != control) Click(control);
        // Selecting the whole text is not under test.
        QTest::keyClick(FocusWidget(), Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            QTest::keyClick(FocusWidget(), Qt::Key_Delete);
        else
            Chars(text);
    }

    void Chars(const std::string& text) override {
        for (const char c : text) {
            QTest::keyClicks(FocusWidget(), QString(QLatin1Char(c)));
            Settle();
        }
    }

    void Key(const std::string& key) override {
        static const std::map<std::string, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Tab", {Qt::Key_Tab, Qt::NoModifier}},       {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
            {"Enter", {Qt::Key_Return, Qt::NoModifier}},  {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
            {"Space", {Qt::Key_Space, Qt::NoModifier}},   {"Alt+G", {Qt::Key_G, Qt::AltModifier}},
            {"G", {Qt::Key_G, Qt::NoModifier}},           {"Ctrl+N", {Qt::Key_N, Qt::ControlModifier}},
            {"Ctrl+S", {Qt::Key_S, Qt::ControlModifier}}, {"Ctrl+O", {Qt::Key_O, Qt::ControlModifier}},
        };
        const auto found = keys.find(key);
        if (found == keys.end()) throw std::runtime_error("no key " + key);
        QTest::keyClick(FocusWidget(), found->second.first, found->second.second);
        Settle();
    }

    void Click(const std::string& control) override {
        QWidget* widget = form_.Control(control);
        if (widget == nullptr) throw std::runtime_error("no control " + control);
        // The widget under the mouse at the control's middle: a group box's
        // child there, or the control itself.
        const QPoint middle = widget->mapTo(&form_, widget->rect().center());
        QWidget* target = form_.childAt(middle);
        if (target == nullptr) target = &form_;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&form_, middle));
        Settle();
    }

    void Menu(const std::string& item) override {
        const nrf::form::TMenuRow* row = nullptr;
        for (const nrf::form::TMenuRow& candidate : nrf::form::MainForm().Menu)
            if (candidate.Id == item) row = &candidate;
        QAction* action = row != nullptr ? form_.Action(row->Id) : nullptr;
        if (action == nullptr) throw std::runtime_error("no menu item " + item);
        QMenuBar* bar = form_.menuBar();
        if (row->Parent == "MainMenu1") {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
            return;
        }
        QMenu* menu = form_.Menu(row->Parent);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(menu)) throw std::runtime_error("the menu did not open");
        // The item is chosen with the open menu's own keys: under the
        // offscreen platform Qt 6.8's menus take no synthesized click on an
        // item (6.4's do), while Enter on the active item works on both.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_)) throw std::runtime_error("the window did not come back");
    }

    std::string Text(const std::string& control) override { return form_.Text(control); }
    bool Checked(const std::string& control) override { return form_.Checked(control); }
    std::string Focused() override {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) return {};
        for (const nrf::form::TControlRow& row : nrf::form::MainForm().Controls)
            if (form_.Control(row.Id) == focus) return row.Id;
        return focus->objectName().toStdString();
    }

private:
    // What the window posted to itself for the input runs before the next
    // step: an access key clicks its button after showing it pressed.
    void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (int i = 0; i < 100; ++i) {
            bool pressed = false;
            for (const QAbstractButton* button : form_.findChildren<QAbstractButton*>())
                pressed = pressed || button->isDown();
            if (!pressed) return;
            QTest::qWait(10);
        }
    }

    QWidget* FocusWidget() const {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) throw std::runtime_error("no control has the focus");
        return focus;
    }

    TScriptedPlatform platform_;
    TForm1 form_;
};

}  // namespace

class BehaviourSuiteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scenario_data() {
        QTest::addColumn<int>("index");
        const std::vector<TScenario>& suite = nrf::behaviour::Suite();
        for (std::size_t i = 0; i < suite.size(); ++i)
            QTest::newRow(suite[i].Name.c_str()) << static_cast<int>(i);
    }

    void scenario() {
        QFETCH(int, index);
        const TScenario& scenario = nrf::behaviour::Suite()[static_cast<std::size_t>(index)];
        const nrf::test::TTempDir dir;
        TModals modals(dir.Path());
        std::vector<std::string> failures;
        {
            TQtWindow window(modals);
            modals.Watch(window);
            failures = nrf::behaviour::Play(scenario, window, modals, dir.Path());
        }
        QString all;
        for (const std::string& failure : failures) all += QString::fromStdString(failure) + u'\n';
        QVERIFY2(failures.empty(), qPrintable(all));
    }
};

QTEST_MAIN(BehaviourSuiteTest)
#include "BehaviourSuiteTest.moc"
