/*
 * Turns what the user does in the lists panel into calls on the ListsEditor, then redraws the
 * controls from the editor's state through ShowEditor. Choosing another list goes through
 * ShowNewList, which also takes the grid back to its first name. Construction, hiding the panel
 * and opening a year all end in Lock, and Unlock starts a new session. The grid's category mode
 * and the formula picture are overlays: while one is open, some of the other controls are disabled
 * or hidden.
 */
#include "journal/lists/lists_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHideEvent>
#include <algorithm>

#include "export/excel/list_sheet.h"
#include "journal/data/notice_texts.h"
#include "journal/data/school_years.h"
#include "ui/fonts.h"
#include "ui/messages.h"

namespace keron {
namespace {

// The height here is the normal one, to which LayOut returns when the panel is no longer enlarged.
constexpr QRect kPlace(10, 8, 556, 257);

QString Caption(const Settings& settings) {
  return QString("Списки /ЗНЗ № %1 %2, %3/")
      .arg(QString::number(settings.number), settings.district, settings.region);
}

// With no mode chosen neither comparison holds, so the hint is the same as for pupils and
// teachers.
QString RecommendHint(std::optional<ListMode> mode) {
  if (mode == ListMode::kSubjects) return "Рекомендований список";
  return mode == ListMode::kAnnouncements ? "Цікаві висловлення" : "Рекомендований формат";
}

}  // namespace

// editor_ must be declared before fields_, because the grid is built on the editor's draft. The
// closing Lock gives the controls their first contents and enabled states.
ListsPanel::ListsPanel(DataFolder& data, const WorkbookExporter& exporter, QWidget* parent)
    : Panel(Caption(data.settings()), kPlace, parent),
      data_(data),
      exporter_(exporter),
      editor_(data),
      fields_(this, editor_.draft()) {
  ConnectChoices();
  ConnectTools();
  connect(&data, &DataFolder::YearOpened, this, &ListsPanel::Lock);
  Lock();
}

void ListsPanel::ConnectChoices() {
  // Nothing is redrawn here; the YearOpened signal does that through Lock.
  connect(fields_.year, &PickCombo::Picked, this,
          [this] { ShowProblems(this, data_.OpenYear(fields_.year->text())); });
  connect(fields_.modes, &QButtonGroup::idClicked, this, [this](int id) {
    // A click on the mode already chosen is also reported, and must not choose the list anew in
    // the middle of editing.
    if (editor_.mode() == static_cast<ListMode>(id)) return;
    editor_.ChooseMode(static_cast<ListMode>(id));
    fields_.with_subgroups->setChecked(true);
    ShowNewList();
  });
  for (PickCombo* part : {fields_.class_number, fields_.letter, fields_.subgroup}) {
    connect(part, &PickCombo::Picked, this, [this, part] {
      // Only a pick in the subgroup box keeps a subgroup. With 5, А and 1 shown, picking Б passes
      // "5", "Б" and an empty text, and the redraw then brings the subgroup box into line.
      editor_.ChooseClass(ClassKey::FromTexts(fields_.class_number->text(), fields_.letter->text(),
                                              part == fields_.subgroup ? part->text() : ""));
      ShowNewList();
    });
  }
  connect(fields_.with_subgroups, &QCheckBox::clicked, this, &ListsPanel::ShowClassList);
  // The redraw sets this same box again through ShowLength, which blocks its signals, so the slot
  // does not call itself.
  connect(fields_.length, &QSpinBox::valueChanged, this, [this](int length) {
    editor_.draft().Resize(length);
    ShowEditor();
  });
  connect(fields_.length, &LengthBox::Settled, this,
          [this] { fields_.grid->FocusGridCell(ListGrid::kFirstName); });

  connect(fields_.grid, &ListGrid::Typed, fields_.error, &QWidget::hide);
  connect(fields_.grid, &ListGrid::CategoryModeToggled, this, &ListsPanel::ShowEditor);
  connect(fields_.ticks, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    editor_.SetTick(fields_.ticks->row(item), item->checkState());
  });
  // No redraw follows, as it would write the address fields back while the user is typing in them.
  connect(fields_.network, &NetworkBox::Edited, this,
          [this] { editor_.SetNetwork(fields_.network->Contents()); });
  connect(fields_.formulas, &QButtonGroup::idClicked, this,
          [this](int id) { editor_.SetFormula(static_cast<FormulaKind>(id)); });
}

