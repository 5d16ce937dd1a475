#include "export/excel/xlsx_writer.h"

#include <xlsxwriter.h>

#include <QDir>
#include <algorithm>
#include <map>

#include "base/platform.h"
#include "export/excel/page_setup.h"
#include "export/excel/sheet_metrics.h"
#include "export/excel/xlsx_archive.h"
#include "export/excel/xlsx_formats.h"

namespace keron {
namespace {

// Cut to what a cell can hold, and with blanks for the characters that XML cannot.
QByteArray ToXmlText(QString text) {
  constexpr int kLongestText = 32767;
  text.truncate(kLongestText);
  const auto is_illegal = [](QChar c) { return (c < u' ' && c != u'\n') || c.unicode() >= 0xfffe; };
  if (std::any_of(text.cbegin(), text.cend(), is_illegal)) {
    std::replace_if(text.begin(), text.end(), is_illegal, u' ');
  }
  return text.toUtf8();
}

static_assert(kMostPageBreaks <= LXW_BREAKS_MAX);

class SheetWriter {
 public:
  // `sheet` is planned on paper, and written with its merges cut at the page breaks.
  SheetWriter(const Sheet& sheet, lxw_workbook* workbook)
      : printed_(LayOnPaper(sheet)),
        sheet_(printed_.sheet),
        page_(printed_.page),
        heights_(printed_.heights),
        target_(workbook_add_worksheet(workbook, "Протокол")),
        formats_(workbook) {}

