// The window "Табель успішності учня". It is not modal, and stays above its parent.
#pragma once

#include <QDialog>

#include "export/excel/workbook_exporter.h"
#include "journal/data/journal.h"
#include "ui/glyphs.h"
#include "ui/printer.h"

class QGroupBox;
class QLabel;
class QMenu;

namespace keron {

class DataFolder;
class PupilGrid;
class PupilSelectors;

class PupilReportWindow : public QDialog {
  Q_OBJECT

 public:
  // The journal and the folder must outlive the window; they may change while it is open.
  PupilReportWindow(const Journal& journal, const DataFolder& folder, WorkbookExporter exporter,
                    PrinterSource printer, QWidget* parent = nullptr);

  // Shows the window with no pupil chosen. `card_school` is the school in the record card.
  void OpenPupilReport(const QString& card_school);

 private:
  // Something that can be added to a report once, from the menu or by its icon.
  struct Command {
    QAction* item;
    GlyphButton* icon;
    std::function<bool()> is_done;
  };

  void AddCommands();
  void AddCommand(const QString& title, Glyph glyph, const QString& hint, std::function<void()> run,
                  std::function<bool()> is_done);
  void LayOut();
  void EnableCommands(bool has_pupil);

  void ShowTitle();
  void BuildReport();
  // Texts that say something are maroon, the bare captions grey.
  void DescribeWork(const QString& kind, const QString& topic);
  void ClearWork(const QString& topic_caption);

  Sheet LayOutSheet() const;
  void PrintReport();

  const Journal& journal_;
  const DataFolder& folder_;
  WorkbookExporter exporter_;
  PrinterSource printer_;

  PupilSelectors* selectors_;
  QMenu* menu_;
  std::vector<Command> commands_;
  QGroupBox* kind_box_;
  QLabel* topic_;
  PupilGrid* grid_;
};

}  // namespace keron