void ListsPanel::ConnectTools() {
  // Wraps a tool's action between taking over the typed length and a full redraw. If 30 is typed
  // and the paste button clicked, interpretText sends valueChanged, the draft is resized to 30
  // rows, and only then does the paste run.
  const auto on_click = [this](GlyphButton* button, auto change) {
    connect(button, &GlyphButton::clicked, this, [this, change] {
      // These buttons take no focus, so a length that has just been typed is not yet in force.
      fields_.length->interpretText();
      change();
      ShowEditor();
    });
  };
  on_click(fields_.paste, [this] { editor_.Paste(QGuiApplication::clipboard()->text()); });
  on_click(fields_.pins, [this] { editor_.draft().DrawPins(data_.settings().reserved_pin); });
  // The result is not needed, since the redraw follows either way and a failed deletion leaves the
  // draft as it was.
  on_click(fields_.delete_class, [this] { Succeeded(this, editor_.DeleteClass()); });
  on_click(fields_.recommend, [this] { editor_.UseRecommendedList(); });
  on_click(fields_.explain_formulas, [this] { explains_formulas_ = true; });
  on_click(fields_.enlarge, [this] {
    CloseOverlays();
    is_enlarged_ = !is_enlarged_;
  });
  connect(fields_.formula_picture, &FormulaPicture::CloseRequested, this, [this] {
    explains_formulas_ = false;
    ShowEditor();
  });
  // Save cannot go through on_click: the redraw at its end would hide the error label that Save
  // may have just shown.
  connect(fields_.save, &GlyphButton::clicked, this, &ListsPanel::Save);
  connect(fields_.export_list, &GlyphButton::clicked, this, &ListsPanel::Export);
  connect(fields_.close, &GlyphButton::clicked, this, &ListsPanel::CloseRequested);
}

// The year folders are read again at each unlocking, so the choice includes years added since the
// last one. An earlier enlargement is dropped here and not in Lock.
void ListsPanel::Unlock(const QString& admin_password) {
  editor_.Unlock(admin_password);
  fields_.year->SetItems(ScanYearFolders(data_.root()));
  is_enlarged_ = false;
  ShowNewList();
  raise();
}

// The overlays are closed before the redraw, because EnableControls and LayOut read their state.
void ListsPanel::Lock() {
  editor_.Lock();
  CloseOverlays();
  fields_.with_subgroups->setChecked(true);
  ShowNewList();
}

void ListsPanel::CloseOverlays() {
  fields_.grid->LeaveCategoryMode();
  explains_formulas_ = false;
}

// A spontaneous event comes from the window system, as when the window is minimized, and isHidden
// is false when only a parent was hidden. So the session ends only when the panel itself is
// hidden.
void ListsPanel::hideEvent(QHideEvent* event) {
  if (!event->spontaneous() && isHidden()) Lock();
}

// The cell is chosen after ShowEditor has reloaded the grid, so that the choice falls in the new
// list and not in the previous one.
void ListsPanel::ShowNewList() {
  ShowEditor();
  fields_.grid->SetCurrent(ListGrid::kFirstName);
  fields_.grid->ScrollToStart();
}

// The error label lasts until the next redraw or until the grid sends Typed. LayOut comes last.
void ListsPanel::ShowEditor() {
  fields_.error->hide();
  fields_.grid->Reload();
  ShowChoices();
  ShowClassList();
  ShowLength();
  ShowTicks();
  EnableControls();
  LayOut();
}

void ListsPanel::ShowChoices() {
  fields_.institution->setText(editor_.Institution());
  fields_.year->SetText(data_.year());
  // An exclusive group refuses to be left with no choice.
  fields_.modes->setExclusive(false);
  // With exclusivity off each button can be cleared, so when no mode is chosen all of them end up
  // unchecked.
  for (QAbstractButton* button : fields_.modes->buttons()) {
    button->setChecked(editor_.mode() == static_cast<ListMode>(fields_.modes->id(button)));
  }
  fields_.modes->setExclusive(true);

  const ClassKey& key = editor_.class_key();
  fields_.class_number->SetText(key.NumberText());
  fields_.letter->SetText(ItemOrNone(key.letter));
  fields_.subgroup->SetText(ItemOrNone(key.subgroup));
  fields_.network->SetContents(editor_.network());
  // There is always a formula, so the group can stay exclusive here. Each FormulaKind needs a
  // button with its id, since button() returns null for an unknown one.
  fields_.formulas->button(static_cast<int>(editor_.formula()))->setChecked(true);
  fields_.recommend->SetHint(RecommendHint(editor_.mode()));
}

void ListsPanel::ShowClassList() {
  const bool is_shown = editor_.mode() == ListMode::kPupils;
  const QStringList items =
      is_shown ? ClassListItems(data_.lists(), editor_.School()) : QStringList();
  fields_.class_list->SetItems(items);
  fields_.class_list->SetText({});

  const bool with_subgroups = fields_.with_subgroups->isChecked();
  // Only names of subgroups hold a bracket. For " 5-А", " 5-А(1)" and " 5-А(2)" the count is 3
  // with subgroups and 3 - 2 = 1 without them; bold type marks the second way of counting.
  const qsizetype count = items.size() - (with_subgroups ? 0 : items.filter("(").size());
  fields_.class_count->setText(is_shown ? QString::number(count) : QString());
  fields_.class_count->setFont(Font(9, with_subgroups ? kRegular : kBold));
}

