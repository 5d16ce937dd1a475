/*
 * Fills the notice board's pictures with built-in texts and settings, then lays the stored
 * announcements over the sayings; AnnouncementLines turns them back into the stored form.
 */
#include "journal/data/notice_texts.h"

namespace keron {

NoticeTexts::NoticeTexts(const Settings& settings, const ListsTable& lists) {
  const QString& author = settings.attribution;
  const auto& contacts = settings.contacts;
  pictures_ = {{
      {"          У К Р А Ї Н А", settings.region, "ВО " + settings.district,
       settings.InstitutionText()},
      {"Служба  технічної", "підтримки:", contacts[0], contacts[1], contacts[2]},
      {" \" Вимірювання - ", "   права рука", "   навчання.\"", author},
      {" \" Без вимірювання", "  не буде оцінювання.\"", author},
      {" \" Без оцінювання", " не може виникнути ", " зворотній зв`язок.\"", author},
      {"\" Без зворотного зв`язку", " не може з`явитися", " інформація про",
       " досягнуті результати.\"", author},
      {"\" Без інформації", " про досягнуті", " результати не буде", " успішного навчання.\"",
       author},
  }};

  QStringList lines;
  for (const AnnouncementList* list : lists.All<AnnouncementList>()) lines += list->lines;
  for (int i = 0; i < lines.size(); ++i) {
    const int picture = kFirstAnnouncement + i / (kNoticeLineCount + 1);
    const int line = i % (kNoticeLineCount + 1);
    if (picture <= kLastAnnouncement && line < kNoticeLineCount) {
      pictures_[picture - 1][line] = lines[i];
    }
  }
}

QStringList NoticeTexts::AnnouncementLines() const {
  QStringList lines;
  for (int picture = kFirstAnnouncement; picture <= kLastAnnouncement; ++picture) {
    // Separators go only between pictures, which makes 5 * 5 + 4 = 29 lines.
    if (picture > kFirstAnnouncement) lines.append(QString());
    for (const QString& line : Picture(picture)) lines.append(line);
  }
  return lines;
}

}  // namespace keron
