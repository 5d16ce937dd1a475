/*
 * Builds the strip's controls in one frame at fixed places and sets their look by state. Whoever
 * owns the strip reaches the widgets directly, while the methods here decide what is enabled, how
 * the indicator looks and whether the frame shows an alarm. The indicator and the alarm are
 * independent: changing one leaves the other as it is.
 */
#include "journal/view/status_strip.h"

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

// Shared by the send button and the server sign, as only one of them is shown.
constexpr QRect kLinkGlyphPlace(166, 2, 26, 21);
constexpr QColor kAlarmColor(255, 96, 96);

QCheckBox* NewSwitch(const QString& name, QWidget* frame, int left) {
  auto* box = new QCheckBox(frame);
  box->setAccessibleName(name);
  box->setGeometry(left, 2, 18, 21);
  return box;
}

}  // namespace

// The frame has to stay the first member: members are initialised in the order of declaration, and
// all the others take it as their parent.
StatusStrip::StatusStrip(QWidget* parent)
    : frame(new QFrame(parent)),
      filter_switch(NewSwitch("Увімкнути фільтр", frame, 10)),
      filter(new GlyphButton(Glyph::kFilter, "Фільтр", frame,
                             {.pixels = 14, .color = color::kNavy, .framed = true})),
      indicator(NewLabel("●●●", frame, {69, 1, 60, 22})),
      network_switch(NewSwitch("Мережа", frame, 146)),
      send(new GlyphButton(Glyph::kSend, {}, frame, {.color = color::kNavy, .bold_hover = true})),
      server(NewLabel(GlyphText(Glyph::kServer), frame, kLinkGlyphPlace)) {
  frame->setAccessibleName("Фільтр і мережа");
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setGeometry(10, 200, 198, 25);
  filter->setGeometry(31, 2, 24, 21);
  indicator->setAccessibleName("Індикатор");
  indicator->setAlignment(Qt::AlignCenter);

  send->setAccessibleName("Передача даних");
  send->setGeometry(kLinkGlyphPlace);
  server->setAccessibleName("Сервер");
  server->setAlignment(Qt::AlignCenter);
  server->setFont(GlyphFont(16));
  SetTextColor(server, color::kGreen);

  // An empty hint gives the frame its plain colour from the start.
  ShowAlarm({});
  ShowIdle();
}

void StatusStrip::Enable(const CommandState& state) const {
  // The filter cannot be switched while the network is on.
  filter_switch->setEnabled(!state.network_on);
  filter_switch->setToolTip(state.filter_on ? "виключити фільтр" : "включити фільтр");
  // The button needs the filter to be on, and is locked while the question about a duplicate is
  // open.
  filter->setEnabled(state.filter_on && !state.asking_about_duplicate);
}

// Sets colour, size and hint every time, so nothing remains of the state before. ShowIdle, for
// one, also clears the hint about an incomplete base.
void StatusStrip::ShowIndicator(QColor color, int points, const QString& hint) const {
  SetTextColor(indicator, color);
  indicator->setFont(Font(points));
  indicator->setToolTip(hint);
}

void StatusStrip::ShowIdle() const { ShowIndicator(color::kGray); }

void StatusStrip::ShowLoad(bool is_complete) const {
  if (is_complete) {
    ShowIndicator(color::kNavy);
  } else {
    // One point larger than usual, besides the red and the hint.
    ShowIndicator(color::kRed, 12, "Увага! Неповна база");
  }
}

void StatusStrip::ShowAlarm(const QString& hint) const {
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, hint.isEmpty() ? color::kFace : kAlarmColor);
  frame->setPalette(palette);
  // A child widget does not paint its palette's window colour unless told to, so the alarm would
  // not be seen.
  frame->setAutoFillBackground(true);
  frame->setToolTip(hint);
}

}  // namespace keron
