/*
 * Connects the main window's requests to the reports. A request arrives as a signal, and its
 * handler takes the journal from the document and the lists from the data folder, or passes the
 * folder itself on. The school and teacher reports are modal and last for one call; the class and
 * pupil reports are made when first asked for and then reused; the methodical forms are made anew
 * each time.
 */
#include "app/application.h"

#include "journal/view/administration.h"
#include "methodical/level_charts_window.h"
#include "methodical/methodical_forms_window.h"
#include "reports/class/class_report_window.h"
#include "reports/pupil/pupil_report_window.h"
#include "reports/school/school_report_window.h"
#include "reports/teacher/teacher_report_window.h"
#include "ui/messages.h"

namespace keron {

// The members are set up in the order of their declaration: the settings need the environment, the
// data folder needs both, and the window refers to the data and the document. Destruction runs
// backwards, so the window and its child reports go before the data that they use.
Application::Application(Environment environment)
    : environment_(std::move(environment)),
      settings_(LoadSettings(environment_.data_root)),
      data_(environment_.data_root, settings_.settings, environment_.calendar),
      window_(data_, document_, environment_.exporter, environment_.intervals) {
  connect(&window_, &MainWindow::LevelChartsRequested, this, &Application::ShowLevelCharts);
  connect(&window_, &MainWindow::SchoolReportRequested, this, &Application::ShowSchoolReport);
  connect(&window_, &MainWindow::TeacherReportRequested, this, &Application::ShowTeacherReport);
  connect(&window_, &MainWindow::ClassReportRequested, this, &Application::ShowClassReport);
  connect(&window_, &MainWindow::PupilReportRequested, this, &Application::ShowPupilReport);
  connect(&window_, &MainWindow::MethodicalFormsRequested, this, &Application::ShowMethodicalForms);
}

void Application::Start() {
  // The settings were read in the constructor, before there was a window to report to. Their
  // problems wait here and are shown together with those of the year and the preset, once the
  // window is visible.
  QStringList problems = settings_.problems + data_.OpenNewestYear();
  problems += window_.administration().LoadPreset();
  window_.show();
  ShowProblems(&window_, problems);
}

ChartOutput Application::OutputForCharts() const {
  return {environment_.printer, data_.YearPath()};
}

void Application::ShowLevelCharts() {
  ShowJournalCharts(&window_, OutputForCharts(), document_.journal(), data_.lists());
}

void Application::ShowSchoolReport() {
  Result<SchoolReport> report = BuildSchoolReport(document_.journal(), data_.lists());
  // Building this report can fail, and the result may be taken out of `report` only after this
  // check.
  if (!Succeeded(&window_, report)) return;
  SchoolReportWindow(&window_, std::move(*report), environment_.exporter, OutputForCharts()).exec();
}

void Application::ShowTeacherReport() {
  TeacherReportWindow(&window_, BuildTeacherReport(document_.journal(), data_.lists()),
                      environment_.exporter, OutputForCharts())
      .exec();
}

void Application::ShowClassReport() {
  if (!class_report_) CreateClassReportWindow();

  // The course and the pupils are read from the card, while the selected record comes from the
  // document.
  const Record card = window_.card().Contents();
  ClassReportQuery query{.course = {card.school, card.class_key, card.subject, card.teacher},
                         .selected_record = document_.current(),
                         .card_visible = !window_.card().isHidden()};
  for (const PupilMark& entry : card.marks) query.pupils.append(entry.pupil);
  class_report_->ShowReport(query);
}

void Application::CreateClassReportWindow() {
  // Called once, while the pointer is null, so the connections below are made once. The window
  // hides when it is outdated and is filled again by the next ShowReport.
  class_report_ = new ClassReportWindow(document_.journal(), data_, environment_.exporter,
                                        environment_.printer, &window_);
  class_report_->PlaceBelow(window_.card());
  connect(&window_, &MainWindow::ClassReportOutdated, class_report_, &QWidget::hide);
  connect(&window_, &MainWindow::CardShown, class_report_, &ClassReportWindow::SetCardVisible);
  connect(class_report_, &ClassReportWindow::GradesChosen, &window_.card(), &RecordCard::PutMarks);
  connect(class_report_, &ClassReportWindow::CourseChosen, this, [this](const Course& course) {
    // The chosen course goes to the card first, because ShowClassReport reads its query back from
    // there.
    window_.card().Choose(course.school, course.class_key, course.subject, course.teacher);
    ShowClassReport();
  });
}

void Application::ShowPupilReport() {
  if (!pupil_report_) {
    pupil_report_ = new PupilReportWindow(document_.journal(), data_, environment_.exporter,
                                          environment_.printer, &window_);
  }
  // The window is reused, but it is told the card's school at each opening.
  pupil_report_->OpenPupilReport(window_.card().Contents().school);
}

void Application::ShowMethodicalForms() {
  // The forms are built from the journal as it is now, so the earlier window is replaced. On the
  // first request the pointer is null, and deleting it does nothing.
  delete methodical_forms_;
  methodical_forms_ =
      new MethodicalFormsWindow(&window_, BuildMethodicalForms(document_.journal(), data_.lists()),
                                environment_.exporter, OutputForCharts());
  methodical_forms_->show();
}

}  // namespace keron
