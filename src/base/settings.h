// What a school may change in the optional keron.ini of its data folder.
#pragma once

#include <QStringList>
#include <array>
#include <optional>

namespace keron {

struct Settings {
  // [school]
  QString prefix = "KX";
  int number = 3;
  QString region = "...........CЬКА ОБЛАСТЬ";
  QString district = "  ...........cької РДА";
  std::optional<QString> institution;
  QString administrator = "Прізвище, ім`я, по-батькові";

  // [about]
  std::array<QString, 3> contacts;
  QString attribution;
  std::array<QString, 3> credits;
  QString credit_contact;

  // [security]
  QString password_hint = "4826";
  QString reserved_pin = "0537";  // Empty when no PIN is reserved.

  // [network]
  quint16 port = 62;

  QString SchoolCode() const { return prefix + "-" + QString::number(number); }
  QString InstitutionText() const { return institution.value_or("..........N-cький ліцей"); }
};

struct LoadedSettings {
  Settings settings;
  QStringList problems;  // One for each line that was passed over.
};

LoadedSettings ParseSettings(const QString& text);
LoadedSettings LoadSettings(const QString& data_root);

}  // namespace keron
