/*
 * Carries settings between the window's controls and the core, and runs the window's commands. The
 * controls themselves hold the current state: ReadSettings gathers it through the bindings of the
 * form's rows, and ShowSettings writes it back. FieldChanged, FieldExited, Run and OpenFile are
 * the entries that run inside Guarded, so an error ends the action and not the program. Between
 * commands the presenter itself keeps the names last chosen in the dialogs and the channel byte of
 * the last generated word.
 */
#include "FormPresenter.h"

#include <utility>

#include "ErrorReport.h"
#include "word/ConfigWord.h"
#include "word/FieldChecks.h"
#include "word/SettingTable.h"

namespace nrf::form {

namespace {

// What an unchecked check box stands for: the setting's other choice.
int OtherChoice(const TBinding& binding) {
    // Meant for a setting with two choices; with more, the first that differs is taken, and with
    // no other the bound value itself comes back.
    for (const TChoice& choice : Setting(binding.Setting).Choices)
        if (choice.Value != binding.Value) return choice.Value;
    return binding.Value;
}

// An edit field with change and exit checks: one showing a number setting.
const TControlRow* NumberField(std::string_view id) {
    const TControlRow* row = FindControl(id);
    return row != nullptr && HasFieldChecks(*row) ? row : nullptr;
}

// The command must have a row in the description, as the three used by the constructor do.
const TDialogRow& DialogOf(TCommand command) {
    return *FindDialog(command);
}

}  // namespace

TFormPresenter::TFormPresenter(IFormView& view, IPlatform& platform, IFormFiles& files,
                               std::string versionText, std::string websiteUrl)
    : view_(view),
      platform_(platform),
      files_(files),
      versionText_(std::move(versionText)),
      websiteUrl_(std::move(websiteUrl)),
      SaveDialog1_(DialogOf(TCommand::Save)),
      OpenDialog1_(DialogOf(TCommand::Open)),
      SaveDialog2_(DialogOf(TCommand::IncludeFile)) {}

void TFormPresenter::Start() {
    // The reference is to the Id inside the static form, so it outlives the temporary walk.
    const std::string& first = TabWalk(MainForm()).front()->Id;
    view_.Focus(first);
    // As when the focus arrives by Tab: typing replaces the "0".
    view_.SelectAll(first);
    FormCreate();
}

void TFormPresenter::FormCreate() {
    view_.SetText(kVersionLabel, versionText_);
}

TRadioSettings TFormPresenter::ReadSettings() const {
    // Starts from the defaults, so a setting whose radio group has nothing checked keeps its
    // default.
    TRadioSettings settings;
    for (const TControlRow& row : MainForm().Controls) {
        const TBinding& binding = row.Binding;
        switch (binding.Kind) {
            case TBindingKind::None:
                break;
            case TBindingKind::Text:
                // Texts are taken over as typed, with no conversion to numbers here;
                // BuildConfigWord is where a bad one is refused.
                settings.SetText(binding.Setting, view_.Text(row.Id));
                break;
            case TBindingKind::AddressByte:
                AddressTexts(settings, binding.Setting)[static_cast<std::size_t>(binding.Index)] =
                    view_.Text(row.Id);
                break;
            case TBindingKind::Choice:
                if (row.Kind == TControlKind::CheckBox)
                    SetChoiceValue(settings, binding.Setting,
                                   view_.Checked(row.Id) ? binding.Value : OtherChoice(binding));
                else if (view_.Checked(row.Id))
                    SetChoiceValue(settings, binding.Setting, binding.Value);
                break;
            case TBindingKind::Switch:
                SetSwitchedOn(settings, binding.Setting, view_.Checked(row.Id));
                break;
        }
    }
    return settings;
}

void TFormPresenter::ShowSettings(const TRadioSettings& settings) {
    const std::vector<TControlRow>& controls = MainForm().Controls;
    // Edit fields first, in the table's order; each changed number field
    // runs its change check inside SetText, and a check's report ends only
    // that check.
    for (const TSettingRow& setting : kSettingTable) {
        for (const TControlRow& row : controls) {
            const TBinding& binding = row.Binding;
            // Unbound rows carry the default setting Ch1Payload and pass this test, so the
            // binding's kind has to be tested as well.
            if (binding.Setting != setting.Id) continue;
            if (binding.Kind == TBindingKind::Text)
                view_.SetText(row.Id, settings.Text(setting.Id));
            else if (binding.Kind == TBindingKind::AddressByte)
                view_.SetText(row.Id,
                              AddressTexts(settings, setting.Id)[static_cast<std::size_t>(binding.Index)]);
        }
    }
    // Then the choices, a switch before its choice; checking a radio button
    // unchecks its group's others, and none is ever unchecked directly.
    for (const TSettingRow& setting : kSettingTable) {
        for (const TControlRow& row : controls) {
            const TBinding& binding = row.Binding;
            if (binding.Setting == setting.Id && binding.Kind == TBindingKind::Switch)
                view_.SetChecked(row.Id, SwitchedOn(settings, setting.Id));
        }
        for (const TControlRow& row : controls) {
            const TBinding& binding = row.Binding;
            if (binding.Setting != setting.Id || binding.Kind != TBindingKind::Choice) continue;
            // With a power of -10, the button OutputPower_10dBm is checked and the other three are
            // not touched. A check box has no group to uncheck it, so it is set either way.
            const bool chosen = ChoiceValue(settings, setting.Id) == binding.Value;
            if (row.Kind == TControlKind::CheckBox)
                view_.SetChecked(row.Id, chosen);
            else if (chosen)
                view_.SetChecked(row.Id, true);
        }
    }
}

void TFormPresenter::FieldChanged(std::string_view id) noexcept {
    const TControlRow* field = NumberField(id);
    // The view may report any control here; those without checks are ignored.
    if (field == nullptr) return;
    Guarded(platform_, [&] { NumberFieldChange(*field); });
}

void TFormPresenter::NumberFieldChange(const TControlRow& field) {
    const TSettingId setting = field.Binding.Setting;
    // Any result but OutOfRange leaves the text alone, so the user can go on typing.
    if (CheckNumberField(setting, view_.Text(field.Id)) != TFieldCheck::OutOfRange) return;
    platform_.ShowError(std::string(kWindowCaption), FieldLimit(setting).Message);
    view_.SetText(field.Id, "0");  // runs this check again, on "0"
}

void TFormPresenter::FieldExited(std::string_view id) noexcept {
    const TControlRow* field = NumberField(id);
    if (field == nullptr) return;
    Guarded(platform_, [&] {
        // The change check lets an empty field pass while the user edits; on leaving, it becomes
        // "0".
        if (view_.Text(field->Id).empty()) view_.SetText(field->Id, "0");
    });
}

// Guarded is noexcept and catches what derives from std::exception, so handlers must throw nothing
// else: it would end the program.
void TFormPresenter::Run(TCommand command) noexcept {
    Guarded(platform_, [&] {
        switch (command) {
            case TCommand::None:
                break;
            case TCommand::GenerateCode:
                GenerateCodeClick();
                break;
            case TCommand::IncludeFile:
                Button1Click();
                break;
            case TCommand::New:
                File_NewClick();
                break;
            case TCommand::Save:
                File_SaveClick();
                break;
            case TCommand::Open:
                File_OpenClick();
                break;
            case TCommand::Exit:
                File_ExitClick();
                break;
            case TCommand::Website:
                Checkforupdates1Click();
                break;
        }
    });
}

// Opens a path that did not come from the dialog, so the name remembered by OpenDialog1_ stays as
// it was.
void TFormPresenter::OpenFile(const std::string& path) noexcept {
    Guarded(platform_, [&] { OpenConfiguration(path); });
}

void TFormPresenter::GenerateCodeClick() {
    // A conversion error leaves the boxes and the channel byte as they were.
    const TConfigWord word = BuildConfigWord(ReadSettings());
    view_.SetText(kByteCodeBox, word.ByteCode);
    view_.SetText(kCCodeBox, word.CArray + "\r\n");  // the memo's one line
    // Kept for Button1Click, since the boxes hold the word and the C code but not this byte.
    ChannelByte_ = word.ChannelByte;
}

void TFormPresenter::Button1Click() {
    // The dialog comes first, so cancelling leaves the result boxes as they were. A conversion
    // error after it stops the command before a file is written.
    const std::optional<std::string> path = SaveDialog2_.Execute(platform_);
    if (!path) return;
    GenerateCodeClick();  // the file carries the word of the current settings
    files_.WriteIncludeFile(*path, ReadSettings(), view_.Text(kCCodeBox), ChannelByte_);
}

void TFormPresenter::File_NewClick() {
    // ChannelByte_ keeps its old value, which Button1Click replaces before using it.
    ShowSettings(TRadioSettings{});
    view_.SetText(kCCodeBox, {});
    view_.SetText(kByteCodeBox, {});
}

void TFormPresenter::File_SaveClick() {
    const std::optional<std::string> path = SaveDialog1_.Execute(platform_);
    if (!path) return;
    // No word is built for saving, so texts that Generate code would refuse are handed over as
    // they stand.
    files_.SaveConfiguration(ReadSettings(), *path);
}

void TFormPresenter::File_OpenClick() {
    const std::optional<std::string> path = OpenDialog1_.Execute(platform_);
    if (!path) return;
    OpenConfiguration(*path);
}

void TFormPresenter::OpenConfiguration(const std::string& path) {
    // Loading overlays the file's values on these, so what the file does not give keeps the
    // window's current value. The result boxes are not cleared and still show the word generated
    // before.
    TRadioSettings settings = ReadSettings();
    // A file that cannot be read throws here, before anything is shown.
    files_.LoadConfiguration(path, settings);
    ShowSettings(settings);
}

void TFormPresenter::File_ExitClick() {
    platform_.Quit();
}

void TFormPresenter::Checkforupdates1Click() {
    platform_.OpenUrl(websiteUrl_);
}

}  // namespace nrf::form
