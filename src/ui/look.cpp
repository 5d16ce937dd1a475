#include "ui/look.h"

#include <QApplication>
#include <QFileDialog>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>
#include <QTranslator>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace keron {
namespace {

// The same look on every desktop, with the habits that the users know from other programs.
class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return true;
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons) return false;
    return QProxyStyle::styleHint(hint, option, widget, result);
  }

  // The file dialog asks for thirty rows, which on a low screen push its buttons out of sight.
  using QProxyStyle::polish;
  void polish(QWidget* widget) override {
    constexpr int kRoomForFrame = 40;
    QProxyStyle::polish(widget);
    if (qobject_cast<QFileDialog*>(widget)) {
      widget->setMaximumHeight(widget->screen()->availableGeometry().height() - kRoomForFrame);
    }
  }
};

// Cells and fields have fixed light colours, which a dark desktop theme would make unreadable.
QPalette LightPalette() {
  QPalette palette(color::kFace, color::kFace);
  palette.setColor(QPalette::Highlight, color::kHighlight);
  palette.setColor(QPalette::HighlightedText, color::kWhite);
  palette.setColor(QPalette::ToolTipBase, color::kInfo);
  palette.setColor(QPalette::ToolTipText, color::kBlack);
  palette.setColor(QPalette::Disabled, QPalette::Base, color::kFace);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, color::kGray);
  }
  return palette;
}

}  // namespace

void SetUpLook(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::Ukrainian));

  auto* translator = new QTranslator(&application);
  if (translator->load(":/ui/qtbase_uk.qm")) QApplication::installTranslator(translator);

  QApplication::setApplicationName("КЕРОН");
  QApplication::setDesktopSettingsAware(false);
  QApplication::setStyle(new Style);
  QApplication::setPalette(LightPalette());
  QToolTip::setPalette(LightPalette());
  QApplication::setFont(Font(8));
  for (const char* kind : {"QMenuBar", "QMenu", "QMessageBox", "QFileDialog", "QTipLabel"}) {
    QApplication::setFont(Font(9), kind);
  }
}

}  // namespace keron
