/*
 * Supplies the file commands with the panel's criteria while the switch is on, and keeps switch,
 * panel and status strip in step with what those commands report.
 */
#include "journal/view/filter_control.h"

namespace keron {

FilterControl::FilterControl(const DataFolder& data, const StatusStrip& strip, FileCommands& files,
                             QWidget* parent)
    : QObject(parent), strip_(strip), panel_(new FilterPanel(data, parent)) {
  connect(panel_, &FilterPanel::CloseRequested, this, &FilterControl::CloseRequested);
  connect(strip.filter_switch, &QCheckBox::toggled, this, [this] {
    if (!panel_->isHidden()) emit CloseRequested();
  });

  files.SetCriteriaSource(
      [this] { return IsOn() ? std::optional(panel_->Criteria()) : std::nullopt; });
  connect(&files, &FileCommands::Loaded, this,
          [this](bool is_complete) { strip_.ShowLoad(is_complete); });
  for (const auto command : {&FileCommands::Started, &FileCommands::Opening, &FileCommands::Saved,
                             &FileCommands::SavedAs, &FileCommands::Closed}) {
    connect(&files, command, this, [this] { strip_.ShowIdle(); });
  }
  connect(&files, &FileCommands::Started, this, [this] {
    // If the switch was on, this fires the toggled handler above, which asks for a shown panel to
    // be closed before the filter is reset.
    strip_.filter_switch->setChecked(false);
    panel_->ResetFilter();
  });
}

}  // namespace keron
