// The summary form: each record on one row, with a count and a share for every mark and level.
#pragma once

#include "methodical/score_table.h"

namespace keron {

struct SummaryFormOptions {
  bool participation = false;  // КоУ in place of the number of participants.
  bool upper_levels = false;   // ЯП from the counts in place of the journal's quality.
  bool details = false;        // The kind of control and the topic after the figures.
};

// Each text is made when it is asked for. The form must not outlive the forms.
class SummaryForm {
 public:
  enum Column {
    kNumber,
    kDate,
    kClass,
    kSubject,
    kTeacher,
    kListed,
    kParticipants,
    kAverage,
    kQuality,
    kFirstPair,
    kKind = kFirstPair + 2 * Score::kCount,
    kTopic,
  };

  static constexpr int kHeaderRow = 0;
  static constexpr int kFirstRecordRow = 2;  // After the totals.

  static constexpr bool IsInPair(int column) { return column >= kFirstPair && column < kKind; }
  static constexpr Score ScoreAt(int column) { return {(column - kFirstPair) / 2}; }
  // The share follows in the next column.
  static constexpr int CountColumn(Score score) { return kFirstPair + 2 * score.index; }

  SummaryForm(const MethodicalForms& forms, SummaryFormOptions options);

  TableShape shape() const;
  QString Text(int column, int row) const;

 private:
  QString HeaderText(int column) const;
  QString DetailText(int column, int score_row) const;

  ScoreTable counts_;
  ScoreTable percent_;
  SummaryFormOptions options_;
};

}  // namespace keron