  // Returns the first error.
  lxw_error Write() {
    WriteSizes();
    SetUpPage();
    // Merging blanks the cells, so it comes before them.
    for (const CellRange& merge : sheet_.merges()) {
      Check(worksheet_merge_range(target_, merge.top - 1, merge.left - 1, merge.bottom - 1,
                                  merge.right - 1, "", formats_.Get({})));
    }
    for (int row = 0; row < sheet_.rows(); ++row) {
      for (int column = 0; column < sheet_.columns(); ++column) {
        const SheetCell& cell = sheet_.At(column + 1, row + 1);
        Check(WriteCell(row, column, cell));
        if (cell.comment) Check(WriteComment(row, column, *cell.comment));
      }
    }
    Check(worksheet_ignore_errors(target_, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576"));
    return error_;
  }

 private:
  void Check(lxw_error error) {
    if (error_ == LXW_NO_ERROR) error_ = error;
  }

  void WriteSizes() {
    for (int column = 0; column < sheet_.columns(); ++column) {
      const double width = WidthForNumbers(sheet_, column + 1);
      Check(worksheet_set_column(target_, column, column, width, nullptr));
    }
    // Every row's, so that the spreadsheet program breaks no page but where this one does.
    for (int row = 0; row < std::ssize(heights_); ++row) {
      Check(worksheet_set_row(target_, row, heights_[row], nullptr));
    }
  }

  // A table stays legible on paper, on as few pages as that allows.
  void SetUpPage() {
    constexpr int kA4 = 9;
    const PageSetup& page = page_;
    worksheet_set_paper(target_, kA4);
    worksheet_set_margins(target_, kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    if (page.landscape) worksheet_set_landscape(target_);
    // A scale that the spreadsheet program fitted would ignore the page breaks, and with wider
    // fonts would shrink the text below what stays legible.
    worksheet_set_print_scale(target_, page.scale);
    std::vector<lxw_row_t> rows(page.row_breaks.begin(), page.row_breaks.end());
    std::vector<lxw_col_t> columns(page.column_breaks.begin(), page.column_breaks.end());
    if (!rows.empty()) {
      // The library counts from 0 and ends the list with 0: each break is the row before a page.
      for (lxw_row_t& row : rows) row -= 1;
      rows.push_back(0);
      Check(worksheet_set_h_pagebreaks(target_, rows.data()));
    }
    if (!columns.empty()) {
      for (lxw_col_t& column : columns) column -= 1;
      columns.push_back(0);
      Check(worksheet_set_v_pagebreaks(target_, columns.data()));
    }
    const PrintTitles& titles = page.repeated;
    if (titles.last_row > 0) {
      Check(worksheet_repeat_rows(target_, titles.first_row - 1, titles.last_row - 1));
    }
    if (titles.last_column > 0) Check(worksheet_repeat_columns(target_, 0, titles.last_column - 1));
  }

  lxw_error WriteCell(int row, int column, const SheetCell& cell) {
    CellFormat format = cell.format;
    if (cell.text.isEmpty()) {
      if (format == CellFormat()) return LXW_NO_ERROR;
      return worksheet_write_blank(target_, row, column, formats_.Get(format));
    }
    format.font = cell.FontAt(0);
    if (const std::optional<CellNumber> number = cell.Number()) {
      return worksheet_write_number(
          target_, row, column, number->ToDouble(),
          formats_.Get(format, XlsxFormats::Pattern{number->value.decimals, number->is_percent}));
    }
    format.wrap |= cell.text.contains(u'\n');
    lxw_format* look =
        formats_.Get(format, {cell.stays_text ? XlsxFormats::kText : XlsxFormats::kGeneral, false});
    if (const std::vector<TextRun> runs = cell.Runs(); runs.size() > 1) {
      return WriteRuns(row, column, runs, look);
    }
    return worksheet_write_string(target_, row, column, ToXmlText(cell.text).constData(), look);
  }

  // The library makes the markup of a text in several fonts in a temporary file of its own, which
  // is slow. A text that it has seen is named by that markup, and found among the shared strings.
  lxw_error WriteRuns(int row, int column, const std::vector<TextRun>& runs, lxw_format* look) {
    const char*& markup = markups_[runs];
    if (markup) return worksheet_write_string(target_, row, column, markup, look);

    const lxw_error error = WriteNewRuns(row, column, runs, look);
    lxw_row* cells = lxw_worksheet_find_row(target_, row);
    if (error == LXW_NO_ERROR) markup = lxw_worksheet_find_cell_in_row(cells, column)->sst_string;
    return error;
  }

  lxw_error WriteNewRuns(int row, int column, const std::vector<TextRun>& runs, lxw_format* look) {
    std::vector<QByteArray> texts(runs.size());
    std::vector<lxw_rich_string_tuple> fragments(runs.size());
    std::vector<lxw_rich_string_tuple*> list(runs.size() + 1, nullptr);
    for (size_t i = 0; i < runs.size(); ++i) {
      texts[i] = ToXmlText(runs[i].text);
      fragments[i] = {formats_.Get({.font = runs[i].font}), texts[i].data()};
      list[i] = &fragments[i];
    }
    return worksheet_write_rich_string(target_, row, column, list.data(), look);
  }

  lxw_error WriteComment(int row, int column, const CellComment& comment) {
    if (comment.text.isEmpty()) return LXW_NO_ERROR;
    const QSize size = CommentSize(comment).toSize();
    QByteArray face = comment.look.face ? TypefaceName(*comment.look.face) : "Tahoma";
    lxw_comment_options options{};
    options.width = size.width();
    options.height = size.height();
    options.font_name = face.data();
    options.font_size = comment.look.size;
    return worksheet_write_comment_opt(target_, row, column, ToXmlText(comment.text).constData(),
                                       &options);
  }

  const PrintedSheet printed_;
  const Sheet& sheet_;
  const PageSetup& page_;
  const std::vector<double>& heights_;
  lxw_worksheet* target_;
  XlsxFormats formats_;
  std::map<std::vector<TextRun>, const char*> markups_;  // The workbook owns them.
  lxw_error error_ = LXW_NO_ERROR;
};

}  // namespace

Status WriteWorkbook(const Sheet& sheet, const QString& path) {
  const Error failure{
      QString("Не вдалося записати файл \"%1\".").arg(QDir::toNativeSeparators(path))};
  if (sheet.rows() > LXW_ROW_MAX || sheet.columns() > LXW_COL_MAX) {
    return Error{failure.message + "\nТаблиця завелика для аркуша."};
  }

  // The library prints numbers with the C library, which under a Ukrainian locale would put a
  // decimal comma into the file.
  const ClassicNumbers classic_numbers;
  if (!classic_numbers.ok()) {
    return Error{failure.message + "\nСистема не дала записати числа з десятковою крапкою."};
  }
  LibraryPath file(path, LibraryPath::Use::kWrite);
  lxw_workbook* workbook = file.name().isEmpty() ? nullptr : workbook_new(file.name().constData());
  if (!workbook) return failure;
  const lxw_error written = SheetWriter(sheet, workbook).Write();
  const lxw_error closed = workbook_close(workbook);
  // The library does not check the writes to its temporary files, and would pack a sheet that a
  // full disk has cut short as if all were well.
  if (written != LXW_NO_ERROR || closed != LXW_NO_ERROR || !file.Commit() ||
      !IsWholeWorkbook(path)) {
    return failure;
  }
  return {};
}

}  // namespace keron
