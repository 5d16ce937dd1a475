// "Списки": where the administrator keeps the school's pupils, teachers, subjects and notices.
#pragma once

#include "export/excel/workbook_exporter.h"
#include "journal/lists/lists_editor.h"
#include "journal/lists/lists_fields.h"
#include "ui/panel.h"

namespace keron {

// The panel locks itself when it is hidden and when another year is opened.
class ListsPanel : public Panel {
  Q_OBJECT

 public:
  ListsPanel(DataFolder& data, const WorkbookExporter& exporter, QWidget* parent);

  // Readies the panel for someone who has just given that password.
  void Unlock(const QString& admin_password);

  bool InCategoryMode() const { return fields_.grid->InCategoryMode(); }

 signals:
  void CloseRequested();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void ConnectChoices();
  void ConnectTools();
  void Lock();
  void CloseOverlays();

  // Every control is set from the editor's state, and only here.
  void ShowNewList();
  void ShowEditor();
  void ShowChoices();
  void ShowClassList();
  void ShowLength();
  void ShowTicks();
  void EnableControls();
  void LayOut();

  void Save();
  void Export();

  DataFolder& data_;
  const WorkbookExporter& exporter_;
  ListsEditor editor_;
  ListsFields fields_;
  bool is_enlarged_ = false;
  bool explains_formulas_ = false;
};

}  // namespace keron
