/*
 * Keeps the state of the lists editor: the password unlocks it, a mode picks the kind of list, and
 * in the pupils' mode a class key picks the class. Each choice replaces the draft and drops
 * unsaved edits, and Abilities derives from the same state which actions are open. For a subgroup
 * the ticks, where there are some, say who belongs to it, and not the draft. Saving and deleting
 * change a copy of the lists table, hand it to data_ and touch the editor's state only once that
 * has succeeded.
 */
#include "journal/lists/lists_editor.h"

#include <algorithm>

#include "base/ukrainian_order.h"
#include "journal/data/notice_texts.h"

namespace keron {

using Kind = ListDraft::Kind;

bool ListsHaveOtherSchool(const ListsTable& lists, const Settings& settings) {
  const QString own = settings.SchoolCode();
  return std::ranges::any_of(lists.lists, [&](const auto& list) { return list.school != own; });
}

QStringList ClassListItems(const ListsTable& lists, const QString& school) {
  QStringList items;
  for (const PupilList* list : lists.All<PupilList>(school)) {
    const ClassKey& key = list->class_key;
    items.append(key.WholeClass().ClassText() +
                 (key.subgroup.isEmpty() ? QString() : "(" + key.subgroup + ")"));
  }
  return SortedAlphabetically(items);
}

void ListsEditor::Unlock(const QString& admin_password) {
  admin_password_ = admin_password;
  Reset(std::nullopt);
}

void ListsEditor::Lock() {
  admin_password_.reset();
  Reset(std::nullopt);
}

void ListsEditor::Reset(std::optional<ListMode> mode) {
  mode_ = mode;
  class_key_ = {};
  draft_ = ListDraft();
  ticks_.clear();
  // The network settings are kept in the teachers' list, so the defaults apply until there is one.
  const TeacherList* teachers = lists().Last<TeacherList>(School());
  network_ = teachers ? teachers->network : NetworkSettings();
  formula_ = lists().Formula();
  was_saved_ = false;
}

QString ListsEditor::Institution() const {
  const TeacherList* teachers = lists().Last<TeacherList>(School());
  const Settings& settings = data_.settings();
  // An institution given in the settings comes before the one in the teachers' list.
  // InstitutionText also serves when there is no such list.
  return teachers && !settings.institution ? teachers->institution : settings.InstitutionText();
}

EditorAbilities ListsEditor::Abilities() const {
  const bool has_teachers = lists().Last<TeacherList>(School());
  const bool in_teachers = mode_ == ListMode::kTeachers;
  const bool in_subjects = mode_ == ListMode::kSubjects;
  const bool in_announcements = mode_ == ListMode::kAnnouncements;
  const bool in_class = draft_.kind() == Kind::kPupils;
  const bool holds_subgroups =
      class_key_.subgroup.isEmpty() && lists().ClassHasSubgroups(School(), class_key_);
  // The teachers' list must exist before the other modes open. A class that still has subgroups
  // cannot be deleted, a subgroup chosen by ticks cannot be resized, and the recommended lists are
  // offered only until the first save in the mode.
  return {.choose_teachers = admin_password_.has_value(),
          .choose_other_modes = admin_password_ && has_teachers,
          .choose_class = mode_ == ListMode::kPupils,
          .resize = in_teachers || in_subjects || (in_class && ticks_.empty()),
          .save = mode_ && draft_.kind() != Kind::kAllPupils,
          .paste = in_teachers || class_key_ != ClassKey(),
          .draw_pins = in_teachers,
          .export_list = mode_ && !in_announcements,
          .delete_class = in_class && lists().FindClass(School(), class_key_) && !holds_subgroups,
          .recommend = (in_subjects || in_announcements) && !was_saved_,
          .set_network = in_teachers && has_teachers,
          .set_formula = in_teachers && lists().Last<SubjectList>(School())};
}

void ListsEditor::ChooseMode(ListMode mode) {
  // Has to come first, because SavedList reads the mode that it sets.
  Reset(mode);
  // The pupils' mode opens with all classes together, which can be neither edited nor saved until
  // a class is chosen.
  draft_ = mode == ListMode::kPupils ? ListDraft::OfAllPupils(lists().All<PupilList>(School()))
                                     : SavedList();
}

void ListsEditor::ChooseClass(const ClassKey& class_key) {
  class_key_ = class_key;
  draft_ = SavedList();
  // Comes last, since it compares the names of the new draft with the whole class.
  FillTicks();
}

ListDraft ListsEditor::SavedList() const {
  if (mode_ == ListMode::kTeachers) return ListDraft::OfTeachers(lists().TeachersOf(School()));
  if (mode_ == ListMode::kSubjects) return ListDraft(Kind::kSubjects, lists().SubjectOrder());
  if (mode_ == ListMode::kAnnouncements) {
    return ListDraft::OfAnnouncements(NoticeTexts(data_.settings(), lists()).AnnouncementLines());
  }
  const PupilList* list = lists().FindClass(School(), class_key_);
  return ListDraft(Kind::kPupils, list ? list->pupils : QStringList());
}

void ListsEditor::FillTicks() {
  ticks_.clear();
  const PupilList* whole_class = lists().FindClass(School(), class_key_.WholeClass());
  // Without ticks, as for a whole class or a subgroup whose whole class has no list, the names are
  // taken from the draft.
  if (class_key_.subgroup.isEmpty() || !whole_class) return;

  // Each member ticks one pupil, so a namesake does not join the subgroup unasked.
  QStringList members = draft_.Names();
  for (const QString& pupil : whole_class->pupils) {
    // If two pupils of the class share a name and the subgroup holds it once, the first is ticked
    // and the second is not.
    ticks_.push_back({pupil, members.removeOne(pupil) ? Qt::Checked : Qt::Unchecked});
  }
}

void ListsEditor::Paste(const QString& clipboard) {
  // For a subgroup the clipboard is not used: the same command marks the pupils who are already in
  // another subgroup of the class.
  if (class_key_.subgroup.isEmpty()) {
    draft_.Paste(clipboard);
  } else {
    MarkPupilsOfOtherSubgroups();
  }
}

void ListsEditor::MarkPupilsOfOtherSubgroups() {
  for (const PupilList* list : lists().All<PupilList>(School())) {
    const ClassKey& key = list->class_key;
    if (key.WholeClass() != class_key_.WholeClass() || key.subgroup.isEmpty()) continue;
    if (key.subgroup == class_key_.subgroup) continue;
    for (PupilTick& tick : ticks_) {
      // This replaces a full tick as well, and Pupils takes only full ticks, so a pupil marked
      // here is left out unless ticked again.
      if (list->pupils.contains(tick.pupil)) tick.state = Qt::PartiallyChecked;
    }
  }
}

// SavedList also passes the lists to NoticeTexts; here the announcements are built from the
// settings without them.
void ListsEditor::UseRecommendedList() {
  draft_ = mode_ == ListMode::kSubjects
               ? ListDraft::OfRecommendedSubjects()
               : ListDraft::OfAnnouncements(NoticeTexts(data_.settings()).AnnouncementLines());
}

QStringList ListsEditor::Pupils() const {
  if (ticks_.empty()) return draft_.Names();
  QStringList pupils;
  for (const PupilTick& tick : ticks_) {
    if (tick.state == Qt::Checked) pupils.append(tick.pupil);
  }
  return pupils;
}

bool ListsEditor::HasSomethingToSave() const {
  if (mode_ == ListMode::kPupils) return class_key_.number != 0 && !Pupils().isEmpty();
  // Announcements may be saved blank, while teachers and subjects need at least one name.
  return mode_ == ListMode::kAnnouncements || !draft_.Names().isEmpty();
}

void ListsEditor::CommitEditorToLists(ListsTable& table) const {
  const SubjectList* subjects = lists().Last<SubjectList>(School());
  // Throws when no mode is chosen, so a mode must be set before a save.
  switch (mode_.value()) {
    case ListMode::kPupils:
      return table.Put(School(), PupilList{class_key_, SortedAlphabetically(Pupils())});
    case ListMode::kTeachers:
      // The formula is set in the teachers' mode but kept in the subjects' list, so that list is
      // stored again with its subjects unchanged.
      if (subjects) table.Put(School(), SubjectList{formula_, subjects->subjects});
      return table.Put(School(), TeacherList{admin_password_.value(), Institution(),
                                             draft_.Teachers(), network_});
    case ListMode::kSubjects:
      // Carries the stored formula over, since the new list replaces the whole record and not just
      // the subjects.
      return table.Put(School(),
                       SubjectList{subjects ? subjects->formula : std::nullopt, draft_.Names()});
    case ListMode::kAnnouncements:
      return table.Put(School(), AnnouncementList{draft_.Lines()});
  }
}

Status ListsEditor::Save() {
  // Working on a copy leaves the lists and the draft as they were if the save fails, so the user's
  // edits are not lost.
  ListsTable changed = lists();
  CommitEditorToLists(changed);
  if (Status saved = data_.SaveLists(School(), std::move(changed)); !saved.ok()) return saved;
  // Filled again from the lists, so that each teacher's row gets a new origin and no longer
  // carries the edits that were just stored.
  draft_ = SavedList();
  // From here on Pupils takes a subgroup's members from the draft, which can then be resized.
  ticks_.clear();
  was_saved_ = true;
  return {};
}

Status ListsEditor::DeleteClass() {
  ListsTable changed = lists();
  changed.RemoveClass(School(), class_key_);
  if (Status saved = data_.SaveLists(School(), std::move(changed)); !saved.ok()) return saved;
  // Done only after the save, so a failure keeps the class on the screen.
  ChooseClass({});
  return {};
}

}  // namespace keron
