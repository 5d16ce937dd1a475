// The strip under the notice board: the switches of the filter and of the network, and the
// indicator that they share.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "journal/view/main_commands.h"

namespace keron {

struct StatusStrip {
  static constexpr int kIndicatorPoints = 11;

  explicit StatusStrip(QWidget* parent);
  void Enable(const CommandState& state) const;

  void ShowIndicator(QColor color, int points = kIndicatorPoints, const QString& hint = {}) const;
  void ShowIdle() const;
  void ShowLoad(bool is_complete) const;
  // Turns the whole strip red, with that hint; an empty one turns it back.
  void ShowAlarm(const QString& hint) const;

  QFrame* frame;
  QCheckBox* filter_switch;
  GlyphButton* filter;
  QLabel* indicator;
  QCheckBox* network_switch;
  // One of these two is shown, by the computer's role.
  GlyphButton* send;
  QLabel* server;
};

}  // namespace keron
