// The views of the methodical forms, and what their grids have in common.
#pragma once

#include <QColor>

#include "export/excel/sheet.h"
#include "methodical/methodical_forms.h"
#include "ui/glyphs.h"
#include "ui/grid.h"

namespace keron {

enum class FormView {
  kCounts,
  kFullInformation,
  kPercent,
  kChart,  // The percentages under a chart.
  kNamesByRecord,
  kNamesByMark,
  kDistinctNamesByMark,
  kSummary,
};

// Shows some of the views. It must not outlive the forms.
class FormGrid : public Grid {
  Q_OBJECT

 public:
  FormGrid(const QString& name, const MethodicalForms& forms, QWidget* parent);

  virtual void ShowView(FormView view) = 0;
  // The view that is shown, for a workbook.
  virtual Sheet LayOutSheet() const = 0;
  // Forgets what the user last pointed at; opening the menu does that.
  virtual void DropChoice() = 0;

 signals:
  // A button on the header leads to another view.
  void ViewRequested(keron::FormView view);

 protected:
  const MethodicalForms& forms() const { return forms_; }

  GlyphButton* AddHeaderButton(Glyph glyph, const QString& hint, QColor color, Cell cell);

 private:
  const MethodicalForms& forms_;
};

// A level's own column is tinted more strongly than those of its marks.
QColor ScoreTint(Score score);

// Turns a header cell into a centred caption.
void SetCaption(CellLook& look, const QString& text);

}  // namespace keron
