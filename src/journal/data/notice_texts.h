// The texts of the notice board's seven pictures.
#pragma once

#include <array>

#include "base/settings.h"
#include "journal/data/lists_table.h"

namespace keron {

// Pictures are numbered from 1.
inline constexpr int kInstitutionPicture = 1;
inline constexpr int kSupportPicture = 2;
inline constexpr int kFirstAnnouncement = 3;
inline constexpr int kLastAnnouncement = 7;

inline constexpr int kNoticeLineCount = 5;
using NoticeLines = std::array<QString, kNoticeLineCount>;

class NoticeTexts {
 public:
  // The school's announcements, if the lists hold any, take the place of the built-in sayings.
  explicit NoticeTexts(const Settings& settings, const ListsTable& lists = {});

  const NoticeLines& Picture(int number) const { return pictures_.at(number - 1); }

  // The five announcements in the form of an AnnouncementList.
  QStringList AnnouncementLines() const;

 private:
  std::array<NoticeLines, kLastAnnouncement> pictures_;
};

}  // namespace keron