// Only kinds whose length may change get a range to move in; the others show a fixed count, and no
// list at all shows a blank.
void ListsPanel::ShowLength() {
  const ListDraft& draft = editor_.draft();
  switch (draft.kind()) {
    case ListDraft::Kind::kNone:
      return fields_.length->ShowCount(std::nullopt);
    case ListDraft::Kind::kAllPupils:
      return fields_.length->ShowCount(static_cast<int>(draft.Names().size()));
    case ListDraft::Kind::kAnnouncements:
      return fields_.length->ShowCount(kNoticeLineCount);
    default:
      return fields_.length->ShowLength(draft.length());
  }
}

void ListsPanel::ShowTicks() {
  fields_.ticks->clear();
  // Rows must keep the order of the editor's ticks, because a changed item is reported to SetTick
  // by its row.
  for (const auto& [pupil, state] : editor_.ticks()) {
    auto* item = new QListWidgetItem(pupil);
    // The state is set before the item joins the list, so filling it sends no itemChanged back to
    // the editor.
    item->setCheckState(state);
    fields_.ticks->addItem(item);
  }
}

// A control needs the editor's permission and, for many, no open overlay as well. The year and the
// close button ask no permission, so they also work while the editor is locked.
void ListsPanel::EnableControls() {
  const EditorAbilities can = editor_.Abilities();
  const bool no_categories = !InCategoryMode();
  const bool no_overlay = no_categories && !explains_formulas_;

  fields_.year->setEnabled(no_categories);
  fields_.close->setEnabled(no_categories);
  fields_.mode_box->setEnabled(can.choose_teachers && no_overlay);
  for (QAbstractButton* button : fields_.modes->buttons()) {
    const auto mode = static_cast<ListMode>(fields_.modes->id(button));
    // Qt keeps children of a disabled box disabled, so this matters only once choose_teachers has
    // enabled the box. Without choose_other_modes, "Учителі" is then the only button that can be
    // clicked.
    button->setEnabled(mode == ListMode::kTeachers || can.choose_other_modes);
  }
  fields_.class_box->setEnabled(can.choose_class);
  fields_.class_list->setEnabled(can.choose_class);
  fields_.with_subgroups->setEnabled(can.choose_class);
  fields_.length->setEnabled(can.resize && no_overlay);

  fields_.save->setEnabled(can.save);
  fields_.paste->setEnabled(can.paste && no_categories);
  fields_.pins->setEnabled(can.draw_pins && no_categories);
  fields_.export_list->setEnabled(can.export_list);
  fields_.delete_class->setEnabled(can.delete_class);
  fields_.recommend->setEnabled(can.recommend);
  fields_.network->setEnabled(can.set_network && no_categories);
  fields_.formula_box->setEnabled(can.set_formula && no_categories);
}

void ListsPanel::LayOut() {
  // The enlarged panel follows the window but always reaches past the formula box, whose bottom is
  // at 419. A window 600 high gives 530; one 480 high would give 410 and gets 425 instead.
  const int enlarged =
      std::max(window()->height() - 70, fields_.formula_box->geometry().bottom() + 6);
  resize(width(), is_enlarged_ ? enlarged : kPlace.height());
  fields_.enlarge->SetGlyph(is_enlarged_ ? Glyph::kRestore : Glyph::kEnlarge);
  // At the normal height this gives 257 - 32 = 225, the height the grid was made with. The ticks
  // take the same place, as they stand in for the grid while a subgroup is composed.
  fields_.grid->resize(fields_.grid->width(), height() - 32);
  fields_.ticks->setGeometry(fields_.grid->geometry());

  const bool composes_subgroup = !editor_.ticks().empty();
  fields_.ticks->setVisible(composes_subgroup);
  fields_.grid->setVisible(!composes_subgroup && !explains_formulas_);
  fields_.formula_picture->setVisible(explains_formulas_);
  for (GlyphButton* tool : fields_.Tools()) tool->setVisible(!explains_formulas_);
  fields_.network->setVisible(is_enlarged_);
  fields_.formula_box->setVisible(is_enlarged_);
}

// The save button takes no focus either, so the typed length is taken over first. That may redraw
// and hide the error label, hence it comes before the check that shows it. After a failed save the
// controls still match the unchanged draft.
void ListsPanel::Save() {
  fields_.length->interpretText();
  if (!editor_.HasSomethingToSave()) return fields_.error->show();
  if (Succeeded(this, editor_.Save())) ShowEditor();
}

void ListsPanel::Export() {
  const Settings& settings = data_.settings();
  ListSheetOptions options{.authority = "В/О  " + settings.district,
                           .institution = settings.InstitutionText(),
                           .school_number = QString::number(settings.number),
                           .title = "Список учителів з паролями"};
  if (editor_.mode() == ListMode::kPupils) {
    options.title = "Список учнів:  " + editor_.class_key().Joined() + " клас";
  } else if (editor_.mode() == ListMode::kTeachers) {
    options.number_columns.push_back(ListDraft::kYearsColumn);
  }
  // The sheet is built only when the exporter calls the lambda. It refers to the local options, so
  // the call must come before Export returns.
  exporter_.Export(this, [&] { return ListSheet(fields_.grid->ToTable(), options); });
}

}  // namespace keron
