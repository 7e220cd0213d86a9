/*
 * Builds the window from the form description and links it to the presenter in both directions.
 * Widgets, actions and menus are created row by row and kept in maps under the row's id. Signals
 * then carry that id, or the row's command, to the presenter, which reads and changes the controls
 * by id through the view functions at the end. Those functions choose what to do by the widget's
 * class at run time. The maps own nothing.
 */
#include "Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "AppIcon.h"
#include "AppInfo.h"
#include "ControlFactory.h"
#include "DefaultButton.h"
#include "DesignFonts.h"
#include "FileDrop.h"
#include "FocusExit.h"
#include "LimitedEdit.h"
#include "Memo.h"

namespace nrf::ui {

namespace {

using form::MainForm;
using form::TCommand;
using form::TControlRow;
using form::TMenuRow;

std::string ToFileName(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// presenter_ is declared before the maps, so it receives *this while they are not yet constructed.
// Its constructor must therefore not call the view; that is possible only once CreateControls has
// run.
TForm1::TForm1(form::IPlatform& platform, QWidget* parent)
    : QMainWindow(parent),
      presenter_(*this, platform, VersionLabelText().toStdString(), WebsiteUrl().toStdString()) {
    setObjectName(QString::fromStdString(MainForm().Id));
    setWindowTitle(QString::fromStdString(MainForm().Caption));
    setWindowIcon(AppIcon());
    // Minimise and close only: a fixed window has nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The order matters: SetTabOrder and Bind look controls up with at(), which throws for an id
    // not created yet, and Bind passes over a menu command whose action is missing, which would
    // leave that item dead.
    CreateControls();
    CreateMenu();
    SetTabOrder();
    // The design texts are in; from here on text changes run the checks.
    Bind();

    // The client area is fixed; the menu bar sits above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Needs the final size from adjustSize. On a 1920 x 1040 area at 0,0 a 400 x 300 window
        // goes to (959 - 199, 519 - 149) = (760, 370).
        move(area.center() - rect().center());
    }

    presenter_.Start();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(MainForm().ClientWidth, MainForm().ClientHeight);
    client->setFont(DesignFonts().Window);
    setCentralWidget(client);
    controls_.emplace("ClientArea", client);
    // Parents come before their controls in the description.
    for (const TControlRow& row : MainForm().Controls)
        controls_.emplace(row.Id, CreateControl(row, controls_.at(row.Parent)));
}

void TForm1::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Menus in the window's font too (the classic menu font is Tahoma 8 point),
    // which also spares loading a second font at start-up.
    bar->setFont(DesignFonts().Window);
    for (const TMenuRow& row : MainForm().Menu) {
        const QString caption = QString::fromStdString(row.Caption);
        QAction* action = nullptr;
        // A row directly under the bar without a command is a drop-down menu and is entered in
        // menus_ only, so Action() does not find it; one with a command becomes a plain action on
        // the bar.
        if (row.Parent == "MainMenu1" && row.Command == TCommand::None) {
            QMenu* menu = bar->addMenu(caption);
            menu->setObjectName(QString::fromStdString(row.Id));
            menu->setFont(DesignFonts().Window);
            menus_.emplace(row.Id, menu);
            continue;
        }
        if (row.Parent == "MainMenu1") {
            action = bar->addAction(caption);  // runs straight from the menu bar
        } else {
            // Only menus on the bar are entered in menus_, so items go one level deep, and a
            // menu's row must come before the rows of its items or at() throws.
            QMenu* menu = menus_.at(row.Parent);
            action = row.Caption == "-" ? menu->addSeparator() : menu->addAction(caption);
        }
        action->setObjectName(QString::fromStdString(row.Id));
        if (!row.Shortcut.empty())
            action->setShortcut(QKeySequence::fromString(QString::fromStdString(row.Shortcut)));
        if (row.Command != TCommand::None)
            action->setShortcutContext(Qt::WindowShortcut);  // from every control, the memo included
        actions_.emplace(row.Id, action);
    }
}

void TForm1::SetTabOrder() {
    // Each call places the second control after the first, so the pairs must be linked front to
    // back: A, B, C gives A-B, then B-C. A walk of one control or none links nothing.
    const std::vector<const TControlRow*> walk = form::TabWalk(MainForm());
    for (std::size_t i = 1; i < walk.size(); ++i)
        QWidget::setTabOrder(controls_.at(walk[i - 1]->Id), controls_.at(walk[i]->Id));
}

void TForm1::Bind() {
    focusExit_ = new TFocusExitWatcher(this);
    const std::string& defaultId = MainForm().DefaultButton;
    defaultButton_ =
        new TDefaultButton(this, Control<QPushButton>(defaultId),
                           QChar::fromLatin1(form::AccessKey(form::FindControl(defaultId)->Caption)));

    // One loop over the description: the change and focus-left events of the
    // checked fields, the buttons' commands, then the menu's.
    for (const TControlRow& row : MainForm().Controls) {
        QWidget* widget = controls_.at(row.Id);
        const std::string_view id = row.Id;  // the description lives as long as the program
        if (form::HasFieldChecks(row)) {
            // textChanged also fires when the program sets the text, so the presenter hears of its
            // own changes as well as of typing.
            connect(qobject_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this,
                    [this, id] { presenter_.FieldChanged(id); });
            focusExit_->Watch(widget, [this, id] { presenter_.FieldExited(id); });
        }
        if (row.Command != TCommand::None) {
            connect(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [this, command = row.Command] { presenter_.Run(command); });
        }
    }
    for (const TMenuRow& row : MainForm().Menu) {
        if (row.Command == TCommand::None || !actions_.count(row.Id)) continue;
        connect(actions_.at(row.Id), &QAction::triggered, this,
                [this, command = row.Command] { presenter_.Run(command); });
    }

    // The watcher hands a dropped file on from the event loop already.
    fileDrop_ =
        new TFileDropWatcher(this, [this](const QString& path) { presenter_.OpenFile(ToFileName(path)); });
}

void TForm1::OpenConfigurationLater(const QString& path) {
    QTimer::singleShot(0, this, [this, path] { presenter_.OpenFile(ToFileName(path)); });
}

QWidget* TForm1::Control(std::string_view id) const {
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

QAction* TForm1::Action(std::string_view id) const {
    const auto found = actions_.find(id);
    return found != actions_.end() ? found->second : nullptr;
}

QMenu* TForm1::Menu(std::string_view id) const {
    const auto found = menus_.find(id);
    return found != menus_.end() ? found->second : nullptr;
}

// Unlike the lookups above, which return nullptr, the view functions use at() and throw for an
// unknown id. A known control of a class not handled here reads as empty.
std::string TForm1::Text(std::string_view id) const {
    QWidget* widget = controls_.at(std::string(id));
    if (auto* memo = qobject_cast<TMemo*>(widget)) return ToCore(memo->Text());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return ToCore(edit->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) return ToCore(label->text());
    return {};
}

void TForm1::SetText(std::string_view id, const std::string& text) {
    QWidget* widget = controls_.at(std::string(id));
    // Must be tested before QLineEdit, its base class: the plain setText in the next branch would
    // cut a long text to maxLength.
    if (auto* edit = qobject_cast<TLimitedEdit*>(widget)) {
        edit->SetText(FromCore(text));
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setText(FromCore(text));
        box->setCursorPosition(0);  // show the word from its first byte
    } else if (auto* memo = qobject_cast<TMemo*>(widget)) {
        // The text's lines, each ending in CR LF.
        memo->Clear();
        // "a\r\nb\r\n" adds a (at 0, end 1) and b (at 3, end 4), then stops at 6, so the final
        // line end makes no extra empty line. Without a last CR LF, end is the text's size and at
        // passes it, which also ends the loop.
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) end = text.size();
            memo->AddLine(FromCore(text.substr(at, end - at)));
            at = end + 2;
        }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(FromCore(text));
    }
}

bool TForm1::Checked(std::string_view id) const {
    auto* button = qobject_cast<QAbstractButton*>(controls_.at(std::string(id)));
    return button != nullptr && button->isChecked();
}

// setChecked does not emit clicked, so a state set here runs none of the commands bound in Bind.
void TForm1::SetChecked(std::string_view id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(controls_.at(std::string(id))))
        button->setChecked(checked);
}

// While the window is active this also raises the focus-left event of a watched control that loses
// the focus, so FieldExited can run before the call returns.
void TForm1::Focus(std::string_view id) {
    controls_.at(std::string(id))->setFocus(Qt::OtherFocusReason);
}

void TForm1::SelectAll(std::string_view id) {
    if (auto* edit = qobject_cast<QLineEdit*>(controls_.at(std::string(id)))) edit->selectAll();
}

}  // namespace nrf::ui
