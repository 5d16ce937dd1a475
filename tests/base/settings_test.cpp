/*
 * Checks how the settings text is read: values, problems and defaults. ParseSettings returns the
 * settings together with a list of problems, so a bad line costs its own value and not the rest.
 */
#include "base/settings.h"

#include <QRegularExpression>

#include "base/files.h"
#include "support/testing.h"

namespace keron {
namespace {

TEST(Settings, ValuesKeepTheirCommasAndQuotes) {
  const auto [settings, problems] = ParseSettings(
      "[School]\r\nnumber = 12\r\nadministrator=Жук, Іван\ninstitution=Ліцей \"Сад\"\n"
      "[security]\npassword_hint=\n[network]\nport=6262");
  EXPECT_EQ(problems, QStringList());
  EXPECT_EQ(settings.SchoolCode(), "KX-12");
  EXPECT_EQ(settings.administrator, "Жук, Іван");
  EXPECT_EQ(settings.institution, "Ліцей \"Сад\"");
  EXPECT_EQ(settings.password_hint, "");
  EXPECT_EQ(settings.port, 6262);
}

TEST(Settings, ABadValueIsReportedAndTheDefaultStays) {
  const auto [settings, problems] = ParseSettings(
      "[school]\nprefix=./\nnumber=1000\n[security]\nreserved_pin=12\n[network]\nport=0\nprot=1");
  // One problem for each bad line: the prefix, the number, the PIN, the port, and the unknown key
  // "prot".
  EXPECT_EQ(problems.size(), 5);
  EXPECT_EQ(settings.SchoolCode(), "KX-3");
  EXPECT_EQ(settings.reserved_pin, "0537");
  EXPECT_EQ(settings.port, 62);
}

TEST(Settings, TheShippedFileNamesRealSettingsWithTheirDefaults) {
  QString text = QString::fromUtf8(*ReadWholeFile(ProjectPath("data/keron.ini")));
  // Drops the semicolon right before a "name=", which switches on the settings that are commented
  // out and leaves the explanations as comments.
  const auto [settings, problems] = ParseSettings(text.remove(QRegularExpression(";(?=\\w+=)")));
  EXPECT_EQ(problems, QStringList());
  EXPECT_EQ(settings.district, Settings().district);
  EXPECT_EQ(settings.institution, Settings().InstitutionText());
}

}  // namespace
}  // namespace keron
