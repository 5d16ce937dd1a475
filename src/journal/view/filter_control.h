// Joins the filter's panel to its switch on the status strip and to the file commands.
#pragma once

#include "journal/view/file_commands.h"
#include "journal/view/filter/filter_panel.h"
#include "journal/view/status_strip.h"

namespace keron {

class FilterControl : public QObject {
  Q_OBJECT

 public:
  // The panel becomes a child of `parent`, hidden.
  FilterControl(const DataFolder& data, const StatusStrip& strip, FileCommands& files,
                QWidget* parent);

  FilterPanel& panel() const { return *panel_; }
  bool IsOn() const { return strip_.filter_switch->isChecked(); }

 signals:
  // Only while the panel is shown.
  void CloseRequested();

 private:
  const StatusStrip& strip_;
  FilterPanel* panel_;
};

}  // namespace keron
