/*
 * Lays out the buttons of the two toolbars and turns a CommandState into enabled and disabled
 * menus, items and buttons. Neither Enable method remembers anything between calls, so the result
 * follows from the given state alone, and a change of state shows up after the next call. Items
 * that are not mentioned in Enable depend on their menu alone.
 */
#include "journal/view/main_commands.h"

#include <QFrame>

#include "ui/colors.h"

namespace keron {
namespace {

constexpr int kToolbarTop = 226;
constexpr int kToolbarHeight = 36;

QWidget* NewToolbar(QWidget* parent, int left, int width) {
  auto* toolbar = new QFrame(parent);
  toolbar->setFrameStyle(QFrame::Panel | QFrame::Raised);
  toolbar->setGeometry(left, kToolbarTop, width, kToolbarHeight);
  return toolbar;
}

GlyphButton* NewTool(QWidget* toolbar, int left, int width, Glyph glyph, const QString& hint,
                     GlyphLook look = {}) {
  // Overrides the size in the caller's look; callers choose colours and hover behaviour.
  look.pixels = 20;
  auto* button = new GlyphButton(glyph, hint, toolbar, look);
  // Leaves 4 pixels above and below: 36 - 8 = 28.
  button->setGeometry(left, 4, width, kToolbarHeight - 8);
  return button;
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar)
    : file(bar->addMenu("Файл")),
      edit(bar->addMenu("Правка")),
      process(bar->addMenu("Обробка")),
      settings(bar->addMenu("Налаштування")),
      help(bar->addMenu("?")) {}

void MainMenu::Enable(const CommandState& state) const {
  // An open question about a duplicate closes four menus. The help menu is left alone.
  const bool is_free = !state.asking_about_duplicate;

  // A year without lists closes this menu, but not on changes that have yet to be saved.
  const bool is_file_needed = state.has_lists || state.has_changes;
  file->menuAction()->setEnabled(is_free && is_file_needed && !state.network_on);
  // Checked apart from the menu, which unsaved changes can keep open when there are no lists.
  for (QAction* item : {new_journal, open}) item->setEnabled(state.has_lists);
  append->setEnabled(state.can_append);
  save->setEnabled(state.can_save);
  save_as->setEnabled(state.records > 0);
  close->setEnabled(state.records > 0);

  edit->menuAction()->setEnabled(is_free && state.journal_in_use);
  // Two records are not enough, three are, and then the entry row must be the current one.
  sort_by_date->setEnabled(state.records >= 3 && !state.record_selected);
  refresh_pupils->setEnabled(state.record_selected && state.card_shown);

  process->menuAction()->setEnabled(is_free && state.journal_in_use);
  charts->setEnabled(state.has_totals);
  class_report->setEnabled(!state.card_shown);

  settings->menuAction()->setEnabled(is_free);
  filter->setEnabled(state.filter_on);
  lists->setEnabled(state.can_edit_lists);
  teacher_preset->setEnabled(state.can_edit_preset);
}

// Members are initialised in the order of their declaration, so each toolbar has to be declared
// before the buttons that take it as their parent.
Toolbars::Toolbars(QWidget* parent)
    : main(NewToolbar(parent, 10, 198)),
      step_back(NewTool(main, 8, 20, Glyph::kLeft, "Попередня об'ява")),
      card(NewTool(main, 30, 26, Glyph::kCard, "Картка запису")),
      open(NewTool(main, 58, 28, Glyph::kOpen, "Відкрити")),
      save(NewTool(main, 91, 26, Glyph::kSave, "Зберегти", {.pressed = color::kRed})),
      averages(NewTool(main, 120, 24, Glyph::kAverages, "Середні показники")),
      charts(NewTool(main, 145, 24, Glyph::kPieChart, "Діаграми")),
      step_forward(NewTool(main, 170, 20, Glyph::kRight, "Наступна об'ява")),
      reports(NewToolbar(parent, 566, 214)),
      pupil_report(NewTool(reports, 12, 34, Glyph::kPupilReport, "Табель успішності учня",
                           {.bold_hover = true})),
      class_report(NewTool(reports, 51, 34, Glyph::kClassReport, "Табель успішності класу",
                           {.bold_hover = true})),
      school_report(NewTool(reports, 90, 34, Glyph::kSchoolReport, "Табель успішності школи")),
      teacher_report(NewTool(reports, 129, 34, Glyph::kTeacherReport, "Рейтинг пед.діяльності",
                             {.hover = color::kRed, .bold_hover = true})),
      methodical_forms(NewTool(reports, 168, 34, Glyph::kMethodicalForms, "Методичні форми",
                               {.bold_hover = true})) {}

void Toolbars::Enable(const CommandState& state) const {
  // Disabling a toolbar disables its buttons with it, yet each keeps its own setting. The lines
  // below therefore matter even now: they decide what is available once the toolbar is enabled
  // again.
  main->setEnabled(!state.asking_about_duplicate && !state.network_on);
  step_back->setEnabled(state.can_step_back);
  step_forward->setEnabled(state.can_step_forward);
  open->setEnabled(state.has_lists);
  // Saving here depends on a journal being in use, whereas the menu item follows can_save.
  for (GlyphButton* tool : {card, save, averages}) tool->setEnabled(state.journal_in_use);
  charts->setEnabled(state.has_totals);

  // A panel covers this toolbar, which must then be out of the keyboard's reach as well.
  reports->setEnabled(state.journal_in_use && !state.card_shown && !state.filter_shown);
}

}  // namespace keron
