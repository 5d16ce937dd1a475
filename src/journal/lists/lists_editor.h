// The rules of the lists editor: which list is being edited, what may be done to it, and saving it.
#pragma once

#include "journal/data/data_folder.h"
#include "journal/lists/list_draft.h"

namespace keron {

enum class ListMode { kPupils, kTeachers, kSubjects, kAnnouncements };

// A pupil of the whole class, while a subgroup is composed. Partly checked is "in another one".
struct PupilTick {
  QString pupil;
  Qt::CheckState state = Qt::Unchecked;
};

// What the chosen list allows.
struct EditorAbilities {
  bool choose_teachers = false;
  bool choose_other_modes = false;
  bool choose_class = false;
  bool resize = false;
  bool save = false;
  bool paste = false;
  bool draw_pins = false;
  bool export_list = false;
  bool delete_class = false;
  bool recommend = false;
  bool set_network = false;
  bool set_formula = false;
};

// The editor serves only a year that holds the lists of our own school alone.
bool ListsHaveOtherSchool(const ListsTable& lists, const Settings& settings);

// The school's class and subgroup lists in order, named like " 5-А(1)".
QStringList ClassListItems(const ListsTable& lists, const QString& school);

class ListsEditor {
 public:
  explicit ListsEditor(DataFolder& data) : data_(data) {}

  // Both leave no list chosen. A new school's password is stored with its first teachers.
  void Unlock(const QString& admin_password);
  void Lock();

  QString School() const { return data_.settings().SchoolCode(); }
  // The name that a save of the teachers stores.
  QString Institution() const;
  EditorAbilities Abilities() const;

  std::optional<ListMode> mode() const { return mode_; }
  void ChooseMode(ListMode mode);
  const ClassKey& class_key() const { return class_key_; }
  void ChooseClass(const ClassKey& class_key);

  ListDraft& draft() { return draft_; }
  // While there are any, the subgroup is saved from them and not from the draft.
  const std::vector<PupilTick>& ticks() const { return ticks_; }
  void SetTick(int index, Qt::CheckState state) { ticks_.at(index).state = state; }

  // These two are saved with the teachers.
  const NetworkSettings& network() const { return network_; }
  void SetNetwork(NetworkSettings network) { network_ = std::move(network); }
  FormulaKind formula() const { return formula_; }
  void SetFormula(FormulaKind formula) { formula_ = formula; }

  // In a subgroup it marks the pupils of the other subgroups instead.
  void Paste(const QString& clipboard);
  void UseRecommendedList();

  bool HasSomethingToSave() const;
  // When these fail, both the lists and the draft stay as they were.
  Status Save();
  Status DeleteClass();

 private:
  const ListsTable& lists() const { return data_.lists(); }
  void Reset(std::optional<ListMode> mode);
  ListDraft SavedList() const;
  void FillTicks();
  void MarkPupilsOfOtherSubgroups();
  QStringList Pupils() const;
  void CommitEditorToLists(ListsTable& table) const;

  DataFolder& data_;
  std::optional<QString> admin_password_;  // Nothing while the editor is locked.
  std::optional<ListMode> mode_;
  ClassKey class_key_;
  ListDraft draft_;
  std::vector<PupilTick> ticks_;
  NetworkSettings network_;
  FormulaKind formula_ = FormulaKind::kWeighted;
  bool was_saved_ = false;
};

}  // namespace keron
