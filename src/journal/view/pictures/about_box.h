// The window "Про програму".
#pragma once

#include <QDialog>

#include "base/settings.h"

namespace keron {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(const Settings& settings, QWidget* parent = nullptr);
};

// Modal, at its place over the main window.
void ShowAboutBox(const Settings& settings, QWidget* main_window);

}  // namespace keron
