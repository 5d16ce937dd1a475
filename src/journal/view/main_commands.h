// The main window's menus and toolbars, and when each of their commands is available.
#pragma once

#include <QMenu>
#include <QMenuBar>

#include "ui/glyphs.h"

namespace keron {

// All that the availability of a command depends on.
struct CommandState {
  // The main window sets this when the lists name at least one school.
  bool has_lists = false;
  // Opens the edit and process menus and most of the toolbar buttons.
  bool journal_in_use = false;
  // The number itself counts: closing and saving under a name need 1, sorting needs 3.
  int records = 0;
  // False while the entry row is the current one.
  bool record_selected = false;
  bool has_totals = false;
  // Keeps the file menu open even without lists, so that unsaved work can still be saved.
  bool has_changes = false;
  bool can_save = false;
  bool can_append = false;
  bool can_edit_lists = false;
  bool can_edit_preset = false;
  // Bars the class report from the menu, and the whole report toolbar.
  bool card_shown = false;
  bool asking_about_duplicate = false;
  // Tells of the switch, while filter_shown tells of the panel. Either can be true without the
  // other.
  bool filter_on = false;
  bool filter_shown = false;
  // Closes the file menu and the main toolbar.
  bool network_on = false;
  bool can_step_back = false;
  bool can_step_forward = false;
};

// The initialisers below run in order of declaration, so each menu must stand before the items
// added to it. That order is also the order on screen. The menu bar owns the menus and the menus
// own their items; the pointers here are not to be deleted.
struct MainMenu {
  explicit MainMenu(QMenuBar* bar);
  void Enable(const CommandState& state) const;

  QMenu* file;
  QAction* new_journal = file->addAction("Новий");
  QAction* open = file->addAction("Відкрити");
  QAction* append = file->addAction("Доповнити");
  QAction* save = file->addAction("Зберегти");
  QAction* save_as = file->addAction("Зберегти, як");
  QAction* close = file->addAction("Закрити");
  QAction* delete_file = file->addAction("Вилучити");

  QMenu* edit;
  QAction* edit_record = edit->addAction("Редагувати запис");
  QAction* delete_record = edit->addAction("Вилучити запис");
  QAction* sort_by_date = edit->addAction("Упорядкувати за датою");
  QAction* refresh_pupils = edit->addAction("Оновити список");
  QAction* clear_table = edit->addAction("Очистити таблицю");
  QAction* search = edit->addAction("Пошук запису");

  QMenu* process;
  QAction* averages = process->addAction("Середні показники");
  QAction* charts = process->addAction("Діаграми");
  QAction* school_report = process->addAction("Табель успішності школи");
  QAction* class_report = process->addAction("Табель успішності класу");
  QAction* teacher_report = process->addAction("Рейтинг пед.діяльності");
  QAction* pupil_report = process->addAction("Табель успішності учня");
  QAction* methodical_forms = process->addAction("Методичнi форми");
  QAction* export_journal = process->addAction("Експорт  в  MS  EXCEL");

  QMenu* settings;
  QAction* lists = settings->addAction("Списки");
  QAction* filter = settings->addAction("Фільтр");
  QAction* new_year = settings->addAction("Новий рік");
  QAction* teacher_preset = settings->addAction("Вчитель");

  QMenu* help;
  QAction* manual = help->addAction("Довідка");
  QAction* about = help->addAction("Про програму");
  QAction* exit = help->addAction("Вихід");
};

// The two toolbars are Qt children of the given parent, which deletes them, so this struct has no
// destructor.
struct Toolbars {
  explicit Toolbars(QWidget* parent);
  void Enable(const CommandState& state) const;

  QWidget* main;
  GlyphButton* step_back;
  GlyphButton* card;
  GlyphButton* open;
  GlyphButton* save;
  GlyphButton* averages;
  GlyphButton* charts;
  GlyphButton* step_forward;

  QWidget* reports;
  GlyphButton* pupil_report;
  GlyphButton* class_report;
  GlyphButton* school_report;
  GlyphButton* teacher_report;
  GlyphButton* methodical_forms;
};

}  // namespace keron
