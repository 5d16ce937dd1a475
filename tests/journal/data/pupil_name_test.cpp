/*
 * Checks that PupilName objects are equal exactly when their texts are, with no tidying of spaces
 * or case, and that this holds for names made on several threads at once.
 */
#include "journal/data/pupil_name.h"

#include <QStringList>
#include <thread>
#include <vector>

#include "support/testing.h"

namespace keron {
namespace {

TEST(PupilName, IsTheSameNameExactlyWhenItIsTheSameText) {
  struct Case {
    QString a, b;
    bool same;
  };
  const std::vector<Case> cases = {{"Гончар Ян", "Гончар Ян", true},
                                   {"Гончар Ян", "Гончар  Ян", false},
                                   {"Гончар Ян", "гончар ян", false},
                                   {"Гончар Ян", "Гончар Ян ", false},
                                   {"", QString(), true}};
  for (const Case& test : cases) {
    const PupilName a(test.a), b(test.b);
    EXPECT_EQ(a == b, test.same) << test.a << "|" << test.b;
    EXPECT_EQ(a == test.b, test.same) << test.a << "|" << test.b;
    EXPECT_EQ(a.text(), test.a);
  }
  EXPECT_TRUE(PupilName().isEmpty());
  EXPECT_EQ(PupilName(), PupilName(""));
}

TEST(PupilName, NamesMadeOnSeveralThreadsAtOnceAreOne) {
  constexpr int kThreads = 8;
  constexpr int kNames = 2000;
  // Sized before the threads start, so the outer vector never moves and each thread appends only
  // to its own element.
  std::vector<std::vector<PupilName>> made(kThreads);
  {
    // A jthread joins in its destructor, so the closing brace of this block waits for the threads
    // before the results are compared.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        for (int name = 0; name < kNames; ++name) {
          made[thread].push_back(PupilName(QString("Учень %1 у потоках").arg(name)));
        }
      });
    }
  }
  for (int thread = 1; thread < kThreads; ++thread) EXPECT_EQ(made[thread], made.front());
  EXPECT_EQ(made.front()[7].text(), "Учень 7 у потоках");
}

}  // namespace
}  // namespace keron
