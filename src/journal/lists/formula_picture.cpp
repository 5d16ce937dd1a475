/*
 * Paints a fixed-size panel with two formulas set as fractions and a legend of their signs.
 * paintEvent draws all of it at fixed heights, while the close button is a child widget whose
 * click is only passed on as CloseRequested. The panel starts hidden and does not hide itself, so
 * its user must show it and react to the signal.
 */
#include "journal/lists/formula_picture.h"

#include <QPainter>

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

constexpr QSize kSize(343, 325);
constexpr int kTitleHeight = 26;
constexpr int kLineHeight = 20;

void DrawFormula(QPainter& painter, int top, const QString& title, const QString& name,
                 const QString& numerator) {
  painter.setFont(Font(10, kBold));
  painter.setPen(color::kMaroon);
  painter.drawText(QRect(0, top, kSize.width(), kLineHeight), Qt::AlignCenter, title);

  painter.setFont(Font(10, kRegular, Face::kSerif));
  painter.setPen(color::kBlack);
  // Measured in the serif font set just above, so the bar reaches 3 pixels past the text on each
  // side.
  const int bar_width = painter.fontMetrics().horizontalAdvance(numerator) + 6;
  // Moved 14 pixels right of the centre to leave room for the name on the left.
  const QRect above((kSize.width() - bar_width) / 2 + 14, top + 24, bar_width, kLineHeight);
  painter.drawText(above, Qt::AlignCenter, numerator);
  painter.drawLine(above.bottomLeft(), above.bottomRight());
  painter.drawText(above.translated(0, kLineHeight), Qt::AlignCenter, "N");
  // Half a line below the numerator, so the name and the percent sign stand level with the bar.
  const QRect level = above.translated(0, kLineHeight / 2);
  painter.drawText(level.translated(-bar_width - 4, 0), Qt::AlignRight | Qt::AlignVCenter,
                   name + " =");
  painter.drawText(level.translated(bar_width + 4, 0), Qt::AlignVCenter, "%");
}

void DrawLegend(QPainter& painter, int top) {
  const std::pair<const char*, const char*> lines[] = {
      {"Кв", "кількість учнів високого рівня досягнень"},
      {"Кд", "кількість учнів достатнього рівня досягнень"},
      {"Кс", "кількість учнів середнього рівня досягнень"},
      {"Кп", "кількість учнів початкового рівня досягнень"},
      {"N", "кількість учнів, які взяли участь у моніторингу"}};
  painter.setPen(color::kNavy);
  for (const auto& [sign, meaning] : lines) {
    painter.setFont(Font(10, kBold, Face::kSerif));
    painter.drawText(14, top, sign);
    painter.setFont(Font(9));
    painter.drawText(36, top, QString("– ") + meaning);
    top += kLineHeight;
  }
}

}  // namespace

FormulaPicture::FormulaPicture(QWidget* parent) : QWidget(parent) {
  setAccessibleName("Обчислення якості навчання");
  resize(kSize);
  hide();
  auto* close = new GlyphButton(Glyph::kClose, "Закрити формули", this,
                                {.pixels = 14, .color = color::kMaroon, .hover = color::kRed});
  close->move(kSize.width() - 23, 3);
  connect(close, &GlyphButton::clicked, this, &FormulaPicture::CloseRequested);
}

void FormulaPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color::kWhite);
  // Ends at 318, short of the close button, which begins at 320.
  const QRect title(0, 0, width() - 25, kTitleHeight);
  painter.fillRect(0, 0, width(), kTitleHeight, color::kFace);
  painter.fillRect(title, color::kAqua);
  painter.setPen(color::kGray);
  // An outline is drawn one pixel beyond its rectangle on the right and at the bottom, which would
  // fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(PixelFont(16));
  painter.setPen(color::kNavy);
  painter.drawText(title, Qt::AlignCenter, "ОБЧИСЛЕННЯ  ЯКОСТІ  НАВЧАННЯ");

  // From a top of 38 the title reaches to 58, the numerator stands at 62 to 82 and the N below it
  // ends at 102, clear of the next formula at 122.
  DrawFormula(painter, 38, "1. Показник Якості Навчання", "ПЯН",
              "Кв × 100 + Кд × 64 + Кс × 36 + Кп × 16");
  DrawFormula(painter, 122, "2. Якісний Показник", "ЯП", "(Кв + Кд) × 100");
  DrawLegend(painter, 226);
}

}  // namespace keron
