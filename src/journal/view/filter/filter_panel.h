// "Фільтр": where the criteria for the next load are set.
#pragma once

#include "journal/data/data_folder.h"
#include "journal/view/filter/load_filter.h"
#include "ui/panel.h"

namespace keron {

class FilterRanges;
class GlyphButton;
class PinField;
class ValueChooser;

// What it offers follows the lists; what has been set outlasts them, and its being hidden.
class FilterPanel : public Panel {
  Q_OBJECT

 public:
  FilterPanel(const DataFolder& data, QWidget* parent);

  FilterCriteria Criteria() const;

  // All but the PIN.
  void ResetFilter();

  // For when the lists' password is asked for: a school that has lists loses the PIN field.
  void LockPin();

 signals:
  void CloseRequested();

 private:
  void AddCornerButtons();
  void FillFilterTeacherList();
  void OfferLists();

  const DataFolder& data_;
  FilterRanges* ranges_;
  PinField* pin_;
  ValueChooser* categories_;
  ValueChooser* kinds_;
  ValueChooser* teachers_;
  ValueChooser* subjects_;
  GlyphButton* reset_;
};

}  // namespace keron
