// The controls of the record card, made and laid out. RecordCard gives them their behaviour.
#pragma once

#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "journal/card/marks_grid.h"
#include "journal/card/topic_edit.h"
#include "ui/date_field.h"
#include "ui/glyphs.h"
#include "ui/pick_combo.h"
#include "ui/pin_field.h"

namespace keron {

// The members stand in the order in which Tab visits them.
struct CardFields {
  // The tall grid reaches beyond the card, so it is a child of the card's parent.
  CardFields(QWidget* card, CardRows& rows);

  PickCombo* school;
  PickCombo* class_number;
  PickCombo* letter;
  PickCombo* subgroup;
  PickCombo* subject;
  PickCombo* teacher;
  PickCombo* kind;
  DateField* date;
  TopicEdit* topic;
  MarksGrid* marks;
  MarksGrid* tall_marks;
  PinField* pin;
  QPushButton* ok;
  QPushButton* previous;
  GlyphButton* preset;
  GlyphButton* class_report;
  GlyphButton* enlarge;
  GlyphButton* close;
  QLabel* pupil_count;
};

}  // namespace keron
