// The controls of the lists panel, made and laid out. ListsPanel gives them their behaviour.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

#include "journal/lists/formula_picture.h"
#include "journal/lists/list_grid.h"
#include "journal/lists/network_box.h"
#include "ui/glyphs.h"
#include "ui/pick_combo.h"

namespace keron {

// The length of the list or, where that cannot be changed, a count.
class LengthBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit LengthBox(QWidget* parent);

  // Neither sends valueChanged.
  void ShowLength(int length);
  void ShowCount(std::optional<int> count);

 signals:
  // The user has let go of an arrow or pressed Enter.
  void Settled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

// The members stand in the order in which Tab visits them.
struct ListsFields {
  ListsFields(QWidget* panel, ListDraft& draft);

  std::array<GlyphButton*, 6> Tools() const {
    return {save, paste, pins, export_list, delete_class, recommend};
  }

  QLabel* institution;
  PickCombo* year;
  QGroupBox* mode_box;
  QButtonGroup* modes;  // Its ids are ListModes.
  QGroupBox* class_box;
  PickCombo* class_number;
  PickCombo* letter;
  PickCombo* subgroup;
  PickCombo* class_list;
  QLabel* class_count;
  QCheckBox* with_subgroups;
  LengthBox* length;
  QLabel* error;
  ListGrid* grid;
  QListWidget* ticks;
  GlyphButton* save;
  GlyphButton* paste;
  GlyphButton* pins;
  GlyphButton* export_list;
  GlyphButton* delete_class;
  GlyphButton* recommend;
  NetworkBox* network;
  QGroupBox* formula_box;
  QButtonGroup* formulas;  // Its ids are FormulaKinds.
  GlyphButton* explain_formulas;
  FormulaPicture* formula_picture;
  GlyphButton* enlarge;
  GlyphButton* close;
};

}  // namespace keron
