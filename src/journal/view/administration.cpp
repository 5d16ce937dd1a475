#include "journal/view/administration.h"

#include <QDir>

#include "journal/card/teacher_preset_dialog.h"
#include "journal/data/file_fields.h"
#include "journal/lists/lists_panel.h"
#include "journal/lists/new_year_dialog.h"
#include "journal/lists/password_dialog.h"
#include "journal/lists/rollover.h"
#include "journal/view/file_commands.h"
#include "ui/messages.h"

namespace keron {

Administration::Administration(DataFolder& data, JournalDocument& document,
                               const WorkbookExporter& exporter, FileCommands& files,
                               RecordCard& card)
    : QObject(card.window()),
      data_(data),
      document_(document),
      files_(files),
      card_(card),
      panel_(new ListsPanel(data, exporter, card.parentWidget())) {
  // For the lists editor and the password dialog alike.
  data.AskBeforeReplacingChanges([this](const QString& path) {
    const QString question =
        QString(
            "Файл списків \"%1\" змінила інша програма або інший комп'ютер після того, як його "
            "тут прочитали чи востаннє записали.\n\n"
            "Замінити: записати у файл списки цієї школи такими, як вони тут. Що змінили інші, "
            "буде втрачено.\n"
            "Скасувати: лишити файл таким, яким він є.")
            .arg(QDir::toNativeSeparators(path));
    return AskToChoose(window(), question, {"Замінити", "Скасувати"}) == 0;
  });
  connect(panel_, &ListsPanel::CloseRequested, this, [this] { emit PanelRequested(nullptr); });
  connect(&data, &DataFolder::ListsChanged, this, [this] {
    preset_.reset();
    card_.OfferPreset(std::nullopt);
  });
}

Administration::~Administration() { data_.AskBeforeReplacingChanges({}); }

bool Administration::CanEditLists() const {
  return panel_->isHidden() && !ListsHaveOtherSchool(data_.lists(), data_.settings());
}

bool Administration::InCategoryMode() const { return panel_->InCategoryMode(); }

void Administration::EditLists() {
  emit PanelRequested(nullptr);
  // A save rewrites the whole file, and a file that is not known of would ask for no password.
  data_.RereadLists();
  if (!CanEditLists() || data_.OwnListFiles().size() > 1) return;

  PasswordDialog dialog(data_, window());
  if (dialog.exec() != QDialog::Accepted) return;
  panel_->Unlock(dialog.admin_password());
  emit PanelRequested(panel_);
}

void Administration::StartNewYear() {
  if (!panel_->isHidden()) emit PanelRequested(nullptr);
  const Result<YearStep> step = ProposeNewYear(data_.root());
  if (!Succeeded(window(), step)) return;
  if (NewYearDialog(step->to, window()).exec() != QDialog::Accepted) return;
  // The journal is about to lose its name, and can then only be added to its file.
  if (!document_.file_name().isEmpty() && !files_.ConfirmDroppingChanges()) return;

  const Result<QStringList> created = CreateNewYear(data_.root(), *step);
  if (!Succeeded(window(), created)) return;
  document_.SetFileName({}, {});
  const QStringList problems = *created + data_.OpenYear(step->to);
  ShowProblems(window(), problems + LoadPreset());
}

void Administration::EditPreset() {
  if (panel_->isHidden()) emit PanelRequested(nullptr);
  if (data_.OwnListFiles().size() > 1) return;

  TeacherPresetDialog dialog(data_, preset_.value_or(TeacherPreset::OfEverything(data_.lists())),
                             window());
  if (dialog.exec() != QDialog::Accepted) return;
  preset_ = dialog.Contents();
  was_preset_deleted_ = dialog.has_deleted();
  card_.OfferPreset(std::nullopt);
  emit AvailabilityChanged();
}

QStringList Administration::LoadPreset() {
  if (!TeacherConfigExists(data_.root())) return {};
  const Result<TeacherPreset> preset = LoadTeacherConfig(data_.root());
  if (!preset.ok() && preset.error().message == kCannotOpenFile) return {kCannotOpenFile};
  if (!preset.ok()) return {SetTeacherConfigAside(data_.root(), preset.error().message)};

  if (preset->Matches(data_.lists())) {
    preset_ = *preset;
    card_.OfferPreset(preset_);
    return {};
  }
  // Lists that are missing or were not read whole say nothing against the preset.
  if (data_.lists().lists.empty() || !data_.lists_are_whole()) return {};
  // The teacher may not know that the lists have changed, so the preset is not lost in silence.
  return {SetTeacherConfigAside(
      data_.root(),
      "Налаштування вчителя не відповідають спискам: у них змінилися предмети, "
      "учителі або коди вчителів. Збережіть налаштування знову.")};
}

}  // namespace keron
